/*
 * Spawns components that write their callbacks into one global trace, then compares that text with
 * the exact order expected. Taking the trace also empties it, so a comparison covers what happened
 * since the last taking. Around this, the tests check handles to things that are gone, delayed
 * destruction, scene changes, parenting, signals and searches.
 */
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "support/engine_fixture.h"

namespace ys {
namespace {

std::string trace;

std::string takeTrace() {
    return std::exchange(trace, {});
}

/// Writes its name and each callback into the trace; `act` says what else it does, and when.
struct Tracer : Component {
    void fields(Fields& f) override { f("id", id)("order", order)("act", act); }
    int executionOrder() const override { return order; }
    // Writes before it acts, so a callback that throws or destroys its object still shows up in
    // the trace.
    void note(const std::string& what) {
        trace += id + '.' + what + ' ';
        if (act == "throw in " + what) throw std::runtime_error("boom");
        if (act == "vanish in " + what) object().destroyImmediately();
        if (act == "hide in " + what) object().setActive(false);
        if (act == "spawn in " + what) SceneObject::create("Spawned");
    }
    void onAwake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onFocus(bool focused) override { note(focused ? "focus" : "blur"); }
    void onPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void onQuit() override { note("quit"); }
    void onLowMemory() override { note("low-memory"); }

    std::string id, act;
    int order = 0;
};
REGISTER(Tracer);

struct StepCounter : Component {
    // Adds up the physics steps, so the sum is the game time that physics has seen.
    void onFixedUpdate() override { seconds += Time::delta(); }
    float seconds = 0;
};

struct Lives : EngineTest {
    // The trace is global and may still hold what the end of an earlier test wrote.
    Lives() { trace.clear(); }
};

TEST_F(Lives, ATreeWakesWholeInOrderAndDiesAtTheEndOfTheFrame) {
    const auto top = spawn(R"({"Tracer": {"id": "a"}, "children": [
        {"Tracer": {"id": "b", "order": -1}}, {"active": false, "Tracer": {"id": "never"}}]})");
    // The whole tree wakes before anything is enabled. The child comes first because its order of
    // -1 is below the default 0.
    EXPECT_EQ(takeTrace(), "b.awake a.awake b.enable a.enable ");
    top->destroy();
    // destroy() waits for the end of the frame, so the handle still holds and the step below runs
    // start and update first.
    EXPECT_TRUE(top);
    step();
    EXPECT_EQ(takeTrace(), "b.start a.start b.update a.update b.disable a.disable a.destroy b.destroy ");

    // A new object may take the freed place, and the old handle must not be mistaken for it.
    SceneObject::create("Reuses the slot");
    EXPECT_FALSE(top);
    EXPECT_THROW(top->name(), std::logic_error);
}

TEST_F(Lives, ComponentsMayEndThemselvesInTheirOwnCallbacks) {
    EXPECT_FALSE(spawn(R"({"Tracer": {"id": "a", "act": "vanish in awake"}})"));
    // It was not enabled yet, so there is a destroy without a disable before it.
    EXPECT_EQ(takeTrace(), "a.awake a.destroy ");
    spawn(R"({"Tracer": {"id": "b", "act": "hide in awake"}, "children": [{"Tracer": {"id": "never"}}]})");
    step();
    EXPECT_EQ(takeTrace(), "b.awake ");
}

TEST_F(Lives, AnErrorEndsOnlyItsCallbackAndReEnablingStepsOnce) {
    spawn(R"({"Tracer": {"id": "a", "act": "throw in update"}})");
    const auto other = spawn(R"({"Tracer": {"id": "b"}})");
    step();
    other->setActive(false);
    other->setActive(true);
    // Drops the first step and the switching off and on, so that a second update of `b` in the
    // next step would be seen.
    takeTrace();
    step();
    EXPECT_EQ(takeTrace(), "a.update b.update ");
    // One error for each of the two steps: `a` goes on being updated after it has thrown.
    EXPECT_EQ(log.takeProblems(), "boom\nboom\n");
}

TEST_F(Lives, PhysicsStepsAndDelayedDestructionFollowGameTime) {
    const auto counter = SceneObject::create("Counter")->addComponent<StepCounter>();
    counter->object().destroy(1.5f);
    stepSeconds(1);
    Time::setScale(0);
    stepSeconds(1);
    // One second ran before the scale went to 0, and the second at rest adds nothing. The object's
    // 1.5 s therefore have 0.5 left.
    EXPECT_NEAR(counter->seconds, 1, 1e-4f);
    Time::setScale(1);
    stepSeconds(0.5f);
    EXPECT_FALSE(counter);
}

TEST_F(Lives, ASwappedSceneIsGoneBeforeTheNextWakes) {
    Content::provide("scenes/TestBoot", "{}");
    Content::provide("scenes/TestRun", R"({"children": [
        {"name": "A", "Tracer": {"id": "a", "act": "spawn in awake"}}, {"name": "B", "Tracer": {"id": "b"}},
        {"name": "Keeper"}]})");
    Scenes::load("TestBoot");
    Scenes::load("TestRun");
    const auto keeper = findObjectNamed("Keeper"), spawned = findObjectNamed("Spawned");
    keeper->surviveSceneLoads();
    // Taken after both loads, so that the trace below starts with the swap.
    takeTrace();

    Scenes::unloadAsync("TestRun");
    const auto load = Scenes::loadAsync("TestRun");
    load->completed.add([] { trace += "completed "; });
    step();
    // A single step does it all: the old scene is destroyed before the new one wakes, and
    // `completed` comes after enabling but before the first start.
    EXPECT_EQ(takeTrace(), "a.disable b.disable a.destroy b.destroy a.awake b.awake a.enable b.enable completed "
                           "a.start b.start a.update b.update ");
    EXPECT_EQ(load->progress, 1);
    EXPECT_TRUE(keeper);
    // Made while the old scene woke, it went with that scene; the reload makes another, which this
    // handle does not mean.
    EXPECT_FALSE(spawned);
}

TEST_F(Lives, ReparentingKeepsTheWorldPose) {
    const auto parent = spawn(R"({"position": [1, 2, 3], "rotation": [20, 90, 10], "scale": 2})");
    const auto child = spawn(R"({"position": [5, 0, 0], "rotation": [30, 200, 40]})");
    child->setParent(parent);
    EXPECT_LT(glm::distance(child->position(), Vec3(5, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(child->eulerAngles(), Vec3(30, 200, 40)), 1e-2f);
    // The parent's scale of 2 must be balanced in the child, or it would double in size.
    EXPECT_EQ(child->worldScale(), Vec3(1));
    parent->translate({0, 1, 0});
    EXPECT_NEAR(child->position().y, 1, 1e-4f);
    // The child is already below the parent, so this would close a circle.
    EXPECT_THROW(parent->setParent(child), std::logic_error);
}

TEST_F(Lives, ASignalMayChangeDuringItsOwnCall) {
    const auto a = spawn(R"({"Tracer": {"id": "a"}})")->getComponent<Tracer>();
    const auto b = spawn(R"({"Tracer": {"id": "b"}})")->getComponent<Tracer>();
    Signal<std::string> signal;
    signal.add([&](const std::string& word) {
        // Lets the nested call pass through; without it the listener would call itself without
        // end.
        if (word != "first") return;
        signal.remove(a.get(), &Tracer::note);
        signal.add(b.get(), &Tracer::note);
        signal("inner");
    });
    signal.add(a.get(), &Tracer::note);
    takeTrace();
    signal("first");
    // `a` was removed before its turn and misses `first`. `b` was added during that call, so it
    // hears `inner` but not `first`.
    EXPECT_EQ(takeTrace(), "b.inner ");
    b->destroyComponentImmediately();
    signal("last");
    // The signal lets go of a destroyed listener by itself, so `last` leaves no note.
    EXPECT_EQ(takeTrace(), "b.disable b.destroy ");
}

TEST_F(Lives, ComponentsAreFoundBeforeTheyWakeAndOneGoesAtTheEndOfTheFrame) {
    const auto top = spawn(R"({"active": false, "children": [{"name": "Child", "Tracer": {"id": "a"}}]})");
    const auto child = top->find("Child");
    EXPECT_TRUE(top->getComponentInChildren<Tracer>(Search::All));
    // The parent has no Tracer, so the search must begin with the object itself.
    EXPECT_TRUE(child->getComponentInParent<Tracer>());
    EXPECT_TRUE(findObject<Tracer>(Search::All));
    EXPECT_FALSE(findObject<Tracer>());
    EXPECT_EQ(takeTrace(), "");

    const auto tracer = child->addComponent<Tracer>();
    tracer->id = "b";
    top->setActive(true);
    // Due after 0.5 s: still there at 0.4, gone at 0.6. The object and its first Tracer stay.
    tracer->destroyComponent(0.5f);
    stepSeconds(0.4f);
    EXPECT_TRUE(tracer);
    stepSeconds(0.2f);
    EXPECT_FALSE(tracer);
    EXPECT_TRUE(child->getComponent<Tracer>());
}

TEST_F(Lives, FocusPauseLowMemoryAndQuitReachEveryComponent) {
    spawn(R"({"Tracer": {"id": "a"}, "children": [{"Tracer": {"id": "b"}}]})");
    takeTrace();
    engine.setFocus(false);
    engine.setFocus(true);
    engine.notifyLowMemory();
    engine.quit();
    // Losing focus also pauses and gaining it resumes; each notice reaches both components before
    // the next one begins.
    EXPECT_EQ(takeTrace(), "a.blur b.blur a.pause b.pause a.focus b.focus a.resume b.resume a.low-memory b.low-memory "
                           "a.quit b.quit ");
}

} // namespace
} // namespace ys
