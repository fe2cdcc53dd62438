#pragma once

#include "engine/core/math.h"

#include <array>

namespace ys {

/// A point of view: all that drawing needs to know of a camera.
struct View {
    struct Lens {
        float fieldOfView = 60; // vertical, degrees
        float nearClip = 0.3f;
        float farClip = 1000;
        bool orthographic = false;
        float orthographicSize = 5; // half the height
    };

    View() = default;
    View(Vec3 position, const Quat& rotation, const Lens& lens, float aspect);

    float depthOf(Vec3 point) const { return glm::dot(point - position, forward); }
    /// Whether any of a sphere is in the picture.
    bool sees(Vec3 center, float radius) const;
    bool sees(const Bounds& bounds) const { return sees(bounds.center(), glm::length(bounds.extents())); }
    /// One bit for each side of the picture beyond which the point lies.
    unsigned sidesBeyond(Vec3 point) const;

    Vec3 position, right, up, forward;
    Lens lens;
    float aspect = 1;
    Mat4 viewProjection;
    std::array<Vec4, 6> planes; // facing inwards
};

} // namespace ys
