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

enum class AspectMode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

/// Keeps its object at a ratio of width to height.
class AspectFitter final : public Component, public LayoutFitter {
public:
    void fields(Fields& f) override;
    void fit(int axis) override;

    float ratio() const { return _ratio; }
    void setRatio(float ratio);

private:
    void onEnable() override { Layout::markDirty(object()); }

    AspectMode _mode = AspectMode::FitInParent;
    float _ratio = 1;
};

} // namespace ys
