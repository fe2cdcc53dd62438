#pragma once

#include "engine/canvas/pointer.h"
#include "engine/canvas/sprite.h"
#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"

#include <map>

namespace ys {

class Animator;
class Image;
class RectTransform;
class Text;
class UIFeedbackButton;

enum class TutorialHandAnimation { TAP, DOUBLE_TAP };

/// How a step's requirement is met.
enum class StepType {
    Informative,        ///< by the overlay's continue button
    Interactable,       ///< by a tap on the target
    CustomInteractable, ///< the step ends itself
};

/// The hole in the overlay's dark layer.
class TutorialMaskUI : public Component {
public:
    void fields(Fields& f) override;
    Handle<Image> mask() const { return _mask; }
    void setMask(Vec3 position, const Rect& rect, Sprite sprite);

private:
    Handle<Image> _mask;
    Handle<Image> _rim; // a slightly larger copy of the hole's shape
};

/// The hand that shows where to tap.
class TutorialHand : public Component {
public:
    void fields(Fields& f) override;
    /// On the right half of the screen it is mirrored, so that it stays in view.
    void show(Vec3 position);
    void hide();
    TutorialHandAnimation animation() const { return _animation; }
    void setAnimation(TutorialHandAnimation kind);
    Vec3 position() const { return _handRT->position(); }
    void setPosition(Vec3 position) { _handRT->setPosition(position); }

private:
    Handle<SceneObject> _handRT;
    Handle<Animator> _animator;
    TutorialHandAnimation _animation = TutorialHandAnimation::TAP;
};

/// What a tutorial draws over the interface. It takes every touch, and passes on only a tap on the step's target.
class CTutorialUI : public Behaviour, public PointerClickHandler, public DragHandler {
public:
    enum class Layout { Top, Mid, Bottom };

    struct LayoutInfo {
        Layout layout = Layout::Top;
        Handle<SceneObject> layoutGroup;

        void fields(Fields& f);
    };

    void fields(Fields& f) override;
    /// Leaves it hidden and accepting input.
    void initialize();
    /// Ignored while it is shown.
    void show(RectTransform& target, Layout layout, StepType type, const std::string& description, Sprite mask,
              TutorialHandAnimation handAnimation, Action onComplete);
    void hide();
    /// While on, it is hidden and blocks all input.
    void setTransitionState(bool state);

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;
    void onPointerClick(const PointerEvent& event) override;
    void onDrag(const PointerEvent&) override {}
    void complete();
    void setLayout();
    void recalculateMaskArea();
    void followLayoutChange();

    Handle<SceneObject> _background;
    Handle<Text> _description;
    Handle<UIFeedbackButton> _uiFeedbackButton;
    Handle<TutorialMaskUI> _maskUI;
    Handle<TutorialHand> _hand;
    Handle<SceneObject> _content;
    Handle<SceneObject> _transitionStateMask;
    Handle<SceneObject> _activeTextContainer;
    std::vector<LayoutInfo> _layoutInfoList;

    std::map<Layout, LayoutInfo> _cachedLayoutInfo;
    Handle<RectTransform> _rectTransform; // the target
    Layout _layout = Layout::Top;
    StepType _stepType = StepType::Informative;
    Sprite _mask;
    Action _onComplete;
    bool _isShown = false;
    bool _isInteractable = false;
};

} // namespace ys
