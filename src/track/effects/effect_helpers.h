#pragma once

#include "engine/scene/component.h"

namespace ys {

class MeshCollider;
class SpriteRenderer;

/// Stays where the player is, for cameras and effects that are authored before there is one.
class WeaponFocusPoint : public Component {
    void onLateUpdate() override;
};

/// Makes a light flicker like a flame. A light is a glow sprite on its object: the intensity is its opacity and the
/// range its radius.
class LightFlicker2 : public Component {
public:
    void fields(Fields& f) override;

private:
    void onStart() override;
    void onUpdate() override;
    void pickTarget();

    float amountIntensity = 3; // tenths of full opacity
    float amountRange = 0.6f;
    float amountPos = 0.3f;
    float speed = 1;

    Handle<SpriteRenderer> light;
    float startIntensity = 0;
    float startRange = 0;
    Vec3 startPos; // local, so that the flame can be carried
    float randomSpeed = 0;
    Vec3 targetValue, currentValue;
};

/// Keeps the mesh collider at or below its object in the shape of the animated meshes below that collider.
class BakeMeshController : public Component {
    void onStart() override;
    void onLateUpdate() override;

    Handle<MeshCollider> _meshCollider;
};

/// Scales an effect of the interface with the screen's height.
class MetaParticles : public Component {
    void onAwake() override;
};

} // namespace ys
