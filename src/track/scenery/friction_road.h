#pragma once

#include "run/player/move_controller.h"

namespace ys {

/// A patch of road that speeds the runner up or slows it down.
class FrictionRoadController : public Component {
public:
    void fields(Fields& f) override;

private:
    void onLoaded() override;
    void onTriggerStay(Collider& other) override { tellRunner(other, true); }
    void onTriggerExit(Collider& other) override { tellRunner(other, false); }
    void tellRunner(const Collider& other, bool inside) const;

    FrictionType _frictionType = FrictionType::Fast;
    Handle<SceneObject> _redRoad;
    Handle<SceneObject> _greenRoad;
};

/// Scrolls the texture of its object's first material.
class FrictionRoadTilling : public Component {
public:
    void fields(Fields& f) override;

private:
    void onUpdate() override;

    float _bandSpeed = 0; // repeats a second
};

} // namespace ys
