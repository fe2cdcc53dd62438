/*
 * Takes a tutorial step through its life: transition in, preparation, uncovering the target,
 * transition out. execute() stores the tutorial's callbacks and starts the step; subclasses join
 * in through hooks, above all onActive(), which supplies the target. deactivate() ends the step
 * and moves the tutorial on, while cancel() ends the tutorial as a whole.
 */
#include "popups/tutorial/tutorial_step_so.h"

#include "engine/content/fields.h"

namespace ys {

REGISTER(TutorialItemStepSO);

void TutorialItemStepSO::fields(Fields& f) {
    f("stepType", type); // in content, "type" is the class
    f("layout", layout)("handAnimation", handAnimation)("title", title)("description", description);
    f("transitionInDuration", transitionInDuration)("transitionOutDuration", transitionOutDuration);
    f("maskSprite", maskSprite);
}

// The callbacks are replaced on every call, so one asset can serve as several steps in turn.
void TutorialItemStepSO::execute(SceneObject& transform, CTutorialUI& ui, Action onTransition, Action onActive,
                                 Action onStepComplete, Action onTutorialCancel) {
    _transform = transform;
    _tutorialUI = ui;
    _onTransition = std::move(onTransition);
    _onActive = std::move(onActive);
    _onTutorialStepComplete = std::move(onStepComplete);
    _onTutorialCancel = std::move(onTutorialCancel);
    activate();
}

void TutorialItemStepSO::activate() {
    setTransitionActivated();
    // Without a duration onTransitionIn() is skipped as well, so a subclass cannot rely on it for
    // setup it must have.
    if (transitionInDuration <= 0) return preActivationCustomLogic();
    onTransitionIn();
    transition(transitionInDuration, [this] { preActivationCustomLogic(); });
}

// Serves both directions. The delay follows the game's clock and would never end at a time scale
// of 0, so a step that stops the clock must restart it in onTransitionOut().
void TutorialItemStepSO::transition(float duration, Action then) {
    _onTransition();
    delayedCall(_transform, duration, std::move(then)).scaled();
}

// Preparation may take time, such as a scroll, so the rest waits in a callback. An override that
// never calls it leaves the step without its overlay.
void TutorialItemStepSO::preActivationCustomLogic() {
    onPreActivationCustomLogic([this] {
        showTutorial(onActive());
        _onActive();
    });
}

// A target is returned by reference, so there is no empty answer to fall back on.
RectTransform& TutorialItemStepSO::onActive() {
    throw std::logic_error("[" + assetName() + "::onActive] this method must be overrided on subcless!");
}

void TutorialItemStepSO::showTutorial(RectTransform& target) {
    _tutorialUI->show(target, layout, type, description, maskSprite, handAnimation,
                      [this] { stepRequirementCompleted(); });
    setTransitionDeactivated();
}

void TutorialItemStepSO::deactivate() {
    hideUI();
    // onStepCompleted() comes before the callback, so this step has cleaned up by the time the
    // next one starts. It runs with or without a transition, unlike onTransitionOut().
    const auto finish = [this] {
        setTransitionDeactivated();
        onStepCompleted();
        // Through a copy: the next step may be this same asset.
        const Action next = _onTutorialStepComplete;
        next();
    };
    if (transitionOutDuration <= 0) return finish();
    setTransitionActivated();
    onTransitionOut();
    transition(transitionOutDuration, finish);
}

// onStepCompleted() is not called on this path, so whatever a step must undo also belongs in
// onTutorialCancelled(). That hook runs before the tutorial is told.
void TutorialItemStepSO::cancel() {
    hideUI();
    setTransitionDeactivated();
    onTutorialCancelled();
    if (_onTutorialCancel) _onTutorialCancel();
}

// Cancels first, so that the tutorial has been closed when the exception leaves. The throw keeps
// onActive() from going on without a target.
void TutorialItemStepSO::fail(const std::string& message) {
    cancel();
    throw std::runtime_error(message);
}

} // namespace ys
