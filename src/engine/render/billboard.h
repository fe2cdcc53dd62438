#pragma once

#include "engine/scene/component.h"

namespace ys {

/// Turns its object as the main camera is turned, so that a label or a quad always shows its front.
class Billboard : public Component {
public:
    void fields(Fields& f) override;

    /// Turns only about the vertical.
    bool upright = false;

private:
    void onLateUpdate() override;
};

} // namespace ys
