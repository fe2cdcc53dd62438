#pragma once

#include "framework/singletons/singleton.h"

#include <map>

namespace ys {

/// The event bus: for each event name, the listeners in the order in which they subscribed, each with its handlers.
/// Game code reaches it through Behaviour or EventBus. Handlers may send, subscribe and unsubscribe; an error in one
/// ends the delivery and reaches the sender.
class Dispatcher : public SingletonDontDestroy<Dispatcher> {
public:
    void add(std::string_view eventName, const Object& listener, EventHandler handler);
    void remove(std::string_view eventName, const Object& listener, const EventHandler& handler);
    void removeAll(const Object& listener, ObjectId owner);

    void dispatch(SceneObject& sender, EventBase& event, PayloadType payload, bool localPropagation = false);
    void propagate(SceneObject& sender, EventBase& event, PayloadType payload);
    /// Drops the listeners of that name that were destroyed.
    void nullcheckOperation(std::string_view eventName);

    int listenerCount(std::string_view eventName) const;

private:
    struct Listener;
    using Table = std::vector<std::shared_ptr<Listener>>;

    int executionOrder() const override { return BootOrder::Bus; }
    std::shared_ptr<Listener> find(std::string_view eventName, ObjectId key) const;
    void propagateRecursively(SceneObject& sender, SceneObject* listener, EventBase& event, PayloadType payload);

    std::map<std::string, Table, std::less<>> _listeners;
};

} // namespace ys
