#pragma once

#include <optional>

namespace ys {

class Window;

/// What happened to the window itself since the last frame.
struct WindowEvents {
    bool closed = false;
    bool lowMemory = false;
    std::optional<bool> focus;
};

/// Empties the system's event queue: pointers and keys go to `InputFeed`, the size to `Screen`.
WindowEvents pollWindow(const Window& window);

} // namespace ys
