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
    for (const auto& label : view.texts)
        if (const std::string where = label.object->path(); where.find(path) != std::string::npos)
            boxes.push_back({where + " \"" + label.text + "\"", label.rect});
    for (const auto& button : view.buttons)
        if (const std::string where = button.object->path(); where.find(path) != std::string::npos)
            boxes.push_back({where, button.rect});
    return boxes;
}

ScreenBox boxOnScreen(const Text& worldText) {
    const Rect local = worldText.textRect();
    const Camera& camera = *Camera::main();
    Vec2 low(1e9f), high(-1e9f);
    for (const Vec2& corner : {local.min(), local.max(), Vec2(local.x, local.max().y), Vec2(local.max().x, local.y)}) {
        const Vec2 point(camera.worldToScreenPoint(worldText.object().toWorld(Vec3(corner, 0))));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {worldText.object().path() + " \"" + worldText.plainText() + "\"", rectBetween(low, high)};
}

std::vector<ScreenBox> worldTextsOnScreen() {
    const Rect screen{0, 0, float(Screen::width()), float(Screen::height())};
    std::vector<ScreenBox> boxes;
    for (const auto& text : findObjects<Text>()) {
        const auto canvas = text->object().getComponentInParent<Canvas>();
        if (text->plainText().empty() || (canvas && !canvas->isWorldSpace())) continue;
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
    for (const ScreenBox& one : some)
        for (const ScreenBox& other : others)
            if (overlaps(one.rect, other.rect))
                found.push_back(one.name + " " + show(one.rect) + " meets " + other.name + " " + show(other.rect));
    return found;
}

} // namespace ys
