/*
 * Turns a camera's pose and lens into one matrix and six inward planes, which the visibility tests
 * read as they stand, so a later change to position or lens does not reach them.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace ys {

View::View(Vec3 position, const Quat& rotation, const Lens& lens, float aspect)
    : position(position), right(rotation * Axis::right), up(rotation * Axis::up), forward(rotation * Axis::forward),
      lens(lens), aspect(aspect) {
    const Vec2 half = Vec2(aspect, 1) * lens.orthographicSize;
    const Mat4 projection =
        lens.orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.nearClip, lens.farClip)
                          : glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), aspect, lens.nearClip, lens.farClip);
    viewProjection = projection * glm::inverse(composeMatrix(position, rotation, Vec3(1)));

    const Mat4 rows = glm::transpose(viewProjection);
    for (int side = 0; side < 4; ++side) {
        // Inside means -w <= x <= w, and likewise for y, so row 3 plus or minus row 0 or 1 gives
        // left, right, bottom and top. The division turns results into distances that a radius can
        // be compared with.
        const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 ? -1.f : 1.f);
        planes[side] = plane / glm::length(Vec3(plane));
    }
    planes[4] = Vec4(forward, -glm::dot(forward, position) - lens.nearClip);
    planes[5] = Vec4(-forward, glm::dot(forward, position) + lens.farClip);
}

bool View::sees(Vec3 center, float radius) const {
    for (const Vec4& plane : planes)
        if (!(glm::dot(Vec3(plane), center) + plane.w >= -radius)) return false; // NaN is not seen either
    return true;
}

unsigned View::sidesBeyond(Vec3 point) const {
    unsigned sides = 0;
    // The first plane ends up in bit 5 and the last in bit 0; points that share a set bit lie
    // beyond the same side.
    for (const Vec4& plane : planes) sides = sides << 1 | (glm::dot(Vec3(plane), point) + plane.w < 0);
    return sides;
}

} // namespace ys
