/*
 * Runs a battle against a copy of a settlement as a state machine. Initialize builds the copy and
 * enters Idle; Attack starts one shot, which breaks a shield or damages buildings and then leads
 * back to Idle or, once the battle is over, through None to Results. State changes go through
 * setState, which also drives the magazine and announces the state that was really entered. Spent
 * bullets and earned currency go to the player's own data during the battle, and rewards arrive
 * separately through an event.
 */
#include "meta/battle/battle_world_controller.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "framework/audio/audio_player.h"
#include "framework/events/events.h"
#include "framework/haptics/haptic_manager.h"
#include "framework/save/encrypted_database.h"
#include "meta/battle/battle_rules.h"
#include "meta/battle/settlement_shield.h"
#include "meta/battle/ui_shield_effects.h"
#include "meta/building/building_area.h"
#include "meta/effects/explosions.h"
#include "meta/effects/ui_custom_animations_shower.h"
#include "meta/flow/meta_game_manager.h"
#include "meta/flow/meta_ui_manager.h"
#include "meta/revolver/meta_magazine_controller.h"
#include "meta/world/settlement.h"
#include "meta/world/world_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/settlement/meta_so.h"
#include "run/levels/data_so.h"
#include "services/analytics/analytics_manager.h"
#include "services/publisher/marlune.h"
#include "ui/effects/camera_impulse_manager.h"

namespace ys {

REGISTER(BattleWorldController);

void BattleWorldController::fields(Fields& f) {
    f("_metaSo", _metaSo)("_dataSo", _dataSo)("_shieldDownDuration", _shieldDownDuration);
}

void BattleWorldController::onAwake() {
    BaseSingleton::onAwake();
    object().setActive(false);
}

void BattleWorldController::onEnable() {
    addListener(Events::ON_META_BATTLE_REWARD_RECEIVED, &BattleWorldController::onRewardReceived);
}

Routine BattleWorldController::Initialize(std::optional<MetaBattlePlayerData> opponentData) {
    // Without an opponent nothing is touched, not even the totals and the settlement of the battle
    // before.
    if (!opponentData) co_return;
    CollectedMetaCurrency = RocketUseCount = 0;
    OpponentPlayerData = *opponentData;
    // Removes the previous opponent's settlement before the handle is filled again, and announces
    // None on the way.
    Clear();

    const auto world = WorldManager::instance();
    const auto original = world->GetSettlementById(opponentData->settlementId);
    // The battle damages this copy and not the world's own settlement. It stands exactly where the
    // original does.
    _opponentSettlement = instantiate(original, &object());
    _opponentSettlement->object().setPosition(original->object().position());
    // There may be no move to wait for; one frame still passes then between creating the copy and
    // loading it.
    if (const Tween move = world->SelectSettlement(opponentData->settlementId))
        co_await move;
    else
        co_await nextFrame();

    _opponentSettlement->LoadDefault();
    for (const auto& area : _opponentSettlement->Areas()) {
        // The opponent starts out fully built, and about a quarter of the areas get fire and smoke
        // for looks.
        area->Finish();
        if (Random::value() < 0.25f) area->SpawnFireSmoke();
    }
    // Reported before Idle is entered, so the bullet counts are those from before the first shot.
    reportStart();
    setState(MetaBattleState::Idle);
}

void BattleWorldController::reportStart() const {
    const int bullets = _metaSo->GetBulletCount(MetaMagazineBulletType::Normal);
    const int rockets = _metaSo->GetBulletCount(MetaMagazineBulletType::Rocket);
    // The entrance fee and the bullet source are sent for revenge and counter attacks alone; a
    // normal battle reports the currency instead.
    if (OpponentPlayerData.battleType == BattleType::Normal)
        return AnalyticsManager::emptyEventWithParams(
            "meta_battle_started",
            {{"bullet_count", bullets}, {"nuke_count", rockets}, {"meta_currency", _metaSo->Currency()}});
    AnalyticsManager::emptyEventWithParams(
        "meta_revenge_battle_started",
        {{"entrance_fee", IsEntrancePaidWithMoney ? "money" : "rewarded"},
         {"bullet_source", OpponentPlayerData.rewardedBulletCount > 0 ? "rewarded" : "bullet"},
         {"bullet_count", bullets},
         {"nuke_count", rockets}});
}

void BattleWorldController::Clear() {
    // The handle is emptied first, so a second call finds no settlement and merely sets the state
    // again.
    if (const auto settlement = std::exchange(_opponentSettlement, nullptr)) {
        for (const auto& area : settlement->Areas()) area->DestroyFireSmoke();
        settlement->object().destroy();
    }
    setState(MetaBattleState::None);
}

void BattleWorldController::setState(MetaBattleState state) {
    using enum MetaBattleState;
    const auto magazine = MetaMagazineController::instance();
    const bool isVariation1 = MetaGameManager::instance()->BattleVariation == MetaBattleVariation::Variation1;
    // In Variation1, asking for Idle with an empty revolver gives Results, which also covers a
    // battle entered without bullets. The lines below test the stored state for this reason, not
    // the argument.
    _state = state == Idle && isVariation1 && magazine->BulletCount() == 0 ? Results : state;

    if (_state == Idle) magazine->SetState(MetaMagazineControllerState::Battle, 0.25f);
    if (_state == Attack) start(shoot());
    if (_state == Finish) magazine->SetState(MetaMagazineControllerState::None, 0.25f);
    dispatchEvent(Events::ON_META_BATTLE_STATE_CHANGED, _state);
}

Routine BattleWorldController::shoot() {
    const auto magazine = MetaMagazineController::instance();
    // Forgotten before each shot, so the ending waits only for a panel that this very shot opened.
    _shieldBrokePanel = nullptr;
    co_await magazine->WaitForLockChain();
    // When no bullet is left the shot is skipped, but the check for the end still runs.
    if (const auto bullet = magazine->GetRandomBullet()) {
        co_await magazine->SelectBullet(bullet);
        magazine->PlayPunchBackMagazine(0.25f);
        co_await magazine->PlayUnloadAnimation(*bullet, 0.25f);
        // Detached so that the bullet no longer follows the magazine's movement on its way to the
        // target.
        bullet->object().setParent(nullptr);
        // A shield takes the whole shot, rocket or not: with 2 shields the first two bullets do no
        // damage and earn no pay.
        if (OpponentPlayerData.shieldCount > 0)
            co_await hitShield(bullet);
        else
            co_await hitSettlement(bullet);
    }
    // Checked after the hit, when the bullet has already left the saved magazine, so the last
    // bullet can end the battle.
    if (!isOver()) {
        setState(MetaBattleState::Idle);
        co_return;
    }

    // None lasts while flying icons and the shield panel finish, so that Results does not cover
    // them. At least 1 second passes, or 1.25 after a broken shield.
    setState(MetaBattleState::None);
    co_await until([] { return !UIIconSpawner::instance()->IsAnyActiveSequence(); });
    if (_shieldBrokePanel) {
        co_await _shieldBrokePanel->WaitForCompletion();
        co_await seconds(0.25f);
    }
    co_await seconds(1);
    setState(MetaBattleState::Results);
}

Routine BattleWorldController::hitShield(Handle<MetaMagazineBullet> bullet) {
    const Vec3 target = _opponentSettlement->object().position() + Axis::up * 2.f;
    co_await MetaMagazineController::instance()->PlayShootBullet(*bullet, target, 1.25f);
    detonate(*bullet, target);
    --OpponentPlayerData.shieldCount;
    HapticManager::Feedback(HapticFeedbackType::FeedbackError);
    co_await breakShield();
}

Tween BattleWorldController::breakShield() {
    _shieldBrokePanel = MetaUIManager::instance()->CustomAnimationsShower()->ShowShieldBroken();
    AudioPlayer::PlaySFX(AudioFX::SettlementShieldBroken);
    AudioPlayer::PlaySFX(AudioFX::ShiledBroken);
    const auto domes = _opponentSettlement->ShieldController();
    // A dome is raised just to be brought down at once. hitShield waits for the returned tween,
    // while TestShieldBroke lets it run.
    domes->Create();
    return domes->HideLast(_shieldDownDuration);
}

Routine BattleWorldController::hitSettlement(Handle<MetaMagazineBullet> bullet) {
    const MetaMagazineBulletType type = bullet->Data->type;
    const bool isRocket = type == MetaMagazineBulletType::Rocket;
    // The last argument is the player's lead: settlement 5 against 3 gives 2, and with it a
    // stronger shot.
    const int damage = rollShotDamage(type, _opponentSettlement->TotalCurrencyRequirement(),
                                      _metaSo->currentSettlementId - OpponentPlayerData.settlementId);
    if (isRocket) ++RocketUseCount;
    AudioPlayer::PlaySFX(isRocket ? AudioFX::RocketFire : AudioFX::BulletFire);

    // Damage is applied before the bullet flies, because the areas it hits decide where to aim.
    // Their progress is refreshed only after the landing, so the loss appears with the explosion.
    const auto areas = _opponentSettlement->ReceiveDamage(damage, false);
    Vec3 target = areas.empty() ? _opponentSettlement->object().position() : Vec3();
    // Each area adds its share of the average: pivots at x = 0 and x = 4 give a target at x = 2.
    // With no area hit, the shot goes to the settlement's own position.
    for (const auto& area : areas) target += area->GetPivotOfBuildings() / float(areas.size());
    co_await MetaMagazineController::instance()->PlayShootBullet(*bullet, target, 1);

    detonate(*bullet, target);
    CameraImpulseManager::shakeCamera(isRocket ? 5 : 1);
    for (const auto& area : areas) {
        area->RefreshProgress();
        dispatchEvent(Events::ON_META_BATTLE_AREA_DAMAGE, area);
    }
    // Pay follows the rolled damage, whatever number of areas was hit. The balance is raised
    // before the transaction is reported, so the report carries the new one.
    const int pay = payForDamage(damage);
    _metaSo->setCurrency(_metaSo->Currency() + pay);
    CollectedMetaCurrency += float(pay);
    Marlune::Transaction("meta_currency", _dataSo->level, pay, _metaSo->Currency(), "meta_battle_damage");
}

void BattleWorldController::detonate(MetaMagazineBullet& bullet, Vec3 position) {
    // Taken out first, because the bullet is not to be read once the magazine has removed it. The
    // record is still needed for the saved magazine and for the kind of explosion.
    const auto record = bullet.Data;
    MetaMagazineController::instance()->RemoveBullet(bullet);
    _metaSo->RemoveBullet(record);
    if (record->type == MetaMagazineBulletType::Rocket)
        spawnNukeExplosion(position);
    else
        spawnNormalExplosion(position);
}

bool BattleWorldController::isOver() const {
    const MetaBattleVariation variation = MetaGameManager::instance()->BattleVariation;
    const bool isRefillOver = variation == MetaBattleVariation::Variation1 ||
                              (variation == MetaBattleVariation::Variation2 && IsShootButtonDone);
    // An empty magazine ends the battle at once in Variation1, in Variation2 only when
    // IsShootButtonDone is set, and in no other variation. A settlement at zero progress ends it
    // in all of them.
    return (isRefillOver && _metaSo->magazineSaveDatas.empty()) || _opponentSettlement->Progress() <= 0;
}

void BattleWorldController::onRewardReceived(const MetaBattleReward& reward) {
    switch (reward.Type) {
    case MetaRewardType::Shield:
        // At the maximum the count stays as it is, so a further shield adds nothing.
        if (!_metaSo->IsShieldMaxed()) ++_metaSo->currentShieldCount;
        EncryptedDatabase::SaveGame(); // a won shield is not to wait for the next change
        break;
    case MetaRewardType::Money:
    // The doubled kinds are paid exactly as given: the value is expected to be doubled before the
    // event is sent.
    case MetaRewardType::Money2x: InventoryManager::addMoney(reward.Value); break;
    case MetaRewardType::Skipit:
    case MetaRewardType::Skipit2x: InventoryManager::addSkipitTicket(toInt(reward.Value)); break;
    case MetaRewardType::MetaCurrency:
        _metaSo->setCurrency(_metaSo->Currency() + ceilToInt(reward.Value));
        CollectedMetaCurrency += reward.Value;
        break;
    case MetaRewardType::None: break;
    }
}

void BattleWorldController::SelectEmoji(const EmojiPackSO::EmojiData& data) {
    // The handle is empty before the first battle and after Clear, and the choice is then ignored.
    if (_opponentSettlement) _opponentSettlement->PlayEmojiParticle(data);
}

void BattleWorldController::TestShieldBroke() {
    if (_opponentSettlement) breakShield();
}

} // namespace ys
