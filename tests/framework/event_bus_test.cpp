/*
 * Checks how events travel from a dispatcher to listening components, and how singletons settle
 * which instance counts. Ears write what they hear into one global string, so the order of
 * delivery can be compared as text. Events go to every listener, to one object only, or up the
 * hierarchy from a sender. The singleton tests cover duplicates, quitting and lookups before
 * waking.
 */
#include "engine/content/content.h"
#include "engine/scene/scenes.h"
#include "framework/events/dispatcher.h"
#include "support/engine_fixture.h"

namespace ys {
namespace {

constexpr EventName<int> Ping{"Ping"};
// Shares its text with the event above but carries another type, which is how the mismatch test
// gets two payloads under one name.
constexpr EventName<float> FloatPing{"Ping"};

std::string heard;

class Ear : public Behaviour {
public:
    void onPing(int value) {
        heard += object().name() + std::to_string(value);
        // Runs after the note is written, so the text shows the call even when the action throws
        // or destroys something.
        if (then) then();
    }
    void onAnything() { heard += "*"; }
    void onPassing(SceneObject& sender, Event<int>& event) {
        heard += object().name() + "<" + sender.name() + " ";
        // Assigned on every call, so an ear that does not stop the event sets the flag back to
        // false.
        event.stopPropagate = stops;
    }

    Action then;
    bool stops = false;
};

class EventBusTest : public EngineTest {
protected:
    // The string is global and would otherwise carry over from the test before.
    EventBusTest() { heard.clear(); }

    static Handle<Ear> ear(std::string name, SceneObject* parent = nullptr) {
        return SceneObject::create(std::move(name), parent)->addComponent<Ear>();
    }
    static Handle<Ear> listening(std::string name) {
        const auto created = ear(std::move(name));
        created->addListener(Ping, &Ear::onPing);
        return created;
    }
    std::string ping() {
        heard.clear();
        bus->dispatchEvent(Ping, 1);
        return heard;
    }

    // Created with the fixture, since the ears need a dispatcher to register with.
    Handle<Dispatcher> bus = SceneObject::create("Bus")->addComponent<Dispatcher>();
};

TEST_F(EventBusTest, DeliversByListenerInOrderAndRemovesOneOccurrence) {
    const auto a = listening("a"), b = listening("b");
    a->addListener(Ping, &Ear::onAnything);
    a->addListener(Ping, &Ear::onPing);
    // All handlers of a run before b's, although two of them were added after it. Removing takes
    // away the last matching entry: the first a1 stays in front of the star.
    EXPECT_EQ(ping(), "a1*a1b1");
    a->removeListener(Ping, &Ear::onPing);
    EXPECT_EQ(ping(), "a1*b1");

    heard.clear();
    b->dispatchLocalEvent(Ping, 2);
    EXPECT_EQ(heard, "b2");

    const auto neighbour = a->object().addComponent<Ear>();
    // A second ear on the same object. Its handler was added last but is heard before b, because
    // delivery groups by object, and clearing a's listeners must leave it in place.
    neighbour->addListener(Ping, [](int) { heard += "n"; });
    a->removeAllListeners();
    EXPECT_EQ(ping(), "nb1");
}

TEST_F(EventBusTest, HandlersMayChangeTheListenersOfTheirOwnEvent) {
    const auto a = listening("a"), b = listening("b"), c = listening("c"), late = ear("late");
    a->then = [&] {
        b->removeListener(Ping, &Ear::onPing);
        c->object().destroyImmediately();
        late->addListener(Ping, &Ear::onPing);
    };
    // Changes apply at once to those still waiting: b and c were registered when the delivery
    // began and yet hear nothing. The newcomer has to wait for the next event.
    EXPECT_EQ(ping(), "a1");
    EXPECT_EQ(log.count("Dictionary does not contain"), 1);
    // Cleared because the second ping would otherwise remove and destroy the same ears again.
    a->then = nullptr;
    EXPECT_EQ(ping(), "a1late1");
}

TEST_F(EventBusTest, DestroyedListenersAndSendersAreSilent) {
    const auto gone = listening("gone"), stripped = listening("stripped");
    listening("kept");
    gone->object().destroy();
    stripped->destroyComponent();
    // Both removals are deferred, so a step has to pass before they count.
    step();
    EventBus::dispatch(gone, Ping, 1);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(bus->listenerCount("Ping"), 1);
    EXPECT_EQ(ping(), "kept1");
}

TEST_F(EventBusTest, AnotherPayloadTypeUnderOneNameIsSkipped) {
    const auto a = listening("a"), other = ear("other");
    a->addListener(FloatPing, &Ear::onAnything);
    other->addListener(FloatPing, &Ear::onAnything);
    EXPECT_EQ(ping(), "a1");
    // Of the two mismatched handlers, one is reported on adding and one on dispatch. Neither is
    // called with the wrong type.
    EXPECT_EQ(log.count("[Dispatcher::add<TEventData>] Delegate signatures"), 1);
    EXPECT_EQ(log.count("[Dispatcher::dispatch] Delegate signatures"), 1);
}

TEST_F(EventBusTest, AnErrorEndsTheDeliveryAndReachesTheSender) {
    const auto a = listening("a");
    listening("b");
    a->then = [] { throw std::runtime_error("broken"); };
    EXPECT_THROW(ping(), std::runtime_error);
    // The text survives because it is cleared at the start of a ping only. The second ear was not
    // reached.
    EXPECT_EQ(heard, "a1");
}

TEST_F(EventBusTest, PropagationClimbsUntilItIsStopped) {
    const auto top = ear("top"), middle = ear("middle", &top->object()), deaf = ear("deaf", &middle->object()),
               leaf = ear("leaf", &deaf->object()), stranger = ear("stranger");
    for (const auto& each : {top, middle, leaf, stranger}) each->addListener(Ping, &Ear::onPassing);
    leaf->propagateEvent(Ping, 0);
    // The climb starts at the sender itself and passes over the ear without a listener. Each
    // handler is given the original sender, not the object below it.
    EXPECT_EQ(std::exchange(heard, ""), "leaf<leaf middle<leaf top<leaf ");
    middle->stops = true;
    deaf->propagateEvent(Ping, 0);
    EXPECT_EQ(heard, "middle<deaf ");
    // The stop flag only ends a climb. A plain dispatch still reaches everyone, in the order of
    // registration.
    EXPECT_EQ(ping(), "top<Bus middle<Bus leaf<Bus stranger<Bus ");
}

class Local : public BaseSingleton<Local> {};
class Lasting : public SingletonDontDestroy<Lasting> {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, TheFirstStaysAndADuplicateLosesOnlyItsComponent) {
    EXPECT_FALSE(Local::instance());
    const auto first = SceneObject::create("First")->addComponent<Local>();
    const auto second = SceneObject::create("Second");
    second->addComponent<Local>();
    // The duplicate removes its component with a delay, so it is gone only after a step. Its
    // object stays and can take over once the first is destroyed.
    step();
    EXPECT_EQ(Local::instance(), first);
    EXPECT_FALSE(second->getComponent<Local>());

    first->object().destroyImmediately();
    EXPECT_FALSE(Local::instance());
    second->addComponent<Local>();
    EXPECT_TRUE(Local::instance());

    engine.quit();
    EXPECT_FALSE(Local::instance());
    EXPECT_TRUE(log.contains("already destroyed. Returning null."));
}

TEST_F(SingletonTest, OneThatIsFoundBeforeItWakesStillBecomesPersistent) {
    struct Asker : Component {
        // Added before the singleton, this component wakes first and so finds an instance that has
        // not woken yet.
        void onAwake() override { EXPECT_TRUE(Lasting::instance()); }
    };
    Content::provide("scenes/Level", "{}");
    Scenes::setActive(Scenes::load("Level"));
    const auto holder = SceneObject::create("Holder");
    // Inactive while it is put together, so that nothing wakes until both components are there. A
    // lookup does not find the singleton in this state.
    holder->setActive(false);
    holder->addComponent<Asker>();
    const auto lasting = holder->addComponent<Lasting>();
    EXPECT_FALSE(Lasting::instance());
    const Scene* level = holder->scene();
    holder->setActive(true);
    EXPECT_TRUE(lasting);
    EXPECT_NE(holder->scene(), level); // among the objects that outlast every load
    EXPECT_TRUE(log.contains("SingletonDontDestroy object initialized."));
}

} // namespace
} // namespace ys
