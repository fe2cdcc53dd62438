#pragma once

#include "engine/canvas/rect_transform.h"

namespace ys {

/// The top of a tree of interface rectangles. A screen canvas covers the screen, with one world unit to a screen unit
/// and the origin at the bottom left. A canvas within another is drawn in place, unless it has a sorting order of its
/// own. A world-space canvas is drawn with the scene. Disabling a canvas hides all below it.
class Canvas final : public Component {
public:
    void fields(Fields& f) override;

    /// Higher is in front; among equals, the one enabled later.
    int sortingOrder() const;
    void setSortingOrder(int order) { _sortingOrder = order; }
    bool overridesSorting() const { return _sortingOrder.has_value(); }
    /// Screen units to a canvas unit.
    float scaleFactor() const { return 1; }

    Handle<Canvas> parentCanvas() const;
    bool isWorldSpace() const;
    bool isScreenRoot() const { return !_worldSpace && !parentCanvas(); }
    RectTransform& rectTransform() const { return RectTransform::of(object()); }

private:
    friend class CanvasSystem;

    int executionOrder() const override { return -10000; }
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;
    void fitScreen() { rectTransform().refresh(); }

    std::optional<int> _sortingOrder;
    bool _worldSpace = false;
};

} // namespace ys
