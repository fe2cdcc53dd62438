#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/scene_object.h"

#include <optional>

namespace ys {

class Collider;

/// Whether aiming may choose it: neither money nor something that asked to be passed over.
bool isTargetable(const Collider& collider);

/// Finds the nearest target in a cube ahead, and keeps a crosshair on it.
struct AutoAim {
    /// The level direction from `from` to the target; straight ahead when there is none.
    Vec3 autoAimToTargets(Vec3 from) const;
    void showCrosshair(bool shown) const;

    /// The side of the cube.
    float targetDetectRadius = 0;
    LayerMask targetLayers;
    Vec3 detectionAreaOffset;
    Handle<SceneObject> crosshairUI;

private:
    std::optional<Vec3> nearestTarget(Vec3 from) const;
};

} // namespace ys
