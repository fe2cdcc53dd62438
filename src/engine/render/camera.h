#pragma once

#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace ys {

/// Looks along its object's +z. The main camera draws the picture behind the interface; any other one is only seen
/// where a canvas shows it. Screen points are in the 1080-wide screen, y up.
class Camera : public Component {
public:
    /// The main camera that was enabled last; none when there is none.
    static Handle<Camera> main();

    void fields(Fields& f) override;

    /// z is the distance in front of the camera: negative behind it.
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    /// As the screen, but from 0 to 1.
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Ray screenPointToRay(Vec2 screen) const;

    /// The screen's width by its height.
    static float screenAspect();
    View view(float aspect = screenAspect()) const;

    float fieldOfView = 60; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5; // half the height
    LayerMask cullingMask = LayerMask::everything();
    /// Behind what a second camera draws.
    Color background = Color{}.withAlpha(0);

private:
    void onEnable() override;
    void onDisable() override;

    bool _main = true;
};

} // namespace ys
