/*
 * Keeps the enabled main cameras in the order of their enabling and converts points between the
 * world, the viewport and the screen. The screen methods scale to or from the viewport ones, which
 * hold the actual projection.
 */
#include "engine/render/camera.h"

#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/input/screen.h"

namespace ys {
namespace {

struct MainCameras : System {
    std::vector<Handle<Camera>> enabled;
};

} // namespace

REGISTER(Camera);

Handle<Camera> Camera::main() {
    const auto& cameras = systemOf<MainCameras>().enabled;
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::fields(Fields& f) {
    f("main", _main)("fieldOfView", fieldOfView)("nearClip", nearClip)("farClip", farClip);
    f("orthographic", orthographic)("orthographicSize", orthographicSize);
    f("cullingMask", cullingMask)("background", background);
}

void Camera::onEnable() {
    if (_main) systemOf<MainCameras>().enabled.emplace_back(this);
}

void Camera::onDisable() {
    // Needs no look at _main: a camera that isn't listed removes nothing.
    std::erase_if(systemOf<MainCameras>().enabled, [this](const auto& camera) { return camera.get() == this; });
}

float Camera::screenAspect() {
    return Screen::size().x / Screen::size().y;
}

View Camera::view(float aspect) const {
    return {object().position(),
            object().rotation(),
            {fieldOfView, nearClip, farClip, orthographic, orthographicSize},
            aspect};
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const View seen = view();
    const Vec4 clip = seen.viewProjection * Vec4(world, 1);
    // Dividing by w gives -1 to 1, which is brought to 0 to 1. In perspective, a point level with
    // the eye has a w of 0 and is put at the centre instead.
    return {clip.w == 0 ? Vec2(0.5f) : Vec2(clip) / clip.w * 0.5f + 0.5f, seen.depthOf(world)};
}

Vec3 Camera::viewportToWorldPoint(Vec3 viewport) const {
    // Half the height of what is seen at that depth: about 5.77 for 60 degrees and a z of 10.
    const float halfHeight = orthographic ? orthographicSize : viewport.z * std::tan(glm::radians(fieldOfView) / 2);
    const Vec2 across = (Vec2(viewport) * 2.f - 1.f) * Vec2(screenAspect(), 1) * halfHeight;
    return object().position() + object().rotation() * Vec3(across, viewport.z);
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    return worldToViewportPoint(world) * Vec3(Screen::size(), 1);
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    return viewportToWorldPoint(screen / Vec3(Screen::size(), 1));
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    const Vec3 origin = screenToWorldPoint({screen, nearClip});
    // Two depths under the same screen point give the direction, which works for orthographic
    // views as well.
    return {origin, normalized(screenToWorldPoint({screen, nearClip + 10}) - origin)};
}

} // namespace ys
