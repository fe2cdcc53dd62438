#pragma once

#include "engine/core/signal.h"
#include "framework/events/event.h"

namespace ys {

class Component;
class SceneObject;

/// Stands for a payload type, also one that is only declared. Calling it gives the type's text.
using PayloadType = const char* (*)();

template <class T>
const char* payloadType() {
    return __PRETTY_FUNCTION__;
}

/// A handler with its payload type erased. Two are the same when they call one method on one owner.
struct EventHandler {
    PayloadType payload = nullptr;
    ObjectId owner;
    MethodId method;
    std::function<void(SceneObject& sender, EventBase& event)> call;
};

/// The way to the Dispatcher for code that is no Behaviour. Everything here does nothing while there is no bus.
namespace EventBus {

enum class Delivery { Global, Local, Upwards };

void addHandler(std::string_view eventName, const Object& listener, EventHandler handler);
void removeHandler(std::string_view eventName, const Object& listener, const EventHandler& handler);
/// A missing or destroyed sender delivers nothing.
void deliver(const Component* sender, EventBase& event, PayloadType payload, Delivery delivery);

/// Wraps a callable that takes nothing, the payload, or the sender and the event, after the `bound` arguments.
template <class T, class Callback, class... Bound>
EventHandler makeHandler(const Object& owner, MethodId method, Callback callback, Bound... bound) {
    return {payloadType<T>, owner.objectId(), method,
            [=]([[maybe_unused]] SceneObject& sender, [[maybe_unused]] EventBase& event) {
                if constexpr (std::is_invocable_v<Callback, Bound...>)
                    std::invoke(callback, bound...);
                else if constexpr (std::is_invocable_v<Callback, Bound..., SceneObject&, Event<T>&>)
                    std::invoke(callback, bound..., sender, static_cast<Event<T>&>(event));
                else
                    std::invoke(callback, bound..., static_cast<Event<T>&>(event).data);
            }};
}

/// Listens until `listener` is destroyed or remove() is called.
template <class T, class Callback>
void add(EventName<T> event, const Object& listener, Callback callback) {
    addHandler(event.name, listener, makeHandler<T>(listener, {}, std::move(callback)));
}

/// Takes out the callback that `listener` added last.
template <class T>
void remove(EventName<T> event, const Object& listener) {
    removeHandler(event.name, listener, {payloadType<T>, listener.objectId()});
}

template <class T>
void send(const Component* sender, EventName<T> name, const T& data, Delivery delivery) {
    Event<T> event{{name.name}, data};
    deliver(sender, event, payloadType<T>, delivery);
}

/// To every listener, on behalf of `sender`. The payload is a copy, so a handler cannot change it for the next.
template <class T>
void dispatch(const Component* sender, EventName<T> event, std::type_identity_t<T> data) {
    send(sender, event, data, Delivery::Global);
}
inline void dispatch(const Component* sender, EventName<> event) {
    send(sender, event, {}, Delivery::Global);
}

} // namespace EventBus
} // namespace ys
