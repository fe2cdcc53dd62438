/*
 * Turns interface elements and objects of the world into named rectangles in screen units, so that
 * tests can tell whether they cover each other. Labels and buttons bring their rectangles from the
 * interface query; for things in the world, the corners are projected through the main camera and
 * enclosed in an upright rectangle. overlapsBetween() then compares two such lists, whichever way
 * they were made.
 */
#include "support/screen_layout.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/interface_query.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"

#include <fmt/format.h>

namespace ys {

std::vector<ScreenBox> boxesOnScreen(std::string_view path) {
    const InterfaceView view = queryInterface();
    std::vector<ScreenBox> boxes;
    // The path matches anywhere inside an object's path, and an empty one matches everything. A
    // label's name also carries its text, which tells it from a button with the same path.
    for (const auto& label : view.texts)
        if (const std::string where = label.object->path(); where.find(path) != std::string::npos)
            boxes.push_back({where + " \"" + label.text + "\"", label.rect});
    for (const auto& button : view.buttons)
        if (const std::string where = button.object->path(); where.find(path) != std::string::npos)
            boxes.push_back({where, button.rect});
    return boxes;
}

namespace {

/// The box on screen that holds these points of the world, as the main camera shows them.
Rect screenRectAround(std::initializer_list<Vec3> corners) {
    const Camera& camera = *Camera::main();
    // The limits start inside out, so the first corner replaces both: a first point of (100, 200)
    // becomes low and high at once.
    Vec2 low(1e9f), high(-1e9f);
    for (const Vec3& corner : corners) {
        // The conversion to Vec2 drops the depth, so the corners should lie in front of the
        // camera.
        const Vec2 point(camera.worldToScreenPoint(corner));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return rectBetween(low, high);
}

} // namespace

ScreenBox boxOnScreen(const Text& worldText) {
    // The rectangle is in the text's own space. All four corners are converted because the text
    // may be turned, and two opposite ones would then not span its box.
    const Rect local = worldText.textRect();
    const auto world = [&](float x, float y) { return worldText.object().toWorld(Vec3(x, y, 0)); };
    return {worldText.object().path() + " \"" + worldText.plainText() + "\"",
            screenRectAround({world(local.x, local.y), world(local.max().x, local.y), world(local.x, local.max().y),
                              world(local.max().x, local.max().y)})};
}

ScreenBox boxOnScreen(std::string name, const Bounds& world) {
    // Each corner takes the lower or upper bound on each axis, eight in all; depending on the
    // view, any of them can be the outermost on screen.
    const Vec3 a = world.min, b = world.max;
    return {std::move(name), screenRectAround({a,
                                               {b.x, a.y, a.z},
                                               {a.x, b.y, a.z},
                                               {a.x, a.y, b.z},
                                               {b.x, b.y, a.z},
                                               {b.x, a.y, b.z},
                                               {a.x, b.y, b.z},
                                               b})};
}

std::vector<ScreenBox> worldTextsOnScreen() {
    const Rect screen{0, 0, float(Screen::width()), float(Screen::height())};
    std::vector<ScreenBox> boxes;
    for (const auto& text : findObjects<Text>()) {
        // A text without a canvas counts as standing in the world, and so does one below a
        // world-space canvas.
        const auto canvas = text->object().getComponentInParent<Canvas>();
        if (text->plainText().empty() || (canvas && !canvas->isWorldSpace())) continue;
        // The z of a screen point is its depth; at zero or less the text is level with the camera
        // or behind it, where its projection means nothing.
        if (Camera::main()->worldToScreenPoint(text->object().position()).z <= 0) continue;
        if (ScreenBox box = boxOnScreen(*text); overlaps(box.rect, screen)) boxes.push_back(std::move(box));
    }
    return boxes;
}

std::vector<std::string> overlapsBetween(const std::vector<ScreenBox>& some, const std::vector<ScreenBox>& others) {
    std::vector<std::string> found;
    const auto show = [](const Rect& r) {
        return fmt::format("[{:.0f} {:.0f} {:.0f}x{:.0f}]", r.x, r.y, r.width, r.height);
    };
    // The two lists should not share a box, since it would be reported as meeting itself.
    for (const ScreenBox& one : some)
        for (const ScreenBox& other : others)
            if (overlaps(one.rect, other.rect))
                found.push_back(one.name + " " + show(one.rect) + " meets " + other.name + " " + show(other.rect));
    return found;
}

} // namespace ys
