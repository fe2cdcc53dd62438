/*
 * Helpers around what a camera shows: fitting the field of view and an effect quad to the screen,
 * casting rays through screen points, projecting texture coordinates, and comparing or saving
 * pictures. The two components set themselves up when they awake or start, and their public
 * methods repeat that after a change of the screen's shape. The rest are free functions that keep
 * no state between calls.
 */
#include "framework/util/camera_helpers.h"

#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/mesh.h"
#include "engine/scene/scenes.h"
#include "platform/files.h"

namespace ys {

REGISTER(FOVController);
REGISTER(ScreenEffectScript);

void FOVController::fields(Fields& f) {
    f("fov_IPad", fov_IPad)("fov_1080", fov_1080)("fov_IPhoneX", fov_IPhoneX);
}

void FOVController::updateFov() {
    const float aspect = Camera::screenAspect();
    // 9:19.5 is about 0.46 and takes fov_IPhoneX, 3:4 takes fov_IPad, and 9:16 falls between them
    // to fov_1080.
    currentFOV = aspect <= 9.f / 19 ? fov_IPhoneX : aspect >= 0.75f ? fov_IPad : fov_1080;
    // While a scene wakes, its camera is not enabled yet.
    const auto camera = Camera::main() ? Camera::main() : findObject<Camera>();
    // The scene must hold a camera by now.
    camera->fieldOfView = currentFOV;
}

void ScreenEffectScript::fields(Fields& f) {
    f("_screenEffectCamera", _screenEffectCamera)("_quadTransform", _quadTransform);
}

void ScreenEffectScript::RecalculateSize() {
    // orthographicSize is half the view's height: a size of 5 at an aspect of 0.5 scales the quad
    // to 5 by 10.
    const float height = 2 * _screenEffectCamera->orthographicSize;
    _quadTransform->setLocalScale({height * Camera::screenAspect(), height, 1});
}

Vec3 PhysicsHelper::raycastPlane(const Plane& plane, std::optional<Vec2> mousePosition) {
    const Ray ray = Camera::main()->screenPointToRay(mousePosition.value_or(Input::mousePosition()));
    const float approach = glm::dot(ray.direction, plane.normal);
    // A ray along the plane never meets it, and the division below would be by almost zero.
    if (approximately(approach, 0)) return ray.origin;
    // From a height of 10 straight down to a plane through the origin, -10 / -1 gives a distance
    // of 10. A negative distance is a point behind the ray's origin.
    return ray.origin + ray.direction * (glm::dot(plane.point - ray.origin, plane.normal) / approach);
}

std::optional<RaycastHit> PhysicsHelper::raycast(LayerMask layerMask) {
    return Physics::raycast(Camera::main()->screenPointToRay(Input::mousePosition()), 1000, layerMask);
}

Vec2 MeshHelper::projectUV(const SceneObject& transform, const Bounds& bounds, Vec3 position) {
    // The position is compared in world space, so `bounds` must be in world space too. With x from
    // 2 to 6, a world x of 3 gives 0.25.
    const Vec3 world = transform.toWorld(position);
    return {inverseLerp(bounds.min.x, bounds.max.x, world.x), inverseLerp(bounds.min.z, bounds.max.z, world.z)};
}

Mesh MeshHelper::projectUVS(Mesh mesh, const SceneObject& transform, const Bounds& bounds) {
    // `mesh` is the function's own copy; the caller gets the changed one back.
    for (Vertex& vertex : mesh.vertices) vertex.uv = projectUV(transform, bounds, vertex.position);
    return mesh;
}

Routine RenderTextureHelper::getMatchRatio(SpritePixels picture, float testOffset, Color testColor,
                                           int testPixelInterval, std::function<void(float)> callback) {
    const Vec2 size{picture.width, picture.height};
    // An offset of 0.25 on a width of 200 tests columns 50 up to, but not including, 150. From 0.5
    // on the range is empty.
    const glm::ivec2 first = size * clamp01(testOffset), end = size * clamp01(1 - testOffset);
    // An interval of zero would never advance the loops.
    const int stride = std::max(testPixelInterval, 1);
    int matches = 0, tested = 0;
    for (int x = first.x; x < end.x; x += stride) {
        // Spreads the work over frames; `picture` is passed by value, so the pixels last as long
        // as the routine.
        co_await endOfFrame();
        for (int y = first.y; y < end.y; y += stride, ++tested) {
            // Rows are counted from the other end of the buffer: in a picture 4 high, y = 0 reads
            // stored row 3. Each pixel takes four bytes.
            const auto* pixel = &picture.rgba[(std::size_t(picture.height - 1 - y) * picture.width + x) * 4];
            const Vec3 error =
                glm::abs(Vec3(pixel[0], pixel[1], pixel[2]) / 255.f - Vec3(testColor.r, testColor.g, testColor.b));
            // The three channel differences are summed and alpha is ignored. One step of a channel
            // is about 0.0039, so two steps in all still match and three do not.
            matches += error.x + error.y + error.z < 0.01f;
        }
    }
    // An empty grid reports 0 instead of dividing by zero.
    callback(tested ? float(matches) / float(tested) : 0);
}

SpritePixels Utils::getScreenshot(const Camera& camera) {
    return captureCamera(camera, Screen::viewport().width, Screen::viewport().height);
}

std::string Utils::OurTempSquareImageLocation() {
    return Files::dataFolder() / "p.png";
}

void Utils::makeSquarePngFromOurVirtualThingy(const Camera& camera) {
    // The capture is 512 by 512 whatever the screen's shape, and each call replaces the picture
    // before it.
    Files::replace(OurTempSquareImageLocation(), encodePng(captureCamera(camera, 512, 512)));
}

} // namespace ys
