#pragma once

#include "engine/core/curve.h"
#include "engine/scene/template.h"
#include "track/props/base_prop.h"

namespace ys {

class Animator;
class GlassProtector;
class MoveController;
class ParticleSystem;

/// Throws the runner into the air when it comes near. Behind glass it is inert until that is shot to pieces.
class BaseJumpingProp : public Component {
public:
    void fields(Fields& f) override;
    virtual void ToggleActive(bool active) { _isActive = active; }

protected:
    virtual void OnPlayerTriggered() = 0;
    void onUpdate() override;

    bool _isActive = false;

private:
    void onStart() override;
    void trigger();

    Template<GlassProtector> _glassProtectorTemplate;
    bool _hasGlassProtection = false;
    float _protectionValue = 0;
    bool _canMultipleTrigger = false;
    float _playerSpeedFactor = 1;
    Curve _jumpCurve;        // the share of the height over the share of the time
    float _jumpDistance = 0; // the height
    float _duration = 0;     // seconds
    MobilityData _mobilityData;

    Handle<MoveController> _moveController;
    bool _isTriggered = false;
};

/// A springboard.
class JumpPad : public BaseJumpingProp {
public:
    void ToggleActive(bool active) override;

private:
    void OnPlayerTriggered() override;
};

/// A fan in the road.
class Propeller : public BaseJumpingProp {
public:
    void fields(Fields& f) override;
    void ToggleActive(bool active) override;

private:
    void OnPlayerTriggered() override;
    void onUpdate() override;

    Handle<SceneObject> _rotateTransform;
    Vec3 _rotateSpeed; // degrees a second
    Handle<ParticleSystem> _windParticle;
};

/// Gives whatever a level hangs below it a prop's mobility and year penalty.
class EmptyProp : public BaseProp {};

} // namespace ys
