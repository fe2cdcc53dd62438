#pragma once

#include "engine/core/math.h"

namespace ys {

class Reader;
class Writer;

/// A place in a rectangle, from (0, 0) at its bottom left to (1, 1). In content: "center", "left", "top-right" and so
/// on.
struct Alignment {
    Vec2 point{0.5f, 0.5f};

    void read(const Reader& reader);
    void write(Writer writer) const;
    bool operator==(const Alignment&) const = default;
};

/// The anchors of a rectangle. In content: an alignment, "stretch", "stretch-x", "stretch-y", or "stretch-" and an
/// edge.
struct AnchorPreset {
    Vec2 min{0.5f, 0.5f}, max{0.5f, 0.5f};

    void read(const Reader& reader);
};

/// Space along the edges. In content: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    /// The sum along axis 0 (horizontal) or 1 (vertical).
    float along(int axis) const { return axis == 0 ? left + right : top + bottom; }
    void read(const Reader& reader);
    void write(Writer writer) const;
    bool operator==(const Padding&) const = default;
};

} // namespace ys
