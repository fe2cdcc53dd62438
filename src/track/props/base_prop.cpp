/*
 * Routes a prop's contacts, which come from its own collider or, if set, from a custom trigger, to
 * the hooks for bullets and for the runner. Both sources meet in OnTrigger().
 */
#include "track/props/base_prop.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "framework/events/tags.h"
#include "run/bullets/bullet.h"
#include "track/props/triggers.h"

namespace ys {

void BaseProp::fields(Fields& f) {
    f("_enableTriggerBullet", _enableTriggerBullet)("_enableYearPenalty", _enableYearPenalty);
    f("_yearPenalty", _yearPenalty)("_maxTriggerCount", _maxTriggerCount)("_customTrigger", _customTrigger);
    f("_mobilityEnabled", _mobilityEnabled)("_mobilityData", _mobilityData);
}

void BaseProp::onEnable() {
    if (_customTrigger) _customTrigger->onTriggered.add(this, &BaseProp::CustomTriggerOnTriggered);
}

void BaseProp::onDisable() {
    if (_customTrigger) _customTrigger->onTriggered.removeAll(this);
}

void BaseProp::onStart() {
    if (_mobilityEnabled) _mobilityData.Initialize(*this);
}

void BaseProp::GlobalUpdate() {
    if (_mobilityEnabled) _mobilityData.Update();
}

void BaseProp::onTriggerEnter(Collider& other) {
    if (!_customTrigger) OnTrigger(other);
}

void BaseProp::OnBulletHit(Collider& /*collider*/, Bullet& bullet) {
    bullet.onHit();
}

void BaseProp::OnTrigger(Collider& other) {
    if (const auto bullet = bulletOf(other)) {
        if (_enableTriggerBullet) OnBulletHit(other, *bullet);
        // A bullet ends here even when bullet hits are disabled, so it is never taken for the
        // runner.
        return;
    }
    if (!AreThievesDead() || !_enableYearPenalty || !other.hasTag(Tags::Weapon)) return;
    OnPlayerHit();
    // The hook has already run, and the count limits only the cost: with a maximum of 1, the
    // second contact is free. The default of 0 charges nothing.
    if (_triggerCount++ < _maxTriggerCount) chargeYears(*this, _yearPenalty);
}

} // namespace ys
