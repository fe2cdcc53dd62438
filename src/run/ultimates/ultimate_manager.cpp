/*
 * Loads the tuning of the ultimates, holds the one that is selected and sees it through from the
 * tap to the fading of the screen effect. initialize() has to run first: it reads the tuning,
 * collects the ultimates that the era table names and restores the saved selection. After that
 * onUpdate() counts taps, or a caller asks directly, and both ways end in activateUltimate(),
 * which starts the effects and passes on callbacks that clear them. At most the selected ultimate
 * is meant to be running, which is why select() completes the old one before replacing it.
 */
#include "run/ultimates/ultimate_manager.h"

#include "engine/camera/impulse_source.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "framework/haptics/haptic_manager.h"
#include "framework/remote/custom_json_utility.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "framework/save/database.h"
#include "framework/save/encrypted_database.h"
#include "platform/log.h"
#include "progress/battle_pass/battle_pass_manager.h"
#include "progress/definitions/game_data.h"
#include "progress/eras/casual_manager.h"
#include "run/flow/game_manager.h"
#include "run/player/player_controller.h"
#include "run/ultimates/screen_effect.h"
#include "services/analytics/analytics_manager.h"
#include "ui/hud/ultimate_ui.h"
#include "ui/input/cross_input.h"
#include "ui/juice/skl_extensions.h"

namespace ys {
namespace {

constexpr std::string_view ID_KEY = "id";

/// Lays each row of the document over the ultimate that it names.
void applyTuning(const Reader& rows) {
    for (int i = 0; i < rows.size(); ++i) {
        const Reader row = rows[i];
        // Rows without an id, or with one that GameData doesn't know, are skipped without stopping
        // the rest.
        const auto ultimate = row.has(ID_KEY) ? GameData::GetUltimateDataById(row[ID_KEY].asText()) : nullptr;
        if (!ultimate) continue;
        Fields::of(*ultimate).read(row);
        // Checked after the read, because the row itself may supply the levels.
        if (ultimate->levelCount() == 0) row.fail("the ultimate has no levels");
    }
}

} // namespace

REGISTER(UltimateManager);

void UltiActivationInfo::fields(Fields& f) {
    f("requiredTouchCount", requiredTouchCount)("intervalThreshold", intervalThreshold);
}

// The gap is measured from the previous tap, not from the first. With 2 taps and 0.3 seconds, taps
// at 10.0 and 10.2 count 1, then 2, and give true; taps at 10.0 and 10.5 give false, as the second
// starts a new series at 1.
bool UltiActivationInfo::checkIfActivationReady() {
    if (_currentTouchCount > 0 && Time::now() - _lastTouchTime <= intervalThreshold) {
        ++_currentTouchCount;
        _lastTouchTime = Time::now();
    } else {
        setFirstTouch();
    }
    return _currentTouchCount >= requiredTouchCount;
}

void UltiActivationInfo::setFirstTouch() {
    _currentTouchCount = 1;
    _lastTouchTime = Time::now();
}

// With the count at 0 the next tap is a first one, however soon it comes.
void UltiActivationInfo::reset() {
    _currentTouchCount = 0;
    _lastTouchTime = 0;
}

void UltimateManager::fields(Fields& f) {
    f("_ultimatesDefaultJson", _ultimatesDefaultJson)("_backpackSO", _backpackSO);
    f("_screenEffectTemplate", _screenEffectTemplate)("_ultiActivationInfo", _ultiActivationInfo);
}

void UltimateManager::onEnable() {
    addListener(Events::ON_GAME_STATE_CHANGED, &UltimateManager::onGameStateChanged);
}

void UltimateManager::onDisable() {
    removeListener(Events::ON_GAME_STATE_CHANGED, &UltimateManager::onGameStateChanged);
    for (const auto& ultimate : _ultimates) ultimate->reset();
}

// Cancels before saving, so that whatever cancel() changes is part of what gets written.
void UltimateManager::onQuit() {
    BaseSingleton::onQuit();
    if (!hasAnyActiveUltimate()) return;
    _selectedUltimateSO->cancel();
    Database::SaveGameImmediately();
}

void UltimateManager::onDestroy() {
    if (_selectedUltimateSO) _selectedUltimateSO->checkForUseTimeState();
}

void UltimateManager::initialize() {
    _selectedUltimateSO = nullptr;
    _delayInput = false;
    // Both factors are static, so values from an earlier run would otherwise carry over.
    globalSpeedFactor = globalPowerFactor = 1;
    // Must come before the loop below, so that each ultimate is initialized with its levels
    // already read.
    readTuning();
    _ultimates.clear();
    for (const EraJsonData& era : CasualManager::instance()->EraJsonDatas()) {
        const auto ultimate = era.hasUltimate() ? GameData::GetUltimateDataById(era.ultimateId) : nullptr;
        if (!ultimate) continue;
        ultimate->initialize(*_backpackSO, *this);
        _ultimates.push_back(ultimate);
    }

    const bool rewarded = RemoteService::getBool(RemoteKeys::ultimate_rewarded_availability_boolean, true);
    const int usageCount = RemoteService::getInt(RemoteKeys::ultimate_usage_count_integer, 2);
    // The lambda reads _selectedUltimateSO when it runs, a frame later, so the UI receives the
    // selection restored at the end of this method and not the null set at its start.
    SKLExtensions::nextFrame(*this, [this, rewarded, usageCount] {
        _ultimateUI = findObject<UltimateUI>();
        if (_ultimateUI) _ultimateUI->initialize(*this, _selectedUltimateSO, rewarded, usageCount);
    });
    // A repeated initialize() reuses the one overlay, and hides it in case it was still showing.
    if (!_screenEffect) _screenEffect = instantiate(_screenEffectTemplate, &object());
    _screenEffect->deactivate();

    // A saved id that is not in the list yields null, and then no event is sent.
    if (hasSelectedUltimate() && selectUltimate(_backpackSO->selectedUltimateId))
        dispatchEvent(Events::ON_ULTIMATE_TUTORIAL_STATUS, true);
    Log::info("[UltimateManager::initialize()]");
}

/// The built-in document goes first, so that an ultimate that the remote one leaves out still has its levels.
void UltimateManager::readTuning() {
    applyTuning(Document::parse(_ultimatesDefaultJson.text(), "built-in ultimates").root());
    CustomJsonUtility::readRemote(RemoteKeys::ultimates_data_json, _ultimatesDefaultJson, applyTuning);
}

// A null player clears the source, after which shakeCamera() does nothing.
void UltimateManager::assignPlayer(Handle<PlayerController> player) {
    _impulseSource = player ? player->getComponent<ImpulseSource>() : nullptr;
}

// Searches only the ultimates gathered by initialize(). An unknown id is logged and leaves the
// present selection as it was.
Handle<BaseUltimateSO> UltimateManager::selectUltimate(std::string_view id) {
    const auto found = std::ranges::find_if(_ultimates, [id](const auto& ultimate) { return ultimate->id == id; });
    if (found == _ultimates.end()) {
        Log::error("[UltimateManbager::selectUltimate] ID: '{}' cannot be found in list!", id);
        return nullptr;
    }
    select(*found);
    return *found;
}

// Null unselects and so also ends the old one; choosing the same one again lets it run on.
// complete() is called while the old ultimate is still the selected one.
void UltimateManager::select(Handle<BaseUltimateSO> ultimate) {
    // Nobody would end one that is running once it is no longer the selected one.
    if (_selectedUltimateSO && _selectedUltimateSO != ultimate) _selectedUltimateSO->complete();
    _selectedUltimateSO = ultimate;
    if (_ultimateUI) _ultimateUI->changeUltimate(ultimate);
}

// Compares the exact class of the object, so asking for a base class doesn't find a derived kind.
Handle<BaseUltimateSO> UltimateManager::findKind(const std::type_info& kind) const {
    for (BaseUltimateSO* ultimate : _ultimates)
        if (typeid(*ultimate) == kind) return ultimate;
    return nullptr;
}

Handle<BaseUltimateSO> UltimateManager::bringUltimate(const std::type_info& kind) const {
    if (const auto ultimate = findKind(kind)) return ultimate;
    throw std::runtime_error(
        fmt::format("[UltimateManager::bringUltimate] Type:'{}' could not be found in list!", typeName(kind)));
}

const UltimateData* UltimateManager::bringData(const std::type_info& kind, int level) const {
    const auto ultimate = findKind(kind);
    return ultimate ? &ultimate->bringUltimateData(level) : nullptr;
}

// Looking at the selected one is enough, because select() completes an ultimate before another
// takes its place.
bool UltimateManager::isUltimateActive(const std::type_info& kind) const {
    const BaseUltimateSO* selected = _selectedUltimateSO;
    return selected && selected->isInUse() && typeid(*selected) == kind;
}

bool UltimateManager::HasAnyActiveUltimate() {
    const auto manager = registeredInstance();
    return manager && manager->hasAnyActiveUltimate();
}

void UltimateManager::ResetActivation() {
    if (const auto manager = registeredInstance()) manager->resetActivation();
}

bool UltimateManager::isCurrentUltimateAvailable() const {
    return _selectedUltimateSO && GameManager::isRunning() && _selectedUltimateSO->isReadyToUse();
}

void UltimateManager::onUpdate() {
    if (!_isUltimateTouchModeActive || _delayInput || !CrossInput::GetMouseButtonDown()) return;
    if (!_ultiActivationInfo.checkIfActivationReady()) return;
    // Sent for each completed tap series, before availability is checked, so listeners also hear
    // of taps that start nothing, and the handle may then be null.
    dispatchEvent(Events::ON_ULTIMATE_ACTIVATED_BY_TAPPING, _selectedUltimateSO);
    if (!isCurrentUltimateAvailable()) return;
    AnalyticsManager::eventWithParams("ultimate_activate", {{"name", _selectedUltimateSO->id}, {"type", "DoubleTap"}});
    activateUltimate();
    // The count isn't cleared by completing a series, so without this a third quick tap would
    // complete one again. After a refused start it is left alone, and the next quick tap tries
    // once more.
    resetActivation();
}

// An unknown kind throws before the selection changes. A known one stays selected even if it turns
// out not to be available.
void UltimateManager::activateUltimate(const std::type_info& kind, Action onComplete) {
    select(bringUltimate(kind));
    activateUltimate(std::move(onComplete));
}

void UltimateManager::activateUltimate(Action onComplete) {
    if (!isCurrentUltimateAvailable()) return;
    BaseUltimateSO& ultimate = *_selectedUltimateSO;
    // The last ultimate's overlay may still be waiting to be hidden; that timer would switch off
    // the new one. It is killed only after the availability check, so a refused call leaves the
    // old fade running.
    _hideDurationTween.kill();
    BattlePassManager::instance()->addPassScore(BattlePassScoreKey::ULTIMATE_USAGE);
    _screenEffect->activate(ultimate.screenEffectMat());
    shakeCamera(ultimate);
    HapticManager::Repeat(HapticFeedbackType::FeedbackHeavy, 3, 0.1f);
    if (_ultimateUI) _ultimateUI->onUltimateStarted(ultimate);

    const auto announceEnd = [this] { dispatchEvent(Events::ON_ULTIMATE_TUTORIAL_STATUS, false); };
    // Runs later, so the hide duration is copied now. The UI is told first, the overlay stays for
    // that duration, and the caller's onComplete comes before the closing event.
    const auto completion = [this, announceEnd, onComplete, fade = ultimate.hideDuration()] {
        if (_ultimateUI) _ultimateUI->onUltimateFinished();
        _hideDurationTween = delayedCall(this, fade, [this] { _screenEffect->deactivate(); });
        if (onComplete) onComplete();
        announceEnd();
    };
    // The event that closes the tutorial also goes in alone as the third callback, a route that
    // touches neither UI, overlay nor onComplete. Both routes may fire inside this call, so
    // isInUse() is asked afterwards; otherwise a true could follow the false and remain the last
    // word.
    ultimate.execute(completion, {}, announceEnd);
    // Its first blow may have ended the level, and with that the ultimate.
    if (ultimate.isInUse()) dispatchEvent(Events::ON_ULTIMATE_TUTORIAL_STATUS, true);
}

/// The source keeps its own settings for the jolts of the track.
void UltimateManager::shakeCamera(const BaseUltimateSO& ultimate) const {
    if (!_impulseSource) return;
    // Swaps in the ultimate's values for a single impulse and keeps the old ones to put back
    // below. Members not named here take the defaults of ImpulseDefinition, not the source's own
    // settings.
    const ImpulseDefinition own = std::exchange(_impulseSource->definition, {.amplitudeGain = ultimate.amplitudeGain,
                                                                             .frequencyGain = ultimate.frequencyGain,
                                                                             .sustainTime = ultimate.sustainTime,
                                                                             .decayTime = ultimate.decay});
    _impulseSource->generateImpulse();
    _impulseSource->definition = own;
}

void UltimateManager::onGameStateChanged(GameState state) {
    if (state == GameState::GamePlay) {
        // The touch that starts the run is no tap.
        _delayInput = true;
        // onUpdate() ignores taps while the flag is set, and it is lifted one frame later.
        SKLExtensions::nextFrame(*this, [this] { _delayInput = false; });
    } else if (state == GameState::GameOver && _selectedUltimateSO) {
        _selectedUltimateSO->complete();
    }
}

// Clears the last use of each saved ultimate, not just the selected one, and saves straight away.
void UltimateManager::resetCooldown() {
    for (const auto& row : _backpackSO->ultimateSaveDatas) row->lastUseTime = 0;
    EncryptedDatabase::SaveGame();
}

void UltimateManager::addAvoidTargetableObjects(SceneObject& object) {
    if (const auto manager = instance()) manager->_avoidTargetableObject.push_back(object);
}

// Compares by identity, so a child of a registered object is not covered by it.
bool UltimateManager::hasNotTargetableObjects(const SceneObject& object) const {
    return std::ranges::any_of(_avoidTargetableObject, [&](const auto& avoided) { return avoided.get() == &object; });
}

} // namespace ys
