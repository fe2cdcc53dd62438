/*
 * Fills, opens and closes the one details window that the backpack's cards share. A caller starts
 * with Builder(), chains the setters for the parts it wants and ends with Show(); clicks then run
 * the actions stored on the way. Position and opacity are animated by two separate tweens,
 * _tweener and _fade, which Show() and Hide() kill before they start their own. The canvas group's
 * interactable flag also records whether the popup is open or already closing. The slides depend
 * on the resting position that onAwake() reads.
 */
#include "ui/backpack/navigation_item_popup.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "engine/tween/canvas_tweens.h"
#include "framework/audio/audio_player.h"

namespace ys {

REGISTER(NavigationItemPopup);

namespace {
// Longer than the default slide of 0.2 seconds, at whose end Hide() switches the object off, so a
// closed popup can be left with some opacity.
constexpr float fadeSeconds = 0.3f;
}

void NavigationItemPopup::fields(Fields& f) {
    f("_canvasGroup", _canvasGroup)("_windowRectTransform", _windowRectTransform);
    f("_footerGroupObject", _footerGroupObject)("_equipButton", _equipButton)("_levelUpButton", _levelUpButton);
    f("_closeButton", _closeButton)("_statsShower", _statsShower)("_glowObject", _glowObject);
    f("_bigIconImage", _bigIconImage)("_iconImage", _iconImage)("_titleTextObject", _titleTextObject);
    f("_descriptionTextObject", _descriptionTextObject)("_levelBadge", _levelBadge)("_uiParticles", _uiParticles);
    f("_toggleAnimationDuration", _toggleAnimationDuration);
}

// The actions are called through copies, because they rebuild the popup and so replace themselves.
void NavigationItemPopup::onAwake() {
    // Read before the first slide moves the window; later the position may be that of a slide half
    // done.
    _initialWindowPosition = _windowRectTransform->anchoredPosition();
    _closeButton->onClick.add(this, [this] {
        // Hiding comes first so that the action may show the popup again. The other way round, the
        // popup it had just opened would be closed.
        Hide();
        if (const Action action = _customOnClose) action();
    });
    _equipButton->button().onClick.add(this, [this] {
        if (const Action action = _onEquip) action();
    });
    _levelUpButton->onSuccess.add(this, &NavigationItemPopup::onLevelUpPaid);
}

void NavigationItemPopup::onLevelUpPaid(VideoStatus status) {
    const auto action = _onLevelUp;
    // Without an action there is neither sound nor particles.
    if (!action) return;
    action(status);
    // Played after the action, so the effects appear on the popup as the action has rebuilt it.
    for (const auto& particles : _uiParticles) particles->play();
    AudioPlayer::PlaySFX(AudioFX::ButtonUpgraded);
}

// Leaves the window's own visibility, position and opacity alone, so an open popup can be rebuilt
// in place. Must come first in the chain, because it wipes what the setters have done.
NavigationItemPopup& NavigationItemPopup::Builder() {
    _customOnClose = _onEquip = {};
    _onLevelUp = {};
    // These settings stay on the shared button, so the last card's would otherwise be reported for
    // the next one. Tag, cost and maxed state need no reset, as AddLevelUpButton() sets all three.
    SetLevelUpButtonRewardedProperties(RewardedAdCategory::Other, RewardedAdSource::Shop, {});
    SetLevelUpButtonTransactionProperties({});
    _footerGroupObject->setActive(false);
    _glowObject->setActive(false);
    for (Component* part :
         std::initializer_list<Component*>{_equipButton, _levelUpButton, _statsShower, _bigIconImage, _iconImage,
                                           _titleTextObject, _descriptionTextObject, _levelBadge})
        part->object().setActive(false);
    return *this;
}

NavigationItemPopup& NavigationItemPopup::SetIcon(Sprite sprite) {
    showWith(*_iconImage, sprite);
    return *this;
}

NavigationItemPopup& NavigationItemPopup::SetBigIcon(Sprite sprite) {
    // The glow has no setter of its own and accompanies the big icon.
    _glowObject->setActive(true);
    showWith(*_bigIconImage, sprite);
    return *this;
}

NavigationItemPopup& NavigationItemPopup::SetTitle(std::string title) {
    showWith(*_titleTextObject, std::move(title));
    return *this;
}

NavigationItemPopup& NavigationItemPopup::SetDescription(std::string description) {
    showWith(*_descriptionTextObject, std::move(description));
    return *this;
}

NavigationItemPopup& NavigationItemPopup::SetLevel(int level, std::string_view /*customTitle*/) {
    _levelBadge->object().setActive(true);
    _levelBadge->setLevel(level);
    return *this;
}

// Hands the list out through the parameter so that the chain can go on. Builder() only hides the
// list, so the rows of the previous item are still in it and the caller must destroy them.
NavigationItemPopup& NavigationItemPopup::EnableStatsShower(Handle<UIStatsShower>& statsShower) {
    _statsShower->object().setActive(true);
    statsShower = _statsShower;
    return *this;
}

NavigationItemPopup& NavigationItemPopup::AddEquipButton(bool isEquipped, Action onClick) {
    // The footer holds no state of its own: either of the two Add calls switches it on, and
    // without them it stays hidden.
    _footerGroupObject->setActive(true);
    _equipButton->object().setActive(true);
    _onEquip = std::move(onClick);
    _equipButton->setIsEquipped(isEquipped);
    return *this;
}

NavigationItemPopup& NavigationItemPopup::AddLevelUpButton(double cost, std::string dataTag, bool isMaxed,
                                                           std::function<void(VideoStatus)> onPaid) {
    _footerGroupObject->setActive(true);
    _levelUpButton->object().setActive(true);
    _onLevelUp = std::move(onPaid);
    _levelUpButton->setLimitDataTag(std::move(dataTag));
    _levelUpButton->Cost = cost;
    // A maxed button also fails its Validate(), so the maxed state is more than a change of looks.
    _levelUpButton->ToggleMaxed(isMaxed);
    return *this;
}

NavigationItemPopup& NavigationItemPopup::SetLevelUpButtonRewardedProperties(RewardedAdCategory category,
                                                                             RewardedAdSource source,
                                                                             std::string requestReason) {
    _levelUpButton->SetRewardedProperties(category, source, std::move(requestReason));
    return *this;
}

NavigationItemPopup& NavigationItemPopup::SetLevelUpButtonTransactionProperties(std::string source) {
    _levelUpButton->setMoneyTransactionSource(std::move(source));
    return *this;
}

// The action runs from the close button only; a direct call of Hide() does not run it.
NavigationItemPopup& NavigationItemPopup::OnClose(Action onClose) {
    _customOnClose = std::move(onClose);
    return *this;
}

void NavigationItemPopup::Show(bool withAnimation) {
    // A popup that is closed, or closing, has no opacity worth keeping.
    const bool wasOpen = object().activeSelf() && _canvasGroup->interactable;
    object().setActive(true);
    _canvasGroup->interactable = true;
    // Stops a closing slide, whose completion would switch the popup off again.
    _tweener.kill();
    // The window's height depends on the parts now shown, and hiddenPosition() is computed from
    // that height.
    Layout::rebuildNow(_windowRectTransform->object());
    if (withAnimation) {
        slide(hiddenPosition(), _initialWindowPosition);
        _fade.kill();
        _fade = tweenFade(*_canvasGroup, 1, fadeSeconds).from(0.f);
        return;
    }
    _windowRectTransform->setAnchoredPosition(_initialWindowPosition);
    // A fade-in that is still running is left to finish, so a rebuild during the opening causes no
    // flicker.
    if (wasOpen) return;
    // A popup that was closing would go on fading out, and one that was closed may have kept a low
    // opacity.
    _fade.kill();
    _canvasGroup->alpha = 1;
}

void NavigationItemPopup::Hide() {
    // Blocks further clicks at once, and tells a Show() during the slide that the popup is no
    // longer open.
    _canvasGroup->interactable = false;
    _fade.kill();
    _fade = tweenFade(*_canvasGroup, 0, fadeSeconds);
    _tweener.kill();
    // The link ties the tween to the popup, since the callback uses `this`.
    slide(_initialWindowPosition, hiddenPosition()).link(this).onComplete([this] { object().setActive(false); });
}

// Overwrites _tweener without killing it, so callers kill the old tween first. The window starts
// at `from`, wherever it stands at the time.
Tween NavigationItemPopup::slide(Vec2 from, Vec2 to) {
    return _tweener =
               tweenAnchoredPosition(*_windowRectTransform, to, _toggleAnimationDuration).from(from).ease(Ease::Linear);
}

Vec2 NavigationItemPopup::hiddenPosition() const {
    // One window height below the resting place: from (0, 300) with a height of 800 it is (0,
    // -500).
    return _initialWindowPosition - Vec2(0, _windowRectTransform->size().y);
}

RectTransform& NavigationItemPopup::closeButtonRectTranfsform() const {
    return RectTransform::of(_closeButton->object());
}

} // namespace ys
