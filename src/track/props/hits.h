#pragma once

#include "engine/core/object.h"

namespace ys {

class Behaviour;
class Bullet;
class Collider;
class SceneObject;

enum class AttackType { Default, Acid };

/// Takes damage that comes without a bullet: a barrel's acid, or the area ultimate.
class IShootableItem {
public:
    virtual ~IShootableItem() = default;
    virtual void onShootItem(float value, AttackType attackType) = 0;
};

/// A prop that a value block keeps inert until the block is shot open.
class IBlockItemObject {
public:
    virtual ~IBlockItemObject() = default;
    virtual void SetBlockActive(bool active) = 0;
};

/// The shot that this collider is; empty for anything that is not tagged as one of the player's.
Handle<Bullet> bulletOf(const Collider& collider);
/// Spends the shot that this collider is and gives its hit power; 0 when it is none.
float consumeBullet(const Collider& collider);
/// The runner has run into `sender`: a jolt, a thud and the loss of years.
void chargeYears(const Behaviour& sender, int yearPenalty);
void hideFromAutoAim(SceneObject& object);
/// Destroys a piece of debris after `seconds` of game time, shrinking it away at the end.
void discardDebris(SceneObject& piece, float seconds);

} // namespace ys
