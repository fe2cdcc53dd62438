#pragma once

#include "engine/render/shapes.h"

#include <optional>
#include <string_view>

namespace ys {

class Reader;

/// The settings of a primitive that a group may choose for all its members. Unset ones follow from the size.
struct ShapeDetail {
    std::optional<float> bevel;
    std::optional<int> sides;
    bool flat = false;
};

/// Whether a member of a model's part names a primitive, such as "box".
bool isShapeName(std::string_view key);
/// Whether such a member is one of the further settings that readShape() understands.
bool isShapeOption(std::string_view key);
/// The primitive that the part's member `name` describes, turned to its axis but not yet placed.
Shape readShape(const Reader& part, std::string_view name, const ShapeDetail& detail);

} // namespace ys
