/*
 * Two small components driven by distance: one reveals the background of an enemy's number, the
 * other flies forward and destroys itself beyond its range.
 */
#include "track/guards/enemy_parts.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "run/flow/game_manager.h"
#include "run/player/player_controller.h"

namespace ys {

REGISTER(EnemyYearBar);
REGISTER(GuardBullet);

void EnemyYearBar::fields(Fields& f) {
    f("_background", _background);
}

void EnemyYearBar::onUpdate() {
    constexpr float showDistance = 75;
    const auto player = GameManager::playerController;
    // Once shown, the background is left on and the distance is no longer measured.
    if (_isAvailableToShown || !player) return;
    _isAvailableToShown = glm::distance(player->object().position(), object().position()) < showDistance;
    if (_isAvailableToShown) _background->setActive(true);
}

void GuardBullet::fields(Fields& f) {
    f("_force", _force)("_fireRange", _fireRange);
}

void GuardBullet::onFixedUpdate() {
    // Set anew in each physics step, so the flight follows the object's current heading.
    getComponent<RigidBody>()->setVelocity(object().forward() * (_force * Time::fixedDelta));
}

void GuardBullet::onUpdate() {
    if (glm::distance(object().position(), _initPosition) > _fireRange) object().destroy();
}

} // namespace ys
