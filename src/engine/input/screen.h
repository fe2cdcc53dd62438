#pragma once

#include <glm/vec2.hpp>

namespace ys {

/// A rectangle of the window in real pixels, from its bottom left corner.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 540;
    int height = 960;
};

/// The screen that game code sees: always 1080 units wide, y up. Its height follows the window's shape between 9:16 and
/// 9:21; beyond that the picture is letterboxed.
class Screen {
public:
    struct Area {
        float x, y, width, height;
    };

    static constexpr int width() { return 1080; }
    static int height();
    static glm::vec2 size() { return {width(), height()}; }
    /// The part that no notch covers: on a desktop, all of it.
    static Area safeArea();

    /// Where the picture is drawn.
    static Viewport viewport();
    /// The whole window in real pixels.
    static glm::ivec2 windowSize();
    static void setWindowSize(int width, int height);
    /// From real pixels counted from the window's top left corner.
    static glm::vec2 fromWindow(glm::vec2 pixel);
};

} // namespace ys
