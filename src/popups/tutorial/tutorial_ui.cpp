/*
 * Draws one tutorial step over the interface: a dark layer with a hole at the target, a text, and
 * a hand where a tap is wanted. show() stores the step's data in fields because setLayout(),
 * recalculateMaskArea() and the later followLayoutChange() read it from there. The continue button
 * and a tap on the target both lead to complete(), while a CustomInteractable step reaches it by
 * neither. _isShown makes a repeated show() or hide() do nothing, and _isInteractable, cleared
 * during transitions, blocks both ways to complete().
 */
#include "popups/tutorial/tutorial_ui.h"

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/fields.h"
#include "engine/input/screen.h"
#include "engine/text/text.h"
#include "platform/log.h"
#include "ui/buttons/ui_feedback_button.h"

namespace ys {

REGISTER(TutorialMaskUI);
REGISTER(TutorialHand);
REGISTER(CTutorialUI);

void TutorialMaskUI::fields(Fields& f) {
    f("_mask", _mask)("_rim", _rim);
}

void TutorialMaskUI::setMask(Vec3 position, const Rect& rect, Sprite sprite) {
    RectTransform::of(_mask->object()).setSize(rect.size());
    _mask->object().setPosition(position);
    _mask->setSprite(sprite);
    _rim->setSprite(sprite);
    // A rectangle without width leaves no hole, and the slightly larger rim could still draw an
    // outline around nothing.
    _rim->setEnabled(rect.width > 0);
}

void TutorialHand::fields(Fields& f) {
    f("_handRT", _handRT)("_animator", _animator);
}

void TutorialHand::show(Vec3 position) {
    object().setActive(true);
    setPosition(position);
    _animator->setEnabled(true);
    const Vec3 scale = _handRT->localScale();
    _handRT->setLocalScale({position.x > Screen::width() / 2.f ? -1.f : 1.f, scale.y, scale.z});
}

void TutorialHand::hide() {
    object().setActive(false);
    _animator->setEnabled(false);
}

void TutorialHand::setAnimation(TutorialHandAnimation kind) {
    _animation = kind;
    // An inactive hand only remembers the kind. In CTutorialUI::show() the mask area is therefore
    // worked out first, as that is what activates the hand.
    if (object().activeSelf()) _animator->setTrigger(kind == TutorialHandAnimation::DOUBLE_TAP ? "DoubleTap" : "Tap");
}

void CTutorialUI::LayoutInfo::fields(Fields& f) {
    f("layout", layout)("layoutGroup", layoutGroup);
}

void CTutorialUI::fields(Fields& f) {
    f("_BG", _background)("_description", _description)("_uiFeedbackButton", _uiFeedbackButton)("_maskUI", _maskUI);
    f("_hand", _hand)("_content", _content)("_transitionStateMask", _transitionStateMask);
    f("_activeTextContainer", _activeTextContainer)("_layoutInfoList", _layoutInfoList);
}

void CTutorialUI::onAwake() {
    for (const LayoutInfo& row : _layoutInfoList) _cachedLayoutInfo[row.layout] = row;
    RectTransform::of(object()).onResized.add(this, &CTutorialUI::followLayoutChange);
}

void CTutorialUI::onEnable() {
    _uiFeedbackButton->onClick.add(this, [this] {
        if (_isInteractable) complete();
    });
}

void CTutorialUI::onDisable() {
    _uiFeedbackButton->onClick.removeAll(this);
}

void CTutorialUI::initialize() {
    // hide() returns at once unless this is set, so setting it first forces the hand and the
    // content off whatever state they were authored in.
    _isShown = true;
    hide();
    setTransitionState(false);
}

void CTutorialUI::show(RectTransform& target, Layout layout, StepType type, const std::string& description, Sprite mask,
                       TutorialHandAnimation handAnimation, Action onComplete) {
    if (std::exchange(_isShown, true)) return;
    _rectTransform = target;
    _layout = layout;
    _stepType = type;
    _mask = mask;
    _onComplete = std::move(onComplete);

    _content->setActive(true);
    _description->setText(description);
    setLayout();
    recalculateMaskArea();
    _hand->setAnimation(handAnimation);
    _uiFeedbackButton->object().setActive(type == StepType::Informative);
    addListener(Events::ON_BANNER_LOAD, &CTutorialUI::followLayoutChange);
}

void CTutorialUI::hide() {
    if (!std::exchange(_isShown, false)) return;
    _hand->hide();
    _content->setActive(false);
    removeAllListeners();
}

void CTutorialUI::setTransitionState(bool state) {
    if (state) hide();
    _isInteractable = !state;
    _transitionStateMask->setActive(state);
}

void CTutorialUI::onPointerClick(const PointerEvent& event) {
    if (!_isShown || !_isInteractable || _stepType != StepType::Interactable) return;
    if (!_rectTransform->containsScreenPoint(event.position)) return;
    // The overlay has taken the touch, so the target gets its click by hand, and gets it before
    // complete() can start another step.
    Pointer::click(_rectTransform->object(), event);
    complete();
}

void CTutorialUI::complete() {
    hide();
    // The callback is taken out before it runs, because it may call show() and store a new one.
    // hide() comes first for the same reason: show() is ignored while _isShown is set.
    if (const Action onComplete = std::exchange(_onComplete, {})) onComplete();
}

void CTutorialUI::setLayout() {
    if (const auto row = _cachedLayoutInfo.find(_layout); row != _cachedLayoutInfo.end())
        return _activeTextContainer->setPosition(row->second.layoutGroup->position());

    Log::error("[{}::setLayout] LayoutType: '{}' could not be found on the list!", object().name(), enumName(_layout));
    for (SceneObject* part : {_background.get(), &_description->object()})
        part->setParent(_layoutInfoList.at(0).layoutGroup, false);
}

void CTutorialUI::recalculateMaskArea() {
    const Rect area = _rectTransform->rect();
    // The object's own position need not be the middle: a rectangle from x = 0 to 200 has its
    // centre at 100.
    const Vec3 centre = _rectTransform->object().toWorld(Vec3(area.center(), 0));
    _maskUI->setMask(centre, area, _mask);
    _stepType == StepType::Informative ? _hand->hide() : _hand->show(centre);
}

/// The banner or the window has moved the interface, which takes a moment to settle.
void CTutorialUI::followLayoutChange() {
    delayedCall(this, 0.32f, [this] {
        // The step may have ended during the 0.32 seconds, so this is tested when the call fires
        // and not when it is scheduled.
        if (!_isShown) return;
        setLayout();
        recalculateMaskArea();
    });
}

} // namespace ys
