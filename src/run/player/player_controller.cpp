/*
 * Turns events of the run (doors, obstacles, clocks, bullets, upgrades) into changes of the year,
 * money and weapon stats kept in InstantData and InventoryManager. Handlers that set the year
 * themselves finish in checkYear(), which compares the stored year with the held weapon and, when
 * another is due, spins the player and builds the new weapons. The first weapon and pet come from
 * a deferred call in onStart(), so their handles can still be empty when an event arrives.
 * LEVEL_LOADED starts a separate chain of offers, popup and tutorial that ends in allowStart().
 */
#include "run/player/player_controller.h"

#include "engine/camera/camera_brain.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/events/tags.h"
#include "meta/bridge/runner_meta_integrations.h"
#include "popups/base/popup_manager.h"
#include "popups/tutorial/tutorial_manager.h"
#include "progress/definitions/game_data.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/shop/offer_meta_data_holder.h"
#include "progress/shop/shop_manager.h"
#include "progress/stats/instant_data.h"
#include "run/bullets/bullet.h"
#include "run/flow/camera_manager.h"
#include "run/flow/game_manager.h"
#include "run/levels/level_manager.h"
#include "run/objectives/objective_check_point_center.h"
#include "run/weapons/weapon_controller.h"
#include "ui/fly_in/ui_spawner_controller.h"
#include "ui/hud/floating_text_manager.h"
#include "ui/hud/ui_year_controller.h"
#include "ui/menus/ui_game_menu_canvas.h"

namespace ys {
namespace {

// Twelve such months make exactly one such year, so Month doors and Day doors share one day
// counter. A Month door of 13 adds 390 days, which is one year and 30 days.
constexpr int daysInMonth = 30;
constexpr int daysInYear = 360;

} // namespace

REGISTER(PlayerController);

void PlayerController::fields(Fields& f) {
    f("_spawnPoint", _spawnPoint)("_petPoint", _petPoint)("_uiYearScreenPoint", _uiYearScreenPoint);
    f("_uiYearTemplate", _uiYearTemplate)("_evolveVFX", _evolveVFX)("_bonusVFX", _bonusVFX);
    f("_uiMoneySpawnInterval", _uiMoneySpawnInterval);
}

// Pairs with onDisable(), which removes all of these, so enabling the player again does not
// register a handler twice.
void PlayerController::onEnable() {
    addListener(Events::ON_UPGRADE, &PlayerController::onUpgrade);
    addListener(Events::ON_DOOR_ENTER, &PlayerController::onDoorEnter);
    addListener(Events::ON_GAME_STATE_CHANGED, &PlayerController::onGameStateChanged);
    addListener(Events::ON_HIT_OBSTACLE, &PlayerController::onHitTheObstacle);
    addListener(Events::ON_NEW_PET_ADDED, &PlayerController::onNewPetAdded);
    addListener(Events::ON_PET_UPGRADED, &PlayerController::onNewPetAdded);
    addListener(Events::ON_USE_DUAL_WEAPON, &PlayerController::onGetDualWeapon);
    addListener(Events::ON_USE_TRIPLE_WEAPON, &PlayerController::onGetTripleWeapon);
    addListener(Events::ON_HIT_THE_CLOCK, &PlayerController::onHitTheClock);
    addListener(Events::ON_ADDITIONAL_YEAR_ADDED, &PlayerController::checkYear);
    // Nothing in this class clears the flag again. It decides whether the dual weapon outlives
    // game over and whether a new side weapon turns the player.
    addListener(Events::ON_ARRIVE_ENDGAME_WEAPON, [this] { _isArriveEndGame = true; });
    addListener(Events::LEVEL_LOADED, [this] { delayedCall(this, 0.5f, [this] { start(CheckPopups()); }); });
    addListener(Events::ON_PET_EQUIP, &PlayerController::OnPetEquip);
    addListener(Events::ON_PET_UNEQUIP, &PlayerController::OnPetUnequip);
    addListener(Events::ON_PET_LEVEL_UPGRADE, &PlayerController::OnPetUpgraded);
    addListener(Events::ON_LEVEL_STAGE_STARTED, &PlayerController::OnLevelStageStarted);
    addListener(Events::ON_LEVEL_STAGE_FINISHED, &PlayerController::OnLevelStageFinished);
}

// The places are worked out first, because the deferred creation below puts the weapons and the
// pet at _places. Until that call runs there is no weapon and no year display, which is why other
// methods test for both.
void PlayerController::onStart() {
    checkSideItemPositions();
    delayedCall(this, 0, [this] {
        createRightHandWeapon(nullptr);
        createPet(nullptr);
        _uiYearController = instantiate(_uiYearTemplate, findObject<UIGameMenuCanvas>(Search::All)->playerYearParent());
        _uiYearController->bindScreenTarget(_uiYearScreenPoint);
    });
}

// The offers are awaited one after another, so each routine ends before the next begins, and the
// BeginGame popup is requested after the last of them.
Routine PlayerController::CheckPopups() {
    if (LevelManager::instance()->level() != 0 && !OfferMetaDataHolder::isSessionStarted) {
        co_await ShopManager::RunLogicPopupOfferMetaDataRoutine(OfferTriggerPoint::SessionStarted);
        co_await ShopManager::RunLogicPopupOfferMetaDataRoutine(OfferTriggerPoint::SessionStartedNoAds);
    }
    // Set at level 0 as well, where the two session offers above are skipped. While the flag stays
    // set, later levels skip them too.
    OfferMetaDataHolder::isSessionStarted = true;
    co_await ShopManager::RunLogicPopupOfferMetaDataRoutine(OfferTriggerPoint::LevelLoaded);
    if (OfferMetaDataHolder::isGloveProgressCompleted) co_await OfferMetaDataHolder::CheckGloveOfferPopups();
    if (OfferMetaDataHolder::isRWTapped) co_await OfferMetaDataHolder::CheckRWTappedPopups();

    // The tutorial is handed over as the popup's callback and allowStart() as the tutorial's, so
    // the run is released at the end of that chain and not when this routine returns.
    PopupManager::instance()->requestPopup(GameState::BeginGame, guarded(this, [this] {
                                               TutorialManager::instance()->runTutorialIfAvailable(
                                                   guarded(this, [this] { allowStart(); }), true);
                                           }));
}

void PlayerController::allowStart() {
    if (const auto attack = RunnerMetaIntegrations::isReadyRecieveAttackToast())
        dispatchEvent(Events::ON_SHOW_RECIEVE_ATTACKED_TOAST, attack);
    if (RunnerMetaIntegrations::isMagazineFullCondition(FullMagazineDisplayType::Toast))
        dispatchEvent(Events::ON_MAGAZINE_SLOT_FULLED_TOAST);
    // Raised last, after both toast events have been sent.
    GameManager::instance()->isAvailableToStart = true;
}

// The tests narrow step by step: both end states hide the year display, but only GameOver goes on
// to clear the run's weapons and ask for the end popup.
void PlayerController::onGameStateChanged(GameState state) {
    if (state == GameState::GamePlay) CameraManager::instance()->switchCamera(CameraType::Runner);
    if (state != GameState::EndGame_Default && state != GameState::GameOver) return;
    if (_uiYearController) _uiYearController->object().setActive(false);
    if (state != GameState::GameOver) return;

    // The dual weapon is kept if the end-game weapon was reached; the triple weapon is dropped
    // either way.
    if (!_isArriveEndGame) InventoryManager::currentRun()._instantDualWeapon = false;
    InventoryManager::currentRun().hasTripleWeapon = false;
    delayedCall(this, 0.5f, [] { PopupManager::instance()->requestPopup(GameState::EndGame_Default, {}); });
}

// Call this after the year has been stored, since it reads InstantData and takes no argument. It
// does nothing once the game is over, so late hits no longer swap the weapon.
void PlayerController::checkYear() {
    if (GameManager::gameState() == GameState::GameOver) return;
    const int year = InstantData::year();
    if (_uiYearController) _uiYearController->updateTheYears(year);
    ObjectiveCheckPointCenter::addPoint(PointType::Year, year);
    // Before the first update there is no weapon yet, and the first one will be of the right year.
    if (!_currentWeaponSO) return;

    // Compared with the first year of the held weapon, not with the last year seen. With a weapon
    // that starts in 1900 and the year at 1905 this is true, so the stats are refreshed although
    // the weapon stays. It must be read before createRightHandWeapon() overwrites
    // _playerWeaponYear.
    const bool isLater = _playerWeaponYear < year;
    if (isLater) InventoryManager::updateWeaponStats();
    const auto weaponData = GameData::getWeaponByYear(year);
    if (weaponData == _currentWeaponSO) return;

    AudioPlayer::PlaySFX(isLater ? AudioFX::WeaponEvolve : AudioFX::GunDowngrade);
    _evolveVFX->play();
    spinIntoNewWeapon();
    createRightHandWeapon(weaponData);
    // Sent after the new weapons exist, because listeners such as a running ultimate treat the
    // weapons they find at that moment.
    dispatchEvent(Events::ON_WEAPON_CHANGED);
}

void PlayerController::spinIntoNewWeapon() {
    // Ends a spin that is still running, so that two tweens do not turn the player at once.
    _rotateTweener.completeAndKill();
    _rotateTweener = tweenRotate(object(), {0, 360, 0}, 0.25f, RotateMode::Beyond360).ease(Ease::Linear);
    // Runs when the quarter-second spin ends, by which time checkYear() has replaced the weapons.
    // The members are therefore read here, not captured when the spin starts.
    _rotateTweener.onComplete([this] {
        object().setRotation({});
        for (const auto& weapon : {_currentRightWeapon, _currentLeftWeapon}) {
            if (!weapon) continue;
            weapon->setBindWeaponData(_currentWeaponSO);
            weapon->object().setLocalRotation({});
        }
    });
}

void PlayerController::updateYear(int value) {
    // Summed in double, which holds the sum of two ints exactly, so the addition cannot overflow.
    // A penalty arrives as a negative value.
    InstantData::setYear(toInt(double(InstantData::year()) + value));
    FloatingTextManager::showText(pointAbove(4), float(value), FloatingTextType::Year);
    checkYear();
}

// Fire rate and range take the door's value as it is; the other kinds use it converted to a whole
// number.
void PlayerController::onDoorEnter(const DoorData& door) {
    const float value = door.additionalTypeLevel;
    const int whole = toInt(value);
    switch (door.doorType) {
    case DoorType::Year:
        InventoryManager::addMoreYears(whole, &object());
        // A door that takes years away, or gives none, leaves the leaderboard score alone.
        if (whole >= 1) InventoryManager::addLeaderboardScore(whole);
        break;
    case DoorType::FireRate: InventoryManager::addAdditionalFireRate(value); break;
    case DoorType::FireRange: InventoryManager::addAdditionalRange(value); break;
    case DoorType::Month: addDays(toInt(double(whole) * daysInMonth)); break;
    case DoorType::Day: addDays(whole); break;
    case DoorType::Money:
        InventoryManager::addMoney(float(whole));
        // The same amount goes to the player's money and to the run's own count of extra money;
        // increaseMoneyBullet() keeps the two in step in the same way.
        InventoryManager::currentRun().extraMoney += whole;
        UISpawnerController::spawn(SpawnerType::Money);
        FloatingTextManager::showText(pointAbove(2), float(whole), FloatingTextType::Money);
        break;
    }
}

void PlayerController::addDays(int days) {
    InstantData::setDay(toInt(double(InstantData::day()) + days));
    checkCompleteAYear();
}

// Moves full years out of the day counter and leaves the rest for the next door. With 350 days
// held and 30 added, 380 gives 1 year and 20 days. The years must be taken before the remainder is
// stored, or they would be lost. Division truncates toward zero, so a total of -30 gives 0 years
// and a remainder of -30.
void PlayerController::checkCompleteAYear() {
    const int years = InstantData::day() / daysInYear;
    InstantData::setDay(InstantData::day() % daysInYear);
    InstantData::setYear(InstantData::year() + years);
    InventoryManager::addLeaderboardScore(years);
    // Rounds the remaining days to tenths of a year for the text: 20 / 360 * 10 is about 0.56 and
    // becomes 1, so the example above shows 1.1.
    const float tenths = roundEven(float(InstantData::day()) / daysInYear * 10);
    FloatingTextManager::showText(pointAbove(4), float(years) + tenths / 10, FloatingTextType::Year);
    checkYear();
}

void PlayerController::onHitTheClock(int years) {
    // One point for each clock, however many years it gives.
    InventoryManager::addLeaderboardScore(1);
    updateYear(years);
}

// On a calendar level a hit ends the run; elsewhere it costs years. The state test keeps a second
// hit from setting GameOver again.
void PlayerController::onHitTheObstacle(const ObstacleInfo& info) {
    if (!LevelManager::isCalendarLevel())
        updateYear(-info.yearPenalty);
    else if (GameManager::gameState() != GameState::GameOver)
        GameManager::setGameState(GameState::GameOver);
}

void PlayerController::onTriggerEnter(Collider& other) {
    // The number returned by the bullet's onHit() is taken off as years. An object with this tag
    // must carry a Bullet, as the component is used without a test.
    if (other.hasTag(Tags::GuardBullet)) updateYear(-toInt(other.getComponent<Bullet>()->onHit()));
}

void PlayerController::onUpgrade(UpgradeType kind) {
    if (kind == UpgradeType::FireRate) {
        InstantData::addCollectedFireRate(1);
        InstantData::setFireRate(InventoryManager::getFireRateAtLevel());
    } else if (kind == UpgradeType::InitYear) {
        // Worked out before setYear(), since afterwards the difference would be 0. This upgrade
        // replaces the year instead of adding to it: from 1900 to a level year of 1910 the text
        // shows 10.
        const int gain = InventoryManager::getYearAtLevel() - InstantData::year();
        InstantData::setYear(InventoryManager::getYearAtLevel());
        FloatingTextManager::showText(pointAbove(2), float(gain), FloatingTextType::Year);
        checkYear();
    } else if (kind == UpgradeType::Range) {
        InstantData::setFireRange(InventoryManager::getRangeAtLevel());
    }
}

// Takes only z from the stage, so the runner keeps its place across the road and its height.
void PlayerController::OnLevelStageStarted(const LevelStageEventData& data) {
    const Vec3 here = object().position();
    teleport({here.x, here.y, data.stage->object().position().z});
}

// Takes x and z from the gate and keeps the runner's own height.
void PlayerController::OnLevelStageFinished(const LevelStageEventData& data) {
    const Vec3 gate = data.gate->object().position();
    teleport({gate.x, object().position().y, gate.z});
}

// The move comes first, because pointAbove() reads the current position and the camera is cut once
// the player is in its new place.
void PlayerController::teleport(Vec3 position) {
    object().setPosition(position);
    instantiate(_bonusVFX, pointAbove(2), {}, &object());
    CameraManager::instance()->cameraBrain()->cut();
}

} // namespace ys
