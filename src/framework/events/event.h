#pragma once

#include <string_view>

namespace ys {

/// The payload of an event that carries nothing.
struct NoData {};

/// The name of an event, bound to the one type that it carries. The constants are in events.h.
template <class T = NoData>
struct EventName {
    std::string_view name;
};

/// The part of a delivery that the bus itself looks at.
struct EventBase {
    std::string_view eventName;
    /// Set by a handler to keep a propagation from going further up.
    bool stopPropagate = false;
};

/// One delivery. It lasts only for the call of the handler.
template <class T = NoData>
struct Event : EventBase {
    const T& data;
};

} // namespace ys
