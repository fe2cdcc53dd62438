/*
 * Shows and hides the overlay of a scene change and moves its bar. While _showLoadingBar is set,
 * onUpdate adds small random steps and onSceneLoadingProgress lifts the bar to the reported
 * progress if that is higher; both work on the ratio in _fakeLoading. The flag is set once the
 * transition in has covered the screen, and cleared as the transition out starts, which freezes
 * the bar.
 */
#include "framework/loading/transition_agent.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"

namespace ys {

REGISTER(TransitionAgent);

void TransitionAgent::fields(Fields& f) {
    f("_container", _container)("_loadingBar", _loadingBar)("_progressText", _progressText);
}

void TransitionAgent::transitionIn(std::shared_ptr<SceneTransition> transition, Action onTransitionComplete) {
    // The reset comes before the container is shown, so the full bar of the last load does not
    // appear.
    _fakeLoading = {.lastTime = Time::now()};
    show(0);
    _container->setActive(true);
    const auto covered = [this, withBar = transition->showLoadingBar(), wait = transition->waitForSecAfterTransitionIn,
                          onTransitionComplete] {
        _showLoadingBar = withBar;
        if (wait > 0)
            delayedCall(*this, wait, onTransitionComplete).scaled();
        else
            onTransitionComplete();
    };
    transition->onTransitionIn(*_container, guarded(this, covered));
}

void TransitionAgent::transitionOut(std::shared_ptr<SceneTransition> transition, Action onTransitionComplete) {
    _showLoadingBar = false;
    const auto uncovered = [this, onTransitionComplete] {
        _container->setActive(false);
        onTransitionComplete();
    };
    transition->onTransitionOut(*_container, guarded(this, uncovered));
}

void TransitionAgent::onSceneLoadingProgress(float progress) {
    // The last stretch counts as done: a report of 0.96 fills the bar.
    if (progress >= 0.95f) progress = 1;
    if (!_showLoadingBar || progress <= _fakeLoading._currentRatio) return;
    _fakeLoading._currentRatio = progress;
    show(progress);
}

void TransitionAgent::onUpdate() {
    auto& [ratio, lastTime, waitForSec] = _fakeLoading;
    if (!_showLoadingBar || Time::now() < lastTime + waitForSec) return;
    ratio += Random::range(0.01f, ratio <= FakeLoading::HALF_RATIO ? 0.04f : 0.02f);
    // The ratio itself is not limited and can pass 1; only the shown value is. Taking the larger
    // of ratio and fill keeps the bar from moving back.
    show(clamp01(std::max(ratio, _loadingBar->fillAmount())));

    lastTime = Time::now();
    // At 0.4 the bar steps at every update; at 0.6 it pauses for up to 0.6 seconds between steps,
    // and beyond 0.75 for about a tenth of a second.
    if (ratio <= FakeLoading::HALF_RATIO)
        waitForSec = 0;
    else
        waitForSec = ratio <= 0.75f ? Random::range(0.01f, 0.6f) : Random::range(0.075f, 0.125f);
}

void TransitionAgent::show(float ratio) {
    _loadingBar->setFillAmount(ratio);
    _progressText->setText("%" + std::to_string(toInt(ratio * 100)));
}

} // namespace ys
