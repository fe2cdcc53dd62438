#pragma once

#include "engine/canvas/rect_transform.h"

namespace ys {

class GraphicPainter;

/// Something flat that is drawn: on the screen when it is below a screen canvas, otherwise in the world, in the xy
/// plane of its object. Derive from it and override paint() for shapes of your own.
class Graphic : public Component {
public:
    void fields(Fields& f) override;

    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    float alpha() const { return _color.a; }
    void setAlpha(float alpha) { _color.a = alpha; }

    RectTransform& rectTransform() const { return RectTransform::of(object()); }
    /// The object's rectangle; empty when it has none.
    Rect rect() const;

    /// Only called while drawing, with a GL context.
    virtual void paint(GraphicPainter& painter) const = 0;

    /// Whether touches stop at its rectangle.
    bool raycastTarget = false;
    /// In the world, without a canvas: always faces the camera.
    bool billboard = false;
    /// In the world, without a canvas: among graphics at about the same distance, higher is in front.
    int sortingOrder = 0;

protected:
    // A subclass that overrides one of these calls it too.
    void onEnable() override;
    void onDisable() override;
    void onParentChanged() override;

private:
    void setLoose(bool loose);

    Color _color;
    int _looseIndex = -1;
};

} // namespace ys
