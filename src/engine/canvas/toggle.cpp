/*
 * Keeps an on/off state that each click flips, and shows whichever of two objects matches it.
 */
#include "engine/canvas/toggle.h"

#include "engine/content/fields.h"

namespace ys {

REGISTER(Toggle);

void Toggle::fields(Fields& f) {
    Button::fields(f);
    f("isOn", _isOn)("graphic", _graphic)("offGraphic", _offGraphic);
}

void Toggle::onAwake() {
    // Brings both objects in line with the state read from content, without raising
    // onValueChanged.
    setIsOnWithoutNotify(_isOn);
    onClick.add(this, [this] { setIsOn(!_isOn); });
}

void Toggle::setIsOn(bool on) {
    if (on == _isOn) return;
    setIsOnWithoutNotify(on);
    onValueChanged(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    _isOn = on;
    if (_graphic) _graphic->setActive(on);
    if (_offGraphic) _offGraphic->setActive(!on);
}

} // namespace ys
