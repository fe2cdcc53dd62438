/*
 * Plays a tutorial as a chain of steps. start() runs the first, and the completion callback of a
 * step leads through nextStep() to the following one, until finish() reports the end to the
 * delegate. Meanwhile the tutorial's name stands in the preferences, which lets a later
 * initialize() notice that it was broken off.
 */
#include "popups/tutorial/tutorial_item_so.h"

#include "engine/content/fields.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "popups/tutorial/tutorial_so.h"
#include "popups/tutorial/tutorial_step_so.h"
#include "services/analytics/analytics_manager.h"

namespace ys {

REGISTER(TutorialItemSO);

void TutorialItemSO::fields(Fields& f) {
    f("isCompleted", isCompleted)("dependentTutorial", dependentTutorial)("steps", steps);
}

// Without a saved record the tutorial counts as not completed, whatever the asset's own flag said.
void TutorialItemSO::initialize(TutorialDelegate& delegate, CTutorialUI& ui, const TutorialData* data) {
    _delegate = delegate;
    _tutorialUI = ui;
    isCompleted = data && data->isCompleted;
    _state = isCompleted ? TutorialState::Completed : TutorialState::Available;
    // A name still stored here means that this tutorial was started but never reached finish().
    // Deleting the key makes sure that the interruption is reported once.
    if (Preferences::getString(KEY_TUTORIAL_NAME) != assetName()) return;
    report("tutorial_uncompleted");
    Preferences::deleteKey(KEY_TUTORIAL_NAME);
}

void TutorialItemSO::start() {
    report("tutorial_start");
    Preferences::setString(KEY_TUTORIAL_NAME, assetName());
    _stepIndex = 0;
    // at() throws for a tutorial without steps.
    executeStep(*steps.at(0));
}

void TutorialItemSO::executeStep(TutorialItemStepSO& step) {
    // Logs before it acts, because the completion action may run the next step at once, and the
    // log would then show the two in the wrong order.
    const auto logged = [this, name = step.assetName()](std::string_view stage, Action action) -> Action {
        return [=, this] {
            Log::info("[{}::executeStep] '{}' {}", assetName(), name, stage);
            action();
        };
    };
    _delegate->onStep(step);
    step.execute(_delegate->transform(), *_tutorialUI,
                 logged("`inTransition` state", [this] { _state = TutorialState::Transition; }),
                 logged("`onActive` state", [this] { _state = TutorialState::Active; }),
                 logged("`onStepComplete` state", [this] { nextStep(); }),
                 logged("`onCancel` step", [this] { tutorialCancelled(); }));
}

void TutorialItemSO::nextStep() {
    // With three steps the index goes to 1 and 2, which run, and then to 3, which ends the
    // tutorial.
    ++_stepIndex < steps.size() ? executeStep(*steps[_stepIndex]) : tutorialCompleted();
}

// Completed and cancelled tutorials end in the same state. The delegate comes last because its
// continuation could start another tutorial, whose freshly stored name the deletion would wipe
// out.
void TutorialItemSO::finish(std::string_view eventName, std::string_view outcome) {
    report(eventName);
    Preferences::deleteKey(KEY_TUTORIAL_NAME);
    _state = TutorialState::Completed;
    _tutorialUI->setTransitionState(false);
    Log::info("[{}::tutorialCompleted] Tutorial {}!", assetName(), outcome);
    _delegate->onComplete(*this);
}

void TutorialItemSO::report(std::string_view eventName) const {
    AnalyticsManager::eventWithParams(eventName, {{"name", assetName()}});
}

} // namespace ys
