#pragma once

#include "devtools/samples/generator.h"
#include "engine/scene/component.h"
#include "platform/date.h"

#include <list>
#include <variant>
#include <vector>

// Samples of work that is spread over frames.

namespace ys {

namespace AwaitExtensions {
inline Wait GetAwaiter(TimeSpan timeSpan) {
    return realSeconds(float(timeSpan.totalSeconds()));
}
} // namespace AwaitExtensions

/// Waits as a task, which neither the time scale nor a switched-off object holds up.
class AsyncAwait_Instead_Of_Coroutines : public Component {
private:
    void onStart() override;
};

class JuiceBoxTest : public Component {
public:
    struct Props {
        float targetY = -0.5f, springForce = 20, damping = 5;

        void fields(Fields& f);
    };

    void fields(Fields& f) override;
    void playJuiceWobbleEffect();

private:
    Props _props;
    RoutineHandle _coroutine;
};

/// A routine runner made by hand: each routine gets one step a frame.
class CustomCoroutineTest : public Component {
public:
    using Steps = Generator<std::monostate>;

    /// Yields until that much game time has passed.
    struct VelnoWaitForSec {
        float _delay = 0;
        float _elapsedTime = 0;

        Steps steps();
    };

    const Steps& StartCustomCoroutine(Steps routine) { return _enumerators.emplace_back(std::move(routine)); }
    /// Takes it out once the current round of steps is over.
    void StopCustomCoroutine(const Steps& routine) { _removeList.push_back(&routine); }
    /// Goes over the days twice, to show that a sequence can be started again.
    void test() const;

private:
    void onAwake() override;
    void onStart() override;
    void onUpdate() override { coroutineExecutionLoop(); }
    void coroutineExecutionLoop();

    Generator<std::string_view> (*_daysOfWeek)() = nullptr;
    Generator<int> (*_animals)() = nullptr;
    std::list<Steps> _enumerators;         // a routine may start another
    std::vector<const Steps*> _removeList; // to leave the runner after this frame's steps
};

} // namespace ys
