/*
 * Keeps a protector's health, its bar and its toll for contacts. onStart must run before
 * loseHealth, since it sets the full health that each share is measured against. At no health,
 * loseHealth calls destroyed(), which tells the listeners before the collider goes off and the
 * object is destroyed.
 */
#include "track/protectors/protector_controller.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "progress/stats/math_so.h"
#include "track/props/hits.h"

namespace ys {

void ProtectorController::fields(Fields& f) {
    f("_hitPenalty", _hitPenalty)("_localPosition", _localPosition)("_filledImage", _filledImage);
    f("_healthDisplay", _healthDisplay)("_shouldAutomaticDestroy", _shouldAutomaticDestroy);
    f("_playerCollisionCount", _playerCollisionCount);
}

void ProtectorController::onStart() {
    const float factor = RemoteService::getFloat(RemoteKeys::door_health_factor_float, 0.5f);
    _currentHealth = _health = health() * MathSO::difficultyCoefficient(factor);
    showDurability(1);
    object().setLocalPosition(_localPosition);
}

void ProtectorController::disabled() {
    if (const auto collider = getComponent<Collider>()) collider->setEnabled(false);
}

void ProtectorController::destroyed() {
    raiseCompleteEvent();
    disabled();
    if (_shouldAutomaticDestroy) object().destroy();
}

float ProtectorController::loseHealth(int damage) {
    _currentHealth -= float(damage);
    // With 8 in full, 3 damage leaves 5 / 8 = 0.625. More damage than is left ends at 0, not
    // below.
    if (_currentHealth > 0) return _currentHealth / _health;
    _currentHealth = 0;
    destroyed();
    // Members are still used after destroyed(), so neither it nor a listener may free this object
    // at once.
    if (_healthDisplay) _healthDisplay->destroy();
    return 0;
}

void ProtectorController::showDurability(float percent) {
    if (_filledImage) _filledImage->setFillAmount(percent);
}

void ProtectorController::onRunnerContact() {
    if (--_playerCollisionCount >= 0) chargeYears(*this, _hitPenalty);
}

} // namespace ys
