#pragma once

#include "engine/core/math.h"

#include <vector>

namespace ys {

class SceneObject;

// Each replaces one coordinate of the world position.
void setX(SceneObject& object, float value);
void setY(SceneObject& object, float value);
void setZ(SceneObject& object, float value);

namespace TrigonometryUtils {
Vec3 randomPosOnSphere(float radius);
Vec3 randomPosInSphere(float radius);
// Two fixed lattices of points spread over a sphere; nothing is random about them.
std::vector<Vec3> randomSphere_FibonacciSphereAlgorithm(int sampleCount, float radius);
std::vector<Vec3> randomSphere_GoldenRatio(int viewDirectionsCount, float radius);
} // namespace TrigonometryUtils

namespace MathExtension {
/// On the endless line through the two points, seen from above, at their mean height.
Vec3 closestPointOnLine(Vec3 pos, Vec3 lineP1, Vec3 lineP2);
float distanceToLine(Vec3 pos, Vec3 lineP1, Vec3 lineP2);
/// The nearest point of the segment.
Vec3 projectPointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);
float distanceToLinePart(Vec3 point, Vec3 lineStart, Vec3 lineEnd);
} // namespace MathExtension

} // namespace ys
