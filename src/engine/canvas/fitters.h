#pragma once

#include "engine/canvas/layout.h"
#include "engine/scene/component.h"

namespace ys {

/// Gives its object the size that its text, image or layout group prefers.
class SizeFitter final : public Component, public LayoutFitter {
public:
    void fields(Fields& f) override;
    void fit(int axis) override;

private:
    void onEnable() override { Layout::markDirty(object()); }

    bool _width = false, _height = false;
};

} // namespace ys
