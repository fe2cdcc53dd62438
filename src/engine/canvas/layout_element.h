#pragma once

#include "engine/canvas/layout.h"
#include "engine/scene/component.h"

namespace ys {

/// Overrules the size that an object asks of its layout group, or takes it out of the layout. Negative: no opinion.
class LayoutElement final : public Component, public LayoutSource {
public:
    void fields(Fields& f) override;
    LayoutSize layoutSize(int axis) const override;
    int layoutPriority() const override { return 2; }

    bool ignoreLayout() const { return _ignoreLayout; }
    void setIgnoreLayout(bool value) { change(_ignoreLayout, value); }
    float minWidth() const { return _minWidth; }
    void setMinWidth(float value) { change(_minWidth, value); }
    float minHeight() const { return _minHeight; }
    void setMinHeight(float value) { change(_minHeight, value); }
    float preferredWidth() const { return _preferredWidth; }
    void setPreferredWidth(float value) { change(_preferredWidth, value); }
    float preferredHeight() const { return _preferredHeight; }
    void setPreferredHeight(float value) { change(_preferredHeight, value); }
    float flexibleWidth() const { return _flexibleWidth; }
    void setFlexibleWidth(float value) { change(_flexibleWidth, value); }
    float flexibleHeight() const { return _flexibleHeight; }
    void setFlexibleHeight(float value) { change(_flexibleHeight, value); }

private:
    void onEnable() override { Layout::markDirty(object()); }
    void onDisable() override { Layout::markDirty(object()); }
    template <class T>
    void change(T& property, T value) {
        if (property == value) return;
        property = value;
        Layout::markDirty(object());
    }

    bool _ignoreLayout = false;
    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
};

} // namespace ys
