#pragma once

#include "engine/canvas/sprite.h"
#include "engine/core/curve.h"
#include "engine/render/renderer.h"

namespace ys {

/// A ribbon along the way that its object came, turned towards the camera. Switching it off clears it.
class TrailRenderer : public Renderer {
public:
    void fields(Fields& f) override;
    void collect(DrawList& list) override;

    void clear() { _points.clear(); }

    bool emitting = true;
    /// Seconds that a point lasts.
    float time = 0.2f;
    float minVertexDistance = 0.5f;
    /// At the object and at the tail, in world units.
    float startWidth = 0.3f;
    float endWidth = 0;
    /// From the object to the tail.
    Gradient color;
    /// Its top is at the object.
    Sprite sprite;
    bool additive = false;

private:
    struct Point {
        Vec3 position;
        float age;
    };

    int executionOrder() const override { return 1000; }
    void onDisable() override;
    void onLateUpdate() override;

    std::vector<Point> _points; // oldest first; the last one rides with the object
};

} // namespace ys
