#pragma once

#include "framework/data/base_data_asset.h"
#include "popups/tutorial/tutorial_ui.h"

namespace ys {

/// One step of a tutorial: a wait behind the blocker, then the overlay until its requirement is met, then another wait.
/// A subclass says what is uncovered. Steps outlive scenes, so whatever they start belongs to transform().
class TutorialItemStepSO : public BaseDataAsset {
public:
    void fields(Fields& f) override;
    void execute(SceneObject& transform, CTutorialUI& ui, Action onTransition, Action onActive, Action onStepComplete,
                 Action onTutorialCancel);
    void stepRequirementCompleted() { deactivate(); }
    void manuallyStepRequiredCompleted() { deactivate(); }
    /// Ends the whole tutorial.
    void cancel();
    void hideUI() { _tutorialUI->hide(); }
    void setTransitionActivated() { _tutorialUI->setTransitionState(true); }
    void setTransitionDeactivated() { _tutorialUI->setTransitionState(false); }
    /// The object of the tutorial's runner.
    SceneObject& transform() const { return *_transform; }

    StepType type = StepType::Informative;
    CTutorialUI::Layout layout = CTutorialUI::Layout::Top;
    TutorialHandAnimation handAnimation = TutorialHandAnimation::TAP;
    std::string title = "TITLE"; // for authors; never shown
    std::string description = "Description";
    float transitionInDuration = 0.5f; // seconds of game time
    float transitionOutDuration = 0.5f;
    Sprite maskSprite;

protected:
    /// Prepares the interface, and calls `onComplete` when the overlay may come.
    virtual void onPreActivationCustomLogic(Action onComplete) { onComplete(); }
    /// The rectangle to uncover.
    virtual RectTransform& onActive();
    virtual void onTransitionIn() {}
    virtual void onTransitionOut() {}
    virtual void onStepCompleted() {}
    virtual void onTutorialCancelled() {}

    void deactivate();
    /// For a step that lacks its target: cancels, then throws.
    [[noreturn]] void fail(const std::string& message);

private:
    void activate();
    void preActivationCustomLogic();
    void showTutorial(RectTransform& target);
    void transition(float duration, Action then);

    Handle<SceneObject> _transform;
    Handle<CTutorialUI> _tutorialUI;
    Action _onTransition, _onActive, _onTutorialStepComplete, _onTutorialCancel;
};

} // namespace ys
