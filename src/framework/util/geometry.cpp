/*
 * Moves objects along single axes, picks or spreads points on a sphere, and measures distances to
 * lines. The random helpers scale a draw on or in the unit sphere, while the two lattices depend
 * on nothing but their count and radius. Each distance function measures to the point that its
 * partner finds: one works on an endless level line, the other on a segment in full 3D.
 */
#include "framework/util/geometry.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

#include <limits>

namespace ys {

namespace {

// The position is read and written back whole, so the other two coordinates keep their values.
void setCoordinate(SceneObject& object, int axis, float value) {
    Vec3 position = object.position();
    position[axis] = value;
    object.setPosition(position);
}

} // namespace

void setX(SceneObject& object, float value) {
    setCoordinate(object, 0, value);
}
void setY(SceneObject& object, float value) {
    setCoordinate(object, 1, value);
}
void setZ(SceneObject& object, float value) {
    setCoordinate(object, 2, value);
}

namespace TrigonometryUtils {

Vec3 randomPosOnSphere(float radius) {
    return Random::onUnitSphere() * radius;
}

Vec3 randomPosInSphere(float radius) {
    return Random::insideUnitSphere() * radius;
}

std::vector<Vec3> randomSphere_FibonacciSphereAlgorithm(int sampleCount, float radius) {
    std::vector<Vec3> points;
    for (int i = 0; i < sampleCount; ++i) {
        // Heights run evenly from pole to pole: five samples give 1, 0.5, 0, -0.5 and -1. The max
        // keeps a single sample from dividing by zero and puts it at the top.
        const float y = 1 - 2.f * float(i) / float(std::max(sampleCount - 1, 1));
        const float ring = std::sqrt(1 - y * y);
        const float angle = float(i) * -1.2789637f;
        points.push_back(Vec3(std::cos(angle) * ring, y, std::sin(angle) * ring) * radius);
    }
    return points;
}

std::vector<Vec3> randomSphere_GoldenRatio(int viewDirectionsCount, float radius) {
    std::vector<Vec3> points;
    for (int i = 0; i < viewDirectionsCount; ++i) {
        // Dividing by the full count leaves out the far pole: four points have cosines 1, 0.5, 0
        // and -0.5. The tilt is measured from the z axis.
        const float tilt = std::acos(1 - 2.f * float(i) / float(viewDirectionsCount));
        const float angle = float(i) * 10.166408f; // pi * (1 + sqrt(5))
        points.push_back(Vec3(std::cos(angle) * std::sin(tilt), std::sin(angle) * std::sin(tilt), std::cos(tilt)) *
                         radius);
    }
    return points;
}

} // namespace TrigonometryUtils

namespace MathExtension {

Vec3 closestPointOnLine(Vec3 pos, Vec3 lineP1, Vec3 lineP2) {
    const Vec3 origin{lineP1.x, (lineP1.y + lineP2.y) / 2, lineP1.z};
    const Vec3 along{lineP2.x - lineP1.x, 0, lineP2.z - lineP1.z};
    const float lengthSquared = glm::dot(along, along);
    // Points directly above each other give no direction in the ground plane, and dividing by zero
    // would follow.
    if (lengthSquared < std::numeric_limits<float>::denorm_min()) return origin;
    // The factor is not clamped, so the result may lie beyond either point. For (0,0,0), (10,4,0)
    // and pos (3,9,5) it is 30/100, which gives (3,2,0).
    return origin + along * (glm::dot(pos - origin, along) / lengthSquared);
}

float distanceToLine(Vec3 pos, Vec3 lineP1, Vec3 lineP2) {
    return glm::distance(pos, closestPointOnLine(pos, lineP1, lineP2));
}

Vec3 projectPointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    Vec3 along = lineEnd - lineStart;
    const float length = glm::length(along);
    if (length > 1e-6f) along /= length;
    // Clamping keeps the result on the segment: on one of length 10, a point 12 along lands on the
    // end. For a segment of almost no length the clamp holds the result at its start.
    return lineStart + along * clamp(glm::dot(point - lineStart, along), 0.f, length);
}

float distanceToLinePart(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    return glm::distance(point, projectPointLine(point, lineStart, lineEnd));
}

} // namespace MathExtension
} // namespace ys
