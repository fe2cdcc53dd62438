#pragma once

#include "engine/canvas/sprite.h"
#include "engine/physics/physics.h"

namespace ys {

class Camera;
struct Mesh;

/// Gives the main camera the field of view that suits the shape of the screen.
class FOVController : public Component {
public:
    void fields(Fields& f) override;
    void updateFov();
    float defaultFOV() const { return fov_1080; }

    // Degrees, vertical.
    float fov_IPad = 55;
    float fov_1080 = 60;
    float fov_IPhoneX = 65;
    float currentFOV = 60;

private:
    void onAwake() override { updateFov(); }
};

/// Sizes a quad to fill the view of an orthographic effect camera.
class ScreenEffectScript : public Component {
public:
    void fields(Fields& f) override;
    void RecalculateSize();

private:
    void onStart() override { RecalculateSize(); }

    Handle<Camera> _screenEffectCamera;
    Handle<SceneObject> _quadTransform;
};

/// Rays from the main camera through a point of the screen; without one, through the pointer.
namespace PhysicsHelper {
struct Plane {
    Vec3 normal = Axis::up;
    Vec3 point;
};
/// Behind the camera when the plane is; the ray's origin when it runs parallel.
Vec3 raycastPlane(const Plane& plane, std::optional<Vec2> mousePosition = {});
std::optional<RaycastHit> raycast(LayerMask layerMask);
} // namespace PhysicsHelper

/// Texture coordinates as seen from above: where a point lies within the x and z of `bounds`.
namespace MeshHelper {
Vec2 projectUV(const SceneObject& transform, const Bounds& bounds, Vec3 position);
Mesh projectUVS(Mesh mesh, const SceneObject& transform, const Bounds& bounds);
} // namespace MeshHelper

namespace RenderTextureHelper {
/// Reports the share of `testColor` on a grid over the picture, inset by `testOffset` of its size. It takes one frame
/// for each column.
Routine getMatchRatio(SpritePixels picture, float testOffset, Color testColor, int testPixelInterval,
                      std::function<void(float)> callback);
} // namespace RenderTextureHelper

// Pictures of what a camera sees. They need a GL context.
namespace Utils {
SpritePixels getScreenshot(const Camera& camera);
std::string OurTempSquareImageLocation();
void makeSquarePngFromOurVirtualThingy(const Camera& camera);
} // namespace Utils

} // namespace ys
