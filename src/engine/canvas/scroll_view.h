#pragma once

#include "engine/canvas/control.h"

namespace ys {

/// Shows a larger content through its rectangle. The content follows a drag or the wheel, glides on afterwards and
/// springs back from beyond its ends. A drag that starts on a button in it cancels the click.
class ScrollView final : public Control, public DragHandler {
public:
    ScrollView();
    void fields(Fields& f) override;
    bool clipsChildren() const override { return true; }
    void onPointerDown(const PointerEvent&) override { stopMovement(); }
    bool acceptsDrag(Vec2 travelled) const override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

    Handle<RectTransform> content() const { return _content; }
    /// The content's parent.
    RectTransform& viewport() const;

    /// (0, 0) shows the content's bottom left corner, (1, 1) its top right one.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float position) { setNormalized(1, position); }
    /// The normalised position that brings an item of the content as near to the middle as the ends allow.
    Vec2 positionCentring(const RectTransform& item) const;

    void stopMovement() { velocity = {}; }
    bool isDragging() const { return _pointerId.has_value(); }

    bool horizontal = false, vertical = true;
    /// Off: the content stops hard at its ends.
    bool elastic = true;
    Vec2 velocity; // units a second
    /// With the normalised position, in each frame in which the content has moved.
    Signal<Vec2> onValueChanged;

private:
    /// The lowest and highest anchored positions of the content that leave no gap in the viewport.
    struct Range {
        Vec2 min, max;
    };

    void onLateUpdate() override;
    void onDisable() override;
    bool scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Range range() const;
    Vec2 normalize(Vec2 position) const;
    void setNormalized(int axis, float position);
    void followWheel();
    void glide(float seconds);

    Handle<RectTransform> _content;
    std::optional<int> _pointerId;
    Vec2 _grabOffset; // from the finger to the content
    Vec2 _lastPosition;
};

} // namespace ys
