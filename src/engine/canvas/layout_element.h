/*
 * Holds size wishes for one object and reports them at priority 2, above the 1 that a LayoutGroup
 * on the same object reports by default. A rebuild pulls these values, so switching the component
 * on or off and setPreferredWidth() mark the object dirty to get one.
 */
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
    float minWidth() const { return _minWidth; }
    float minHeight() const { return _minHeight; }
    float preferredWidth() const { return _preferredWidth; }
    void setPreferredWidth(float value) { change(_preferredWidth, value); }
    float preferredHeight() const { return _preferredHeight; }
    float flexibleWidth() const { return _flexibleWidth; }

private:
    void onEnable() override { Layout::markDirty(object()); }
    void onDisable() override { Layout::markDirty(object()); }
    template <class T>
    void change(T& property, T value) {
        // An unchanged value returns early, so setting the same width each frame asks for no
        // rebuild.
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
