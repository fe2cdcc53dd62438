/*
 * Small pieces for popups: a click hook tied to the enabled state, the settings button built on
 * it, and a scale entrance that replays at each enable.
 */
#include "popups/base/popup_widgets.h"

#include "engine/canvas/button.h"
#include "engine/content/fields.h"
#include "engine/tween/transform_tweens.h"
#include "framework/haptics/haptic_manager.h"
#include "popups/base/popup_manager.h"

namespace ys {

REGISTER(PopupButtonUI);
REGISTER(SettingsUI);
REGISTER(PopupEntrance);

void PopupButtonUI::onAwake() {
    _button = getComponentInChildren<Button>(Search::All);
}

void PopupButtonUI::onEnable() {
    _button->onClick.add(this, &PopupButtonUI::onPopupButtonClick);
}

void PopupButtonUI::onDisable() {
    _button->onClick.removeAll(this);
}

void SettingsUI::onPopupButtonClick() {
    PopupManager::instance()->requestPopup(PopupType::Settings);
    HapticManager::Feedback(HapticFeedbackType::FeedbackLight);
}

void PopupEntrance::fields(Fields& f) {
    f("_fromScale", _fromScale)("_delay", _delay)("_duration", _duration);
}

void PopupEntrance::onEnable() {
    // With the defaults the scale runs from 0.7 to 1 in 0.3 seconds, and OutBack overshoots 1
    // before it settles.
    _tween = tweenScale(object(), 1, _duration).from(Vec3(_fromScale)).delay(_delay).ease(Ease::OutBack).unscaled();
}

void PopupEntrance::onDisable() {
    _tween.kill();
    // A tween killed midway leaves the object at a partial scale, so full size is restored by
    // hand.
    object().setLocalScale(1);
}

} // namespace ys
