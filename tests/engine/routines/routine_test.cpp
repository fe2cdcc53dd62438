/*
 * Runs coroutines on a host component and steps the engine by hand, with one shared count showing
 * how far they got. The tests cover which clock a wait follows, what ends a routine or a task, and
 * how waiting routines learn of an end or an error.
 */
#include "engine/core/time.h"
#include "support/engine_fixture.h"

namespace ys {
namespace {

struct Routines : EngineTest {
    Routine countAfter(Wait wait) {
        co_await wait;
        ++count;
    }
    Routine countFrames() {
        for (;; co_await nextFrame()) ++count;
    }
    static Routine failLater() {
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
    // The error from failLater leaves this routine at its last wait, so a count of -1 would mean
    // that it was swallowed.
    Routine nest(RoutineHandle other) {
        co_await countAfter(seconds(0.5f));
        co_await other;
        co_await failLater();
        count = -1;
    }

    Handle<Component> host = SceneObject::create("Host")->addComponent<Component>();
    int count = 0;
};

TEST_F(Routines, WaitOnTheRightClock) {
    host->start(countAfter(seconds(0.5f)));
    // Half a second is 30 steps of 1/60 s, so 29 must not be enough.
    step(29);
    EXPECT_EQ(count, 0);
    step();
    EXPECT_EQ(count, 1);

    Time::setScale(0);
    host->start(countAfter(seconds(0.1f)));
    host->start(countAfter(physicsStep()));
    host->start(countAfter(realSeconds(0.1f)));
    host->start(countAfter(endOfFrame()));
    // With game time at a standstill, the real-time and end-of-frame waits raise the count from 1
    // to 3. That fulfils this one and makes 4, while the first two keep waiting.
    host->start(countAfter(until([&] { return count == 3; })));
    stepSeconds(1);
    EXPECT_EQ(count, 4);
}

TEST_F(Routines, OutliveDisablingButNotDeactivation) {
    const auto routine = host->start(countFrames());
    const auto task = startTask(host, countAfter(seconds(10)));
    host->setEnabled(false);
    step();
    host->object().setActive(false);
    host->object().setActive(true);
    step();
    // One from the start and one from the step while disabled; activating the object again does
    // not revive the routine.
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(routine.running());
    EXPECT_TRUE(task.running());
    host->object().destroyImmediately();
    EXPECT_FALSE(task.running());
}

TEST_F(Routines, AwaitOneAnotherAndPassOnErrors) {
    const auto endless = host->start(countAfter(seconds(100)));
    const auto outer = host->start(nest(endless));
    stepSeconds(1);
    EXPECT_TRUE(outer.running());
    endless.stop();
    step(2);
    EXPECT_FALSE(outer.running());
    EXPECT_EQ(count, 1);
    EXPECT_EQ(log.takeProblems(), "boom\n");
}

} // namespace
} // namespace ys
