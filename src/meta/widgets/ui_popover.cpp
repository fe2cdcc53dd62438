/*
 * Builds popovers from a prefab and fills in their texts by chained calls. The controller
 * remembers those it created, so that Clear can remove them together.
 */
#include "meta/widgets/ui_popover.h"

#include "engine/content/fields.h"
#include "engine/text/text.h"

namespace ys {

REGISTER(UIPopover);
REGISTER(UIPopoverController);

void UIPopover::fields(Fields& f) {
    UIToggleable::fields(f);
    f("_titleTextObject", _titleTextObject)("_bodyTextObject", _bodyTextObject);
}

UIPopover& UIPopover::Builder() {
    // Has to come before the setters, or it would hide what they have shown. A text that is not
    // set afterwards stays hidden.
    _titleTextObject->object().setActive(false);
    _bodyTextObject->object().setActive(false);
    return *this;
}

UIPopover& UIPopover::SetTitle(std::string_view title) {
    _titleTextObject->object().setActive(true);
    _titleTextObject->setText(title);
    return *this;
}

UIPopover& UIPopover::SetBody(std::string_view body) {
    _bodyTextObject->object().setActive(true);
    _bodyTextObject->setText(body);
    return *this;
}

void UIPopoverController::fields(Fields& f) {
    f("_popoverPrefab", _popoverPrefab);
}

Handle<UIPopover> UIPopoverController::Create(Vec2 screenPosition) {
    const auto popover = _popovers.emplace_back(instantiate(_popoverPrefab, &object()));
    popover->setPosition(screenPosition);
    return popover;
}

void UIPopoverController::Clear() {
    // The list is emptied first, and popovers that are already gone are skipped.
    for (const auto& popover : std::exchange(_popovers, {}))
        if (popover) popover->object().destroy();
}

} // namespace ys
