/*
 * Runs one use of an ultimate from start to cooldown. execute() stores the callbacks and starts
 * runTiming(), which reports the time left once a frame and then calls complete(); cancel() is the
 * shorter way out. Both pass through endUse(), which stops the routine and drops the
 * subscriptions, and both save the time of the end. initialize() brings an asset left over from an
 * earlier scene back to idle.
 */
#include "run/ultimates/base_ultimate_so.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/tween/material_tweens.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/basic_audio_so.h"
#include "framework/save/encrypted_database.h"
#include "platform/device_clock.h"

namespace ys {
namespace {

constexpr auto progressProperty = "_Progress";

} // namespace

void UltimateData::fields(Fields& f) {
    f("cost", cost)("cooldown", cooldown)("duration", duration);
}

void BaseUltimateSO::fields(Fields& f) {
    f("id", id)("title", title)("description", description)("icon", icon)("audioSO", audioSO);
    f("amplitudeGain", amplitudeGain)("frequencyGain", frequencyGain)("sustainTime", sustainTime)("decay", decay);
    f("_screenEffectMat", _screenEffectMat)("_showDuration", _showDuration)("_hideDuration", _hideDuration);
    f("_animationType", _animationType);
}

void BaseUltimateSO::initialize(BackpackSO& backpackSO, UltimateDelegate& delegate) {
    // These two steps need the old save data and the old host, so they come before either is
    // replaced. A use that was cut off starts its cooldown now.
    checkForUseTimeState();
    endUse();
    _delegate = &delegate;
    _host = delegate.component();
    _ultimateData = backpackSO.GetOrCreateUltimateSaveDataById(id);
    reset();
}

void BaseUltimateSO::execute(Action onComplete, Step onStep, Action onCancel) {
    _onComplete = std::move(onComplete);
    _onStep = std::move(onStep);
    _onCancel = std::move(onCancel);
    _isInUse = true;
    _isLastUseUpdated = false;
    _startRoutine = host().start(runTiming());
    // Clears what an unfinished hide fade may have left, so the show fade starts from 0.
    reset();
    fadeScreenEffect(1, _showDuration);
    if (audioSO) AudioManager::instance()->play(audioSO, false);
    started();
}

Routine BaseUltimateSO::runTiming() {
    float elapsed = 0;
    // The step is reported at least once, even for a duration of 0. With a duration of 5 and 2
    // seconds gone it receives 3 and 5.
    do {
        if (_onStep) _onStep(std::max(duration() - elapsed, 0.f), duration());
        elapsed += Time::delta();
        co_await nextFrame();
    } while (elapsed <= duration());
    // Cleared first, because complete() reaches endUse(), which would otherwise stop the very
    // routine that is running.
    _startRoutine = {};
    complete();
}

void BaseUltimateSO::complete() {
    if (!_isInUse) return;
    endUse();
    // Saved first, so that whoever hears of the end already sees the cooldown.
    updateUseTime();
    _delegate->onUltimateComplete(*this);
    // Taken out of the member before it is called, so it cannot run twice.
    if (const Action onComplete = std::exchange(_onComplete, {})) onComplete();
    fadeScreenEffect(0, _hideDuration);
    finished();
}

void BaseUltimateSO::cancel() {
    if (!_isInUse) return;
    endUse();
    updateUseTime();
    // The screen effect drops to 0 at once here, where complete() lets it fade.
    reset();
    if (_onCancel) _onCancel();
}

void BaseUltimateSO::endUse() {
    _isInUse = false;
    _startRoutine.stop();
    // The asset can outlive its host, so the host is tested before each removal.
    for (const auto& event : std::exchange(_subscriptions, {}))
        if (_host) _host->removeListener(event);
}

void BaseUltimateSO::listen(EventName<> event, Action handler) {
    host().addListener(event, std::move(handler));
    _subscriptions.push_back(event);
}

// Both events can reach weapons that were treated before, so the handler must bear being repeated.
void BaseUltimateSO::listenToWeapons(const Action& handler) {
    listen(Events::ON_WEAPON_CHANGED, handler);
    listen(Events::ON_CHECK_WEAPONS_GOLDEN_STATE, handler);
}

void BaseUltimateSO::reset() {
    _screenEffectTween.kill();
    if (_screenEffectMat) _screenEffectMat->setFloat(progressProperty, 0);
}

void BaseUltimateSO::fadeScreenEffect(float to, float seconds) {
    // Stops the previous fade, so that two tweens do not write the same property.
    _screenEffectTween.kill();
    if (!_screenEffectMat) return;
    _screenEffectTween =
        tweenMaterialFloat(host(), _screenEffectMat, progressProperty, to, seconds).ease(_animationType);
}

void BaseUltimateSO::checkForUseTimeState() {
    if (!_isLastUseUpdated) updateUseTime();
}

void BaseUltimateSO::updateUseTime() {
    _isLastUseUpdated = true;
    _ultimateData->lastUseTime = DeviceClock::now().ticks;
    EncryptedDatabase::SaveGame();
}

float BaseUltimateSO::remainingCooldownTime() const {
    // A clock moved back puts the last use in the future; the wait still never exceeds one cooldown.
    const double passed = (DeviceClock::now() - DateTime{lastUseTime()}).totalSeconds();
    // With a cooldown of 60, 45 seconds passed leave 15 and 80 leave 0; -100 counts as 0 and
    // leaves the full 60.
    return float(std::max(cooldown() - std::max(passed, 0.0), 0.0));
}

} // namespace ys
