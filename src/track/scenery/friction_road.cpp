/*
 * Switches on the road object that matches the friction type when loaded, then tells the runner's
 * move controller while a collider tagged as a weapon is in the trigger. A second component
 * scrolls a texture.
 */
#include "track/scenery/friction_road.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/events/tags.h"
#include "run/flow/game_manager.h"

namespace ys {

REGISTER(FrictionRoadController);
REGISTER(FrictionRoadTilling);

void FrictionRoadController::fields(Fields& f) {
    f("_frictionType", _frictionType)("_redRoad", _redRoad)("_greenRoad", _greenRoad);
}

void FrictionRoadController::onLoaded() {
    if (_redRoad) _redRoad->setActive(_frictionType == FrictionType::Slow);
    if (_greenRoad) _greenRoad->setActive(_frictionType == FrictionType::Fast);
}

void FrictionRoadController::tellRunner(const Collider& other, bool inside) const {
    // Stay reports true again and again, exit reports false, and neither does anything while there
    // is no move controller.
    if (other.hasTag(Tags::Weapon) && GameManager::moveController)
        GameManager::moveController->onFrictionRoad(inside, _frictionType);
}

void FrictionRoadTilling::fields(Fields& f) {
    f("_bandSpeed", _bandSpeed);
}

void FrictionRoadTilling::onUpdate() {
    // Wrapped to below 1 so that the offset stays small: speed 0.25 after 6 seconds gives 1.5,
    // hence 0.5.
    getComponent<MeshRenderer>()->material()->textureOffset = {0, repeat(Time::now() * _bandSpeed, 1)};
}

} // namespace ys
