#pragma once

#include "engine/render/renderer.h"

namespace ys {

/// A soft shadow that stays on the ground below something that moves, hovers or tumbles, and fades as that rises.
/// What simply stands can have its shadow in its model.
class BlobShadow : public Renderer {
public:
    void fields(Fields& f) override;
    void collect(DrawList& list) override;

    Vec2 radius{0.6f}; // across and along the object, before its scale
    Vec3 offset;       // in the object's space
    float groundHeight = 0;
    float strength = 1;
};

} // namespace ys
