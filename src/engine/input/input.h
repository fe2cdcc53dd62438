#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ys {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are in screen units (see `Screen`), y up.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{};
    glm::vec2 deltaPosition{}; // since the last frame

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key {
    // clang-format off
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, Escape, Backspace, Delete, Tab, Home, End,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    // clang-format on
};

/// By its name in the enumeration, in any case; "1", "Left" and "Enter" are understood too.
std::optional<Key> keyFromName(std::string_view name);

/// What the player does in this frame. It stays the same for the whole frame. The left mouse button is finger 0.
class Input {
public:
    /// Fingers are numbered from 0, and this many are followed at once; a finger of another number is ignored.
    static constexpr int fingerCount = 10;

    /// In the order in which they began. A touch is listed from its Began frame to its Ended or Canceled frame.
    static const std::vector<Touch>& touches();
    static int touchCount() { return static_cast<int>(touches().size()); }
    /// Throws std::out_of_range.
    static const Touch& touch(int index) { return touches().at(index); }

    /// Button 0 is the first touch, 1 the right and 2 the middle mouse button. Held includes the frame of the press.
    static bool mouseButton(int button = 0);
    static bool mouseButtonDown(int button = 0);
    static bool mouseButtonUp(int button = 0);
    /// The first touch, or else where the pointer was last seen.
    static glm::vec2 mousePosition();
    /// Notches turned in this frame; away from the player is positive.
    static float wheel();

    static bool key(Key key);
    static bool keyDown(Key key);
    static bool keyUp(Key key);
    /// The UTF-8 text typed in this frame.
    static const std::string& text();
};

/// The side of `Input` that the window and the driver write. What is fed shows in the next frame; a press and its
/// release never share a frame, however quick they were.
class InputFeed {
public:
    /// Whether the finger is down, counting what is still queued: whether a move or an up of it would be seen.
    static bool isDown(int fingerId);
    static void touchDown(int fingerId, glm::vec2 position);
    static void touchMove(int fingerId, glm::vec2 position);
    static void touchUp(int fingerId, glm::vec2 position);
    /// Cancels every touch and releases every key, as when the window loses focus.
    static void cancelAll();
    static void hover(glm::vec2 position);
    /// Buttons 1 and 2.
    static void mouseButton(int button, bool down);
    static void wheel(float notches);
    static void key(Key key, bool down);
    static void text(std::string_view text);

    /// Turns what was fed into the state of the frame that begins.
    static void beginFrame();
    static void reset();
};

} // namespace ys
