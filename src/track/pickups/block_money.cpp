/*
 * Pays the runner for money picked up on the track. Weapon contact and forced collection both end
 * in onCollected(), which lets a pickup pay once, shows a burst and a floating text, and leaves
 * the amount to the virtual pay(). Plain money draws its amount from limits fetched at start; a
 * bag hands out the value it was given.
 */
#include "track/pickups/block_money.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/events/tags.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "progress/inventory/inventory_manager.h"
#include "track/props/object_creator.h"
#include "ui/hud/floating_text_manager.h"

namespace ys {

REGISTER(BlockMoney);
REGISTER(MoneyBag);

void BlockMoney::fields(Fields& f) {
    f("_particleScale", _particleScale);
}

void BlockMoney::onStart() {
    _remoteFactor = RemoteService::getInt(RemoteKeys::upgrade_income_percentage_integer, 10);
    reward_incremental_min_float = RemoteService::getFloat(RemoteKeys::reward_incremental_min_float, 40);
    reward_incremental_max_float = RemoteService::getFloat(RemoteKeys::reward_incremental_max_float, 60);
}

void BlockMoney::fallDown(Vec3 position) {
    // Detached first, so that a moving parent cannot carry it away from the world point. InBack
    // makes it rise a little before it falls.
    object().setParent(nullptr);
    tweenMove(object(), position, 0.2f).ease(Ease::InBack);
}

void BlockMoney::onTriggerEnter(Collider& other) {
    if (other.hasTag(Tags::Weapon)) onCollected();
}

void BlockMoney::onCollected() {
    // Trigger contacts and forceCollected() can both arrive for the same money, and only the first
    // may pay.
    if (std::exchange(_isTaken, true)) return;
    const Vec3 here = object().position();
    ObjectCreator::create_MoneyParticle(here, _particleScale, true, [](Handle<ParticleSystem> burst) {
        // Money often lies in rows; one burst at a time keeps the road in sight.
        static Handle<ParticleSystem> lastBurst;
        if (const auto previous = std::exchange(lastBurst, burst)) previous->object().destroy();
    });
    object().destroy();
    AudioPlayer::PlaySFX(AudioFX::Cash);
    FloatingTextManager::showText(here + Axis::up * 2.f, pay(), FloatingTextType::Money);
}

float BlockMoney::pay() {
    // Income level 1 leaves the draw as it is. At level 3 with 10 percent, the factor is 2 * 0.01
    // * 10 + 1 = 1.2, so a draw of 50 pays 60.
    const float incomeFactor = (InventoryManager::getIncomeAtLevel() - 1) * 0.01f * float(_remoteFactor) + 1;
    const float value =
        roundEven(Random::range(reward_incremental_min_float, reward_incremental_max_float) * incomeFactor);
    InventoryManager::currentRun().sessionCollectedMoney += value;
    InventoryManager::addMoney(value);
    return value;
}

void MoneyBag::fields(Fields& f) {
    BlockMoney::fields(f);
    f("Value", Value);
}

float MoneyBag::pay() {
    // Neither the draw nor the income factor applies here, and sessionCollectedMoney stays
    // untouched.
    InventoryManager::addMoney(Value);
    return Value;
}

} // namespace ys
