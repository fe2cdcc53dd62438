/*
 * Links a toggle to a saved flag; the sound and haptic rows each supply how to read and apply
 * theirs. On start a row shows the saved flag without notifying. A player's tap runs the other
 * way, from the Toggle through CustomToggleUI's callback to SettingRow::onToggled, which applies
 * the flag and then saves the game.
 */
#include "ui/settings/setting_rows.h"

#include "engine/canvas/image.h"
#include "engine/canvas/toggle.h"
#include "engine/content/fields.h"
#include "engine/tween/transform_tweens.h"
#include "framework/data/base_data_asset.h"
#include "framework/events/events.h"
#include "framework/haptics/haptic_manager.h"
#include "framework/save/encrypted_database.h"
#include "platform/log.h"

namespace ys {

REGISTER(CustomToggleUI);
REGISTER(SoundUI);
REGISTER(HapticUI);

void CustomToggleUI::fields(Fields& f) {
    f("_backgroundImage", _backgroundImage)("_indicator", _indicator)("_leftPoint", _leftPoint);
    f("_rightPoint", _rightPoint)("_activeBGSprite", _activeBGSprite)("_passiveBGSprite", _passiveBGSprite);
}

void CustomToggleUI::onAwake() {
    getComponent<Toggle>()->onValueChanged.add(this, &CustomToggleUI::onToggled);
}

void CustomToggleUI::setValue(bool isOn) {
    // Notifying here would run onToggled, and merely showing a stored value would save the game
    // again.
    getComponent<Toggle>()->setIsOnWithoutNotify(isOn);
    updateUI(isOn);
}

void CustomToggleUI::onToggled(bool isOn) {
    updateUI(isOn);
    if (_action) _action(isOn);
    Log::info("[CustomToggleUI::onValueChangedEvent()] isOn: {}", isOn ? "True" : "False");
}

void CustomToggleUI::updateUI(bool isOn) {
    _backgroundImage->setSprite(isOn ? _activeBGSprite : _passiveBGSprite);
    // In the knob's own space, because the popup around it may still be growing.
    const Vec3 end = (isOn ? _rightPoint : _leftPoint)->localPosition();
    _knobMove.kill();
    _knobMove = tweenLocalMove(*_indicator, end, 0.3f).ease(Ease::OutBounce);
}

void SettingRow::fields(Fields& f) {
    // The toggle is mapped by the subclasses, because its key differs between them.
    f("_dataSO", _dataSO);
}

void SettingRow::onStart() {
    _toggle->onValueChangedEvent([row = Handle<SettingRow>(this)](bool on) {
        // The callback holds a handle and checks it, in case the toggle outlives the row.
        if (row) row->onToggled(on);
    });
    initialize();
}

void SettingRow::setStatus(SettingStatus status) {
    // _status begins as None, so the first call gets past this even when the saved flag is off,
    // and the toggle is drawn.
    if (status == _status) return;
    _status = status;
    _toggle->setValue(statusAsBool());
}

void SettingRow::onToggled(bool on) {
    _status = on ? SettingStatus::On : SettingStatus::Off;
    apply(on);
    // Comes after apply, so that the save holds the new flag.
    EncryptedDatabase::SaveGame();
    HapticManager::Feedback(HapticFeedbackType::FeedbackLight);
}

void SoundUI::fields(Fields& f) {
    SettingRow::fields(f);
    f("_soundToggle", _toggle);
}

bool SoundUI::isSavedOn() const {
    return _dataSO->sound;
}

void SoundUI::apply(bool on) {
    dispatchEvent(Events::SETTINGS_SOUND_STATE_CHANED, on); // the audio manager writes the flag
}

void HapticUI::fields(Fields& f) {
    SettingRow::fields(f);
    f("_hapticToggle", _toggle);
}

bool HapticUI::isSavedOn() const {
    // The flag is stored the other way round: disableHaptic false means on.
    return !_dataSO->disableHaptic;
}

void HapticUI::apply(bool on) {
    dispatchEvent(Events::SETTINGS_HAPTIC_STATE_CHANED, on);
    _dataSO->disableHaptic = !on;
}

void HapticUI::onFocus(bool focused) {
    Log::info("[HapticUI] Focus: {}", focused);
}

void HapticUI::onPause(bool paused) {
    Log::info("[HapticUI] Pause: {}", paused);
}

} // namespace ys
