#pragma once

#include "popups/tutorial/tutorial_step_so.h"

namespace ys {

/// Holds the run, with all of the screen uncovered, until the player taps twice.
class DoubleTapOnScreenStep : public TutorialItemStepSO {
public:
    void fields(Fields& f) override;

    float revealAreaRatio = 1;

private:
    void onTransitionIn() override;
    RectTransform& onActive() override;
    void onTutorialCancelled() override { release(); }
    void release();

    Handle<RectTransform> _tempRT;
};

/// Stops the run and the game's clock for a text, with nothing uncovered.
class ShowBasicInformationStep : public TutorialItemStepSO {
    RectTransform& onActive() override;
    // The transition waits on the clock that this step has stopped.
    void onTransitionOut() override { resume(); }
    void onStepCompleted() override { resume(); }
    void onTutorialCancelled() override { resume(); }
    void resume();

    Handle<RectTransform> _tempRT;
    Tween _pendingPause;
};

} // namespace ys
