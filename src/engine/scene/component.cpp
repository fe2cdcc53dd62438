/*
 * Passes a component's requests on to Lifecycle and RoutineScheduler; only the enabled flag and
 * the routine epoch change here.
 */
#include "engine/scene/component.h"

#include "engine/routines/routine_scheduler.h"
#include "engine/scene/lifecycle.h"
#include "platform/log.h"

namespace ys {

void Component::setEnabled(bool enabled) {
    _enabled = enabled;
    // Before it is attached only the flag is kept; refreshEnabled reads it when the object takes
    // the component in.
    if (_object) systemOf<Lifecycle>().refreshEnabled(*this);
}

RoutineHandle Component::start(Routine routine) {
    if (alive() && _object->activeInHierarchy())
        return systemOf<RoutineScheduler>().start(std::move(routine), this, this);
    Log::warning("[Component::start] A routine cannot start on the inactive object {}", _object->path());
    return {};
}

void Component::stopAllRoutines() {
    ++_routineEpoch;
}

void Component::destroyComponent(float delay) {
    systemOf<Lifecycle>().destroyLater(*this, delay);
}

void Component::destroyComponentImmediately() {
    systemOf<Lifecycle>().destroyNow(*this);
}

} // namespace ys
