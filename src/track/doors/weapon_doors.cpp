/*
 * Lets a gate react to two kinds of visitor: bullets are used up and make the prize jump, and the
 * first weapon collects the prize and removes the gate. What is given is left to a virtual step,
 * which the triple door extends.
 */
#include "track/doors/weapon_doors.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/events/tags.h"
#include "progress/inventory/inventory_manager.h"
#include "track/props/hits.h"

namespace ys {

REGISTER(DualWeaponDoor);
REGISTER(TripleWeaponDoor);

void DualWeaponDoor::fields(Fields& f) {
    f("_prize", _prize)("_enterEffect", _enterEffect)("_active", _active);
}

void DualWeaponDoor::onTriggerEnter(Collider& other) {
    if (!_active) return;
    if (other.hasTag(Tags::Bullet)) {
        consumeBullet(other);
        if (_prize && !isTweening(_prize)) punchScale(*_prize, Vec3(0.12f), 0.15f);
        AudioPlayer::PlaySFX(AudioFX::DoorHit);
    } else if (other.hasTag(Tags::Weapon)) {
        // Cleared before anything is given, so that a second weapon collider cannot collect again.
        _active = false;
        giveWeapons();
        AudioPlayer::PlaySFX(AudioFX::DoorEnter);
        if (_enterEffect) instantiate(_enterEffect, object().position());
        object().destroy();
    }
}

void DualWeaponDoor::giveWeapons() {
    InventoryManager::useDualWeapon();
}

void TripleWeaponDoor::giveWeapons() {
    DualWeaponDoor::giveWeapons();
    // Captures nothing of the door, which is destroyed as soon as this method returns.
    unlinkedDelayedCall(0, [] { InventoryManager::useTripleWeapon(); });
}

} // namespace ys
