#pragma once

#include "engine/scene/component.h"

namespace ys {

/// Clips drawing and touches to the upright box around the object's rectangle. It costs nothing to draw.
class RectMask final : public Component {};

/// Clips what is below the object to the shape of its Image. Of nested masks only the innermost keeps its shape; the
/// others clip as boxes.
class Mask final : public Component {
public:
    void fields(Fields& f) override;

    /// Cuts the shape out instead. Touches still land in the hole.
    bool inverted = false;
    /// Whether the Image itself is drawn; by default it is, unless the mask is inverted.
    std::optional<bool> showGraphic;
};

} // namespace ys
