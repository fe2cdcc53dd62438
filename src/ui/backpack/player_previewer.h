#pragma once

#include "framework/events/behaviour.h"

namespace ys {

class Camera;

/// A stage far from the road, on which a camera circles the current weapon and pet for the backpack.
class PlayerPreviewer : public Behaviour {
public:
    void fields(Fields& f) override;
    /// Rebuilds both, and switches the stage on.
    void regeneratePlayer();
    void hide() { object().setActive(false); }

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onUpdate() override;
    Handle<SceneObject> putOnStage(Component& controller);

    Handle<Camera> _previewerCamera;
    Handle<SceneObject> _weaponSpawnPoint, _petSpawnPoint;
    Vec3 _offset;           // of the orbit's centre
    float _rotateSpeed = 0; // degrees a second
    float _distance = 0;
    Vec3 _lookOffset;
    Handle<SceneObject> _weapon, _pet;
};

} // namespace ys
