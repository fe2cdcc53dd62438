/*
 * Passes a press on as a signal and keeps the new mark in the badge object itself, with no flag of
 * its own.
 */
#include "meta/attacks/ui_received_attacks_button.h"

#include "engine/canvas/button.h"
#include "engine/content/fields.h"
#include "meta/widgets/ui_notify_badge.h"

namespace ys {

REGISTER(UIReceivedAttacksButton);

void UIReceivedAttacksButton::fields(Fields& f) {
    f("_button", _button)("_notifyBadge", _notifyBadge);
}

void UIReceivedAttacksButton::onAwake() {
    _button->onClick.add(this, [this] { onClick(); });
}

bool UIReceivedAttacksButton::IsAnyNew() const {
    return _notifyBadge->object().activeSelf();
}

// Visibility and text are independent: setting the text does not bring up a hidden badge, so a
// caller sets both.
void UIReceivedAttacksButton::setIsAnyNew(bool isAnyNew) {
    _notifyBadge->object().setActive(isAnyNew);
}

const std::string& UIReceivedAttacksButton::BadgeText() const {
    return _notifyBadge->text();
}

void UIReceivedAttacksButton::setBadgeText(std::string_view text) {
    _notifyBadge->setText(text);
}

} // namespace ys
