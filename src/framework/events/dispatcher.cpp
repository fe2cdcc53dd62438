/*
 * Stores subscriptions under event name and scene object, and delivers events to everyone, to one
 * object or up the hierarchy. Behaviour and EventBus lead here and do nothing without an instance.
 * Handlers may change the tables while a delivery runs, so deliveries walk copies and hold shared
 * pointers, and removal clears a handler's owner before erasing it. Destroyed listeners are not
 * reported; they are swept out when their event name is next used.
 */
#include "framework/events/dispatcher.h"

#include "engine/content/registry.h"
#include "platform/log.h"

#include <algorithm>

namespace ys {

REGISTER(Dispatcher);

/// The handlers that one key has for one event name. A delivery under way shares it, and so sees removals.
struct Dispatcher::Listener {
    // The scene object that listens. Several of its components can have handlers in this one
    // entry.
    ObjectId key;
    // Set by the first handler; later ones must carry the same type.
    PayloadType payload;
    std::vector<std::shared_ptr<EventHandler>> handlers;

    // An empty handler list counts as idle as well, because none_of is true for it.
    bool idle() const {
        return !key.alive() ||
               std::ranges::none_of(handlers, [](const auto& handler) { return handler->owner.alive(); });
    }

    bool accepts(PayloadType other, std::string_view operation) const {
        if (payload == other) return true;
        Log::info("[Dispatcher::{}] Delegate signatures is not matched with method signature! {}", operation,
                  payload());
        return false;
    }

    void call(SceneObject& sender, EventBase& event) const {
        // A handler may add or remove others, which would invalidate iterators into the member.
        // One added now waits for the next delivery; one removed has lost its owner and is
        // skipped. Liveness is tested before each call because the previous handler may have
        // destroyed the object.
        const auto snapshot = handlers;
        for (const auto& handler : snapshot)
            if (key.alive() && handler->owner.alive()) handler->call(sender, event);
    }
};

// Returns a shared pointer so that an entry in use outlives its removal from the table.
std::shared_ptr<Dispatcher::Listener> Dispatcher::find(std::string_view eventName, ObjectId key) const {
    const auto table = _listeners.find(eventName);
    if (table == _listeners.end()) return nullptr;
    for (const auto& listener : table->second)
        if (listener->key == key) return listener;
    return nullptr;
}

void Dispatcher::add(std::string_view eventName, const Object& listener, EventHandler handler) {
    // Some events are never sent, so their destroyed listeners would pile up from level to level.
    nullcheckOperation(eventName);
    // Looked up only after the sweep: an object whose handlers are all gone gets a new entry, at
    // the end of the order and free to take another payload type.
    auto entry = find(eventName, listener.objectId());
    if (!entry) {
        entry = std::make_shared<Listener>(Listener{listener.objectId(), handler.payload});
        _listeners[std::string(eventName)].push_back(entry);
    }
    if (entry->accepts(handler.payload, "add<TEventData>"))
        entry->handlers.push_back(std::make_shared<EventHandler>(std::move(handler)));
}

// Searches from the back, so of the handlers A, B, A the second A goes. Lambdas have an empty
// method id, which makes the owner's latest lambda the match.
void Dispatcher::remove(std::string_view eventName, const Object& listener, const EventHandler& handler) {
    const auto entry = find(eventName, listener.objectId());
    if (!entry || !entry->accepts(handler.payload, "remove<TEventData>")) return;
    auto& handlers = entry->handlers;
    const auto last = std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& other) {
        return other->owner == handler.owner && other->method == handler.method;
    });
    // The owner is cleared before erasing, which silences this occurrence in a running delivery's
    // snapshot too.
    if (last == handlers.rend()) return;
    (*last)->owner = {};
    // A reverse iterator's base lies one past its element: for a match at index 2, last.base() is
    // index 3 and next(last).base() is index 2.
    handlers.erase(std::next(last).base());
    if (handlers.empty()) nullcheckOperation(eventName);
}

// Covers every event name but one owner, so handlers of other living components on the same object
// stay.
void Dispatcher::removeAll(const Object& listener, ObjectId owner) {
    for (auto& [name, table] : _listeners) {
        const auto entry = std::ranges::find(table, listener.objectId(), &Listener::key);
        if (entry == table.end()) continue;
        for (const auto& handler : (*entry)->handlers)
            if (handler->owner == owner) handler->owner = {};
        // Also takes out handlers whose components were destroyed earlier.
        std::erase_if((*entry)->handlers, [](const auto& handler) { return !handler->owner.alive(); });
        if ((*entry)->handlers.empty()) table.erase(entry);
    }
    // Emptied names go after the loop, since erasing them inside it would invalidate its iterator.
    std::erase_if(_listeners, [](const auto& named) { return named.second.empty(); });
}

void Dispatcher::dispatch(SceneObject& sender, EventBase& event, PayloadType payload, bool localPropagation) {
    if (localPropagation) {
        const auto own = find(event.eventName, sender.objectId());
        if (own && own->accepts(payload, "dispatch")) own->call(sender, event);
        return;
    }
    nullcheckOperation(event.eventName);
    const auto table = _listeners.find(event.eventName);
    if (table == _listeners.end()) return;

    // Walks a copy of the table. An object that first subscribes during the delivery is not
    // reached, but a handler added to an object whose turn is still to come is called.
    for (auto listener : Table(table->second)) {
        const ObjectId key = listener->key;
        if (!key.alive()) continue;
        // An empty entry means that an earlier handler unsubscribed this object. If it has
        // subscribed again since, its new entry takes over; otherwise the warning follows.
        if (listener->handlers.empty()) listener = find(event.eventName, key);
        if (!listener)
            Log::warning("[Dispatcher::dispatch] Dictionary does not contain {}. That means Dictionary is modified in "
                         "runtime!",
                         fmt::format("object {} ({})", key.slot, event.eventName));
        else if (listener->accepts(payload, "dispatch"))
            listener->call(sender, event);
    }
}

// A payload mismatch on the sender itself ends the propagation, while one on an ancestor only
// skips that ancestor.
void Dispatcher::propagate(SceneObject& sender, EventBase& event, PayloadType payload) {
    if (const auto own = find(event.eventName, sender.objectId())) {
        if (!own->accepts(payload, "propagate")) return;
        own->call(sender, event);
    }
    // The sender's own handlers may have destroyed it, so its parent is asked for only if it is
    // alive.
    if (sender.alive()) propagateRecursively(sender, sender.parent(), event, payload);
}

// The sender stays the same at each step and only the listener climbs. The parent is read after
// the call, so a handler that moves the object changes the route.
void Dispatcher::propagateRecursively(SceneObject& sender, SceneObject* listener, EventBase& event,
                                      PayloadType payload) {
    if (!listener || event.stopPropagate) return;
    const auto entry = find(event.eventName, listener->objectId());
    if (entry && entry->payload == payload) entry->call(sender, event);
    if (listener->alive()) propagateRecursively(sender, listener->parent(), event, payload);
}

void Dispatcher::nullcheckOperation(std::string_view eventName) {
    const auto table = _listeners.find(eventName);
    if (table == _listeners.end()) return;
    std::erase_if(table->second, [](const auto& listener) { return listener->idle(); });
    if (table->second.empty()) _listeners.erase(table);
}

// Counts objects, not handlers: one object with three handlers counts as 1. Those destroyed since
// the last sweep are included.
int Dispatcher::listenerCount(std::string_view eventName) const {
    const auto table = _listeners.find(eventName);
    return table == _listeners.end() ? 0 : int(table->second.size());
}

void EventBus::addHandler(std::string_view eventName, const Object& listener, EventHandler handler) {
    // Without a bus the subscription is dropped, not kept for later.
    if (const auto bus = Dispatcher::instance()) bus->add(eventName, listener, std::move(handler));
}

void EventBus::removeHandler(std::string_view eventName, const Object& listener, const EventHandler& handler) {
    if (const auto bus = Dispatcher::instance()) bus->remove(eventName, listener, handler);
}

void EventBus::deliver(const Component* sender, EventBase& event, PayloadType payload, Delivery delivery) {
    const auto bus = Dispatcher::instance();
    if (!bus) return;
    // Tested before sender->object() is used; such a call only sweeps the name.
    if (!sender || !sender->alive())
        bus->nullcheckOperation(event.eventName);
    else if (delivery == Delivery::Upwards)
        bus->propagate(sender->object(), event, payload);
    else
        bus->dispatch(sender->object(), event, payload, delivery == Delivery::Local);
}

void Behaviour::removeAllListeners() {
    if (const auto bus = Dispatcher::instance()) bus->removeAll(object(), objectId());
}

} // namespace ys
