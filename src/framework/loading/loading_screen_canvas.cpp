/*
 * Runs a bar on a timer: the routine sums noisy steps, maps the sum through a curve onto the bar
 * and its label, then fills both, waits briefly and hides the container.
 */
#include "framework/loading/loading_screen_canvas.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/core/noise.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "framework/util/custom_random.h"

namespace ys {

REGISTER(LoadingScreenCanvas);

void LoadingScreenCanvas::fields(Fields& f) {
    f("_innerBar", _innerBar)("_progressText", _progressText)("_animationCurve", _animationCurve);
    f("_loadingDuration", _loadingDuration)("_completePercentageDelay", _completePercentageDelay);
    f("_container", _container);
}

Routine LoadingScreenCanvas::run() {
    const float duration = randomBetweenXY(_loadingDuration);
    float noisyProgress = 0;
    for (float elapsed = Time::delta(); elapsed < duration; elapsed += Time::delta()) {
        // The noise scales each step, so the sum need not arrive at 1 when the time is up; show(1)
        // after the loop closes the gap.
        noisyProgress += Time::delta() * perlinNoise(Time::now(), Time::now()) / duration;
        show(_animationCurve.evaluate(noisyProgress));
        co_await nextFrame();
    }
    show(1);
    co_await realSeconds(_completePercentageDelay);
    _container->setActive(false);
}

void LoadingScreenCanvas::show(float progress) {
    _innerBar->setFillAmount(progress);
    // The sign stands before the number: 0.5 is shown as "%50".
    _progressText->setText(formatText("%{0}", toInt(progress * 100)));
}

} // namespace ys
