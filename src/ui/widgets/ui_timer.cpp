/*
 * Shows the time left until a finish time, as text and as a shrinking fill. Each pass reads the
 * clock afresh instead of adding up its waits, so delays don't accumulate.
 */
#include "ui/widgets/ui_timer.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "platform/device_clock.h"

namespace ys {

REGISTER(UITimer);

void UITimer::fields(Fields& f) {
    f("_fillImage", _fillImage)("_timerTextObject", _timerTextObject);
}

void UITimer::Initialize(DateTime startTime, DateTime finishTime, Action onFinish) {
    // Otherwise an earlier countdown would go on writing to the same label.
    stopAllRoutines();
    start(countDown(startTime, finishTime, std::move(onFinish)));
}

Routine UITimer::countDown(DateTime startTime, DateTime finishTime, Action onFinish) {
    // A finish before the start counts as an empty span, which also keeps the clamp's bounds in
    // order.
    const TimeSpan span = std::max(finishTime - startTime, TimeSpan{});
    const double length = span.totalSeconds();
    TimeSpan left;
    do {
        // A clock moved back before the start would leave more than the whole span.
        left = std::clamp(finishTime - DeviceClock::now(), TimeSpan{}, span);
        // Minutes aren't split into hours: 90 minutes read "90:00".
        if (_timerTextObject)
            _timerTextObject->setText(
                formatText("{0:00}:{1:00}", left.ticks / TimeSpan::TicksPerMinute, left.seconds()));
        if (_fillImage) _fillImage->setFillAmount(length > 0 ? float(left.totalSeconds() / length) : 0);
        // Zero gets this wait too, so "00:00" stays visible before onFinish runs.
        co_await seconds(0.95f);
    } while (left.ticks > 0);
    if (onFinish) onFinish();
    // Comes last because onDisable() stops all routines, this one included.
    object().setActive(false);
}

} // namespace ys
