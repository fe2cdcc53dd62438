/*
 * Keeps track of the one running engine and drives its frames. frame() alternates calls to
 * Lifecycle and RoutineScheduler with the phases, each of which visits the systems in `_systems`.
 * That list fills through systemOf(), which calls adopt() on first use, and the destructor empties
 * it from the back.
 */
#include "engine/core/engine.h"

#include "engine/core/frame_clock.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_list.h"

#include <stdexcept>

namespace ys {
namespace {
Engine* runningEngine = nullptr;
}

Engine::Engine() {
    if (runningEngine) throw std::logic_error("An engine is already running");
    // Set before the first systemOf() call, which reaches the engine through current().
    runningEngine = this;
    FrameClock::current() = {};
    // Made first, so that they are the last to go.
    systemOf<Lifecycle>();
    systemOf<RoutineScheduler>();
    systemOf<SceneList>();
}

Engine::~Engine() {
    quit();
    systemOf<SceneList>().unloadAll();
    systemOf<RoutineScheduler>().clear();
    _posted.clear();
    systemOf<Lifecycle>().freeDestroyed();
    while (!_systems.empty()) {
        // The slot is static and outlives the engine, so it is emptied for the next one to make
        // its own system. The system dies at the end of the pass, already off the list.
        const OwnedSystem last = std::move(_systems.back());
        _systems.pop_back();
        *last.slot = nullptr;
    }
    // Stays set until here, so that systems can still reach the engine while they are destroyed.
    runningEngine = nullptr;
}

Engine& Engine::current() {
    if (!runningEngine) throw std::logic_error("No engine is running");
    return *runningEngine;
}

bool Engine::exists() {
    return runningEngine != nullptr;
}

void Engine::frame(float seconds) {
    auto& lifecycle = systemOf<Lifecycle>();
    auto& routines = systemOf<RoutineScheduler>();

    FrameClock::current().advance(seconds);
    // Taken out as a whole: an action posted from here on waits for the next frame, and the loop
    // below cannot see its list change.
    const auto posted = std::exchange(_posted, {});
    run(Phase::Input);
    for (const Action& action : posted) safely(action);
    lifecycle.startPending();
    run(Phase::Events);
    runPhysicsSteps();

    lifecycle.update();
    routines.resumeForFrame();
    run(Phase::Animation);

    run(Phase::Tweens);
    lifecycle.lateUpdate();
    run(Phase::Cameras);
    run(Phase::Presentation);

    routines.resumeWaitingFor(Wait::Kind::EndOfFrame);
    lifecycle.destroyDue();
    routines.dropEnded();
    lifecycle.freeDestroyed();
}

void Engine::runPhysicsSteps() {
    // The clock decides how many steps fit this frame, possibly none.
    while (FrameClock::current().nextPhysicsStep()) {
        systemOf<Lifecycle>().fixedUpdate();
        run(Phase::Physics);
        systemOf<RoutineScheduler>().resumeWaitingFor(Wait::Kind::PhysicsStep);
    }
}

void Engine::run(Phase phase) {
    // By index: a system may bring another into being.
    for (std::size_t i = 0; i < _systems.size(); ++i) safely([&] { _systems[i].system->run(phase); });
}

void Engine::setFocus(bool focused) {
    if (std::exchange(_focused, focused) != focused) systemOf<Lifecycle>().notifyFocus(focused);
}

void Engine::notifyLowMemory() {
    safely([] { lowMemory()(); });
    systemOf<Lifecycle>().notifyLowMemory();
}

Signal<>& Engine::lowMemory() {
    static Signal<> handlers;
    return handlers;
}

void Engine::quit() {
    // The flag is set before the components hear of it, so a nested quit() does nothing, nor does
    // the destructor's call after an earlier one.
    if (!std::exchange(_quitting, true)) systemOf<Lifecycle>().notifyQuit();
}

void Engine::post(Action action) {
    _posted.push_back(std::move(action));
}

void Engine::adopt(std::unique_ptr<System> system, System** slot) {
    *slot = system.get();
    _systems.push_back({std::move(system), slot});
}

} // namespace ys
