/*
 * Remembers where an object has been and draws it as a ribbon. Each late update ages the points,
 * drops those past their time and, while emitting, puts the newest one at the object. Drawing
 * reads that list, oldest first, and turns each point into two vertices, one on either side of the
 * path.
 */
#include "engine/particles/trail_renderer.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"

namespace ys {

REGISTER(TrailRenderer);

void TrailRenderer::fields(Fields& f) {
    f("emitting", emitting)("time", time)("minVertexDistance", minVertexDistance)("startWidth", startWidth);
    f("endWidth", endWidth)("color", color)("sprite", sprite)("additive", additive);
}

void TrailRenderer::onDisable() {
    Renderer::onDisable();
    clear();
}

void TrailRenderer::onLateUpdate() {
    const float delta = Time::delta();
    for (Point& point : _points) point.age += delta;
    std::erase_if(_points, [&](const Point& point) { return point.age > time; });
    if (!emitting) return;

    // The last point only marks the object until it is far enough from the one before. With a
    // distance of 0.5, a last point 0.3 away is replaced and one 0.6 away stays.
    const size_t count = _points.size();
    if (count >= 2 && glm::distance(_points[count - 2].position, _points[count - 1].position) < minVertexDistance)
        _points.pop_back();
    _points.push_back({object().position(), 0});
}

void TrailRenderer::collect(DrawList& list) {
    if (_points.size() < 2) return;
    const size_t last = _points.size() - 1;
    std::vector<EffectVertex> pairs;
    pairs.reserve(2 * _points.size());
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 position = _points[i].position;
        const float share = inverseLerp(_points.back().age, _points.front().age, _points[i].age);
        // An end has only one neighbour, so the missing index is clamped to the point itself.
        const Vec3 along = _points[std::min(i + 1, last)].position - _points[i > 0 ? i - 1 : 0].position;
        const Vec3 side =
            normalized(glm::cross(along, position - list.view().position)) * (lerp(startWidth, endWidth, share) / 2);
        const Color tint = color.evaluate(share);
        pairs.push_back({position - side, {0, 1 - share}, tint});
        pairs.push_back({position + side, {1, 1 - share}, tint});
    }
    list.addStrip(pairs, sprite, additive ? Blend::Additive : Blend::Alpha, _points.back().position);
}

} // namespace ys
