// Components that try the event bus out.

#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"
#include "platform/log.h"

namespace ys {
namespace {
constexpr EventName<Handle<Component>> componentTestEvent{"ComponentTestEvent"};
constexpr EventName<> testEvent{"TestEvent"};
constexpr EventName<float> globalTestEvent{"CUSTOM_DISPATCH_TEST_EVENT"};
constexpr EventName<float> localTestEvent{"CUSTOM_DISPATCH_LOCAL_TEST_EVENT"};
constexpr EventName<float> propagatedTestEvent{"CUSTOM_PROPOGATE_TEST_EVENT"};
} // namespace

/// Hears the local event of a ComponentB on the same object.
class ComponentA : public Behaviour {
public:
    void fields(Fields& f) override { f("ps", ps); }

private:
    void onEnable() override {
        addListener(componentTestEvent, [] { Log::info("ComponentA::onComponentTestAction"); });
    }
    void onDisable() override { removeAllListeners(); }

    Handle<ParticleSystem> ps;
};
REGISTER(ComponentA);

/// Stops listening before it sends, so it must not hear itself.
class ComponentB : public Behaviour {
private:
    void onEnable() override {
        addListener(componentTestEvent, [] { Log::info("ComponentB::onComponentTestAction"); });
        start(leaveThenSend());
    }
    Routine leaveThenSend() {
        co_await seconds(2);
        removeListener(componentTestEvent);
        co_await seconds(2);
        dispatchLocalEvent(componentTestEvent, this);
    }
};
REGISTER(ComponentB);

/// Removes a listener that it never added.
class SingletonClassTestScript : public Behaviour {
private:
    void onDestroy() override { removeListener(testEvent, &SingletonClassTestScript::onTestEvent); }
    void onTestEvent() { Log::info(""); }
};
REGISTER(SingletonClassTestScript);

/// Never removes its listeners, destroys itself, and then sends to them. It passes when nothing is thrown.
class DispatcherNoNeedRemoveListenerTest : public Behaviour {
private:
    void onEnable() override {
        // The handlers outlive the component if the bus is at fault, so they hold nothing of it.
        const auto check = [isDestroyed = isDestroyed, name = object().name()] {
            if (*isDestroyed) throw std::logic_error("This gameobject `" + name + "` is already destroyed!");
        };
        for (const auto event : {globalTestEvent, localTestEvent, propagatedTestEvent}) addListener(event, check);
    }
    void onStart() override {
        delayedCall(this, 0.1f, [this] {
            object().destroy();
            sendAfter(0.3f, globalTestEvent, EventBus::Delivery::Global);
            sendAfter(0.6f, localTestEvent, EventBus::Delivery::Local);
            sendAfter(1, propagatedTestEvent, EventBus::Delivery::Upwards);
        });
    }
    void onDestroy() override { *isDestroyed = true; }
    void sendAfter(float delay, EventName<float> event, EventBus::Delivery delivery) {
        const Handle<Component> sender = this;
        unlinkedDelayedCall(delay, [=] { EventBus::send(sender.get(), event, 0.f, delivery); });
    }

    std::shared_ptr<bool> isDestroyed = std::make_shared<bool>(false);
};
REGISTER(DispatcherNoNeedRemoveListenerTest);

class DispatcherNoNeedRemoveListenerTestScript : public DispatcherNoNeedRemoveListenerTest {};
REGISTER(DispatcherNoNeedRemoveListenerTestScript);

} // namespace ys
