#pragma once

#include "engine/scene/component.h"
#include "framework/events/event_bus.h"
#include "framework/events/events.h"
#include "framework/events/tags.h"

namespace ys {

/// The base of the game's components: a Component that talks over the event bus, with its scene object as listener key
/// and sender. Delivery is synchronous. The handlers of a destroyed component are never called; those of a disabled one
/// are, until it removes them.
class Behaviour : public Component {
public:
    /// The method takes nothing, the payload, or (SceneObject& sender, Event<T>& event).
    template <class T, class Owner, class Method>
    void addListener(EventName<T> event, Method Owner::*method) {
        EventBus::addHandler(event.name, object(),
                             EventBus::makeHandler<T>(*this, MethodId(method), method, dynamic_cast<Owner*>(this)));
    }
    /// Takes out one occurrence.
    template <class T, class Owner, class Method>
    void removeListener(EventName<T> event, Method Owner::*method) {
        EventBus::removeHandler(event.name, object(), {payloadType<T>, objectId(), MethodId(method)});
    }

    template <class T, class Callback>
    void addListener(EventName<T> event, Callback callback) {
        EventBus::addHandler(event.name, object(), EventBus::makeHandler<T>(*this, {}, std::move(callback)));
    }
    /// Takes out the lambda that this component added last.
    template <class T>
    void removeListener(EventName<T> event) {
        EventBus::removeHandler(event.name, object(), {payloadType<T>, objectId()});
    }
    /// Takes out every handler of this component, for all events: the usual onDisable.
    void removeAllListeners();

    /// To every listener, in the order in which they subscribed.
    template <class T>
    void dispatchEvent(EventName<T> event, std::type_identity_t<T> data) const {
        EventBus::send(this, event, data, EventBus::Delivery::Global);
    }
    void dispatchEvent(EventName<> event) const { dispatchEvent(event, {}); }

    /// Only to the listeners on this scene object.
    template <class T>
    void dispatchLocalEvent(EventName<T> event, std::type_identity_t<T> data) const {
        EventBus::send(this, event, data, EventBus::Delivery::Local);
    }

    /// To the listeners on this scene object and then on each ancestor, until one sets `stopPropagate`.
    template <class T>
    void propagateEvent(EventName<T> event, std::type_identity_t<T> data) const {
        EventBus::send(this, event, data, EventBus::Delivery::Upwards);
    }
};

} // namespace ys
