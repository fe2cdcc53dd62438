/*
 * Reports the time left until a fixed end, second by second, until it runs out or stop is called.
 */
#include "progress/time/count_down.h"

#include "progress/time/server_time.h"

namespace ys {

CountDown::CountDown(DateTime end, Component& behaviour, ICountDownListener* listener)
    : _liveEventListener(listener), _endTimestamp(end.ticks) {
    _timeRoutine = behaviour.start(tick());
}

Routine CountDown::tick() {
    while (_endTimestamp >= ServerTime::Ticks()) {
        const TimeSpan left{_endTimestamp - ServerTime::Ticks()};
        if (_liveEventListener)
            _liveEventListener->onCountdownTick(left.format(left.days() == 0 ? R"(hh\:mm\:ss)" : R"(d\g\ hh\s)"));
        co_await seconds(1);
    }
    stop();
}

void CountDown::stop() {
    // The flag is set before the listener hears of the end, so a stop called from onCountdownEnd
    // does nothing.
    if (std::exchange(_isStopped, true)) return;
    _timeRoutine.stop();
    if (_liveEventListener) _liveEventListener->onCountdownEnd();
}

} // namespace ys
