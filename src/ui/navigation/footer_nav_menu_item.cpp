/*
 * Animates a footer tab between its resting and its selected look. Selecting and deselecting both
 * end in animate, which replaces the last sequence with one that moves and scales the icon while
 * it changes the width. A tap on the selected tab punches the icon instead. The resting position
 * and scale are read once, in onAwake.
 */
#include "ui/navigation/footer_nav_menu_item.h"

#include "engine/canvas/image.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "framework/remote/remote_service.h"

namespace ys {

REGISTER(FooterNavMenuItem);

void FooterNavMenuItem::fields(Fields& f) {
    BaseNavigationMenuItem::fields(f);
    f("_layoutElement", _layoutElement)("_iconImageObject", _iconImageObject)("_titleTextObject", _titleTextObject);
    f("_isLocked", _isLocked)("_animationDuration", _animationDuration)("_additionalItemSize", _additionalItemSize);
    f("_iconScaleFactor", _iconScaleFactor)("_iconOffset", _iconOffset)("_eventName", _eventName);
}

void FooterNavMenuItem::onAwake() {
    BaseNavigationMenuItem::onAwake();
    if (_iconImageObject) {
        _initialIconAnchorPosition = _iconImageObject->rectTransform().anchoredPosition();
        _initialIconScale = _iconImageObject->object().localScale();
    }
    setState(_isLocked ? NavigationMenuState::Locked : NavigationMenuState::Normal);
    // This is the first call to animate, so it must follow the reading of the icon's resting
    // values, or the icon would move to the defaults.
    OnDeselected();
}

std::string FooterNavMenuItem::toolTipMessage() const {
    // The message is a pattern for the level. NavMetaUnlockContent reads the same key with the
    // same 4, so change both together.
    return formatText(BaseNavigationMenuItem::toolTipMessage(),
                      RemoteService::getInt(RemoteKeys::meta_level_first_integer, 4));
}

void FooterNavMenuItem::OnSelected() {
    BaseNavigationMenuItem::OnSelected();
    animate(true);
}

void FooterNavMenuItem::OnDeselected() {
    BaseNavigationMenuItem::OnDeselected();
    animate(false);
}

void FooterNavMenuItem::OnFocus() {
    // A punch returns to the scale that it found, so the icon must be at rest.
    _punchTweener.rewindAndKill();
    _sequence.completeAndKill();
    if (_iconImageObject) _punchTweener = punchScale(_iconImageObject->object(), Vec3(0.5f), 0.25f, 10, 1);
}

void FooterNavMenuItem::animate(bool selected) {
    if (_titleTextObject) _titleTextObject->object().setActive(selected);
    // An unfinished punch is undone first, since the scale tween would otherwise start from the
    // middle of it.
    _punchTweener.rewindAndKill();
    _sequence.completeAndKill();
    _sequence = sequence(this);
    const auto join = [this](const Tween& tween) { _sequence.join(tween.ease(Ease::Linear)); };
    if (_iconImageObject) {
        const Vec2 position = selected ? _iconOffset : _initialIconAnchorPosition;
        // Both looks are worked out from the resting scale, so changes don't add up: with 1 and a
        // factor of 1.2 the icon goes to 1.2 and back to 1.
        const Vec3 scale = _initialIconScale * (selected ? _iconScaleFactor : 1);
        join(tweenAnchoredPosition(_iconImageObject->rectTransform(), position, _animationDuration));
        join(tweenScale(_iconImageObject->object(), scale, _animationDuration));
    }
    join(tweenValue(_layoutElement, _layoutElement->preferredWidth(), selected ? _additionalItemSize : -1,
                    _animationDuration,
                    [element = _layoutElement](float width) { element->setPreferredWidth(width); }));
}

} // namespace ys
