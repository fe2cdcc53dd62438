#pragma once

#include "engine/canvas/image.h"

namespace ys {

/// A sprite in the world, centred on its object.
class SpriteRenderer final : public Image {
public:
    void fields(Fields& f) override;
    Rect drawnRect() const override;

    /// World units. The sprite keeps its shape within this box, unless it has borders. Zero: 100 of its units to one.
    Vec2 size;

private:
    float unitScale() const override { return 0.01f; }
};

} // namespace ys
