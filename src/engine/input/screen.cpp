/*
 * Fits the fixed-width screen into the window and maps window pixels back to screen units. The
 * window size, picture and height kept here change together in setWindowSize; the other functions
 * just read them.
 */
#include "engine/input/screen.h"

#include <algorithm>

namespace ys {
namespace {

constexpr int minHeight = 1920; // 9:16, which every screen is laid out for
constexpr int maxHeight = 2520; // 9:21

glm::ivec2 window{540, 960};
Viewport picture;
int screenHeight = 1920;

int scaled(int value, int numerator, int denominator) {
    return std::max(1, (value * numerator + denominator / 2) / denominator);
}

} // namespace

int Screen::height() {
    return screenHeight;
}
Screen::Area Screen::safeArea() {
    return {0, 0, size().x, size().y};
}
Viewport Screen::viewport() {
    return picture;
}
glm::ivec2 Screen::windowSize() {
    return window;
}

void Screen::setWindowSize(int pixelWidth, int pixelHeight) {
    window = {std::max(1, pixelWidth), std::max(1, pixelHeight)};
    const int natural = scaled(width(), window.y, window.x);
    screenHeight = std::clamp(natural, minHeight, maxHeight);
    // A 1920x1080 window gives a natural height of 608, under the minimum, so the picture is 608
    // wide and its x becomes 656.
    picture.width = natural < minHeight ? scaled(window.y, width(), minHeight) : window.x;
    picture.height = natural > maxHeight ? scaled(window.x, maxHeight, width()) : window.y;
    picture.x = (window.x - picture.width) / 2;
    picture.y = (window.y - picture.height) / 2;
}

glm::vec2 Screen::fromWindow(glm::vec2 pixel) {
    const glm::vec2 fromBottom{pixel.x, static_cast<float>(window.y) - pixel.y};
    // A point in the bars comes out below 0 or beyond size().
    return (fromBottom - glm::vec2(picture.x, picture.y)) * size() / glm::vec2(picture.width, picture.height);
}

} // namespace ys
