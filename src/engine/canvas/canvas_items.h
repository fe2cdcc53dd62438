#pragma once

#include "engine/core/math.h"

#include <vector>

namespace ys {

class Canvas;
class Control;
class Graphic;
class Image;
class RectTransform;
class SceneObject;

/// What the masks above an item leave of the screen.
struct CanvasClip {
    Rect box;
    const Image* shape = nullptr;
    Mat4 shapeMatrix;
    bool inverted = false;
};

/// A graphic to draw or a control to touch, with all that it inherits from the objects above it.
struct CanvasItem {
    SceneObject* object;
    const RectTransform* rect; // may be null
    const Graphic* graphic;    // one of these two is set
    const Control* control;
    Mat4 matrix; // as drawn, press feedback included
    float alpha;
    bool grey;
    bool target; // of touches
    int clip;
};

/// Canvases flattened into the order of drawing. Drawing, touches and the driver all work from it, so that they agree.
/// It points into the scene: use it at once.
struct CanvasItems {
    std::vector<CanvasItem> items;
    std::vector<CanvasClip> clips;

    bool isHit(const CanvasItem& item, Vec2 point) const;
    SceneObject* topTarget(Vec2 point) const;
    /// Drops what lies under a plain, opaque image that fills the screen. Tells whether there is such a one.
    bool dropCovered();
};

CanvasItems screenItems();
CanvasItems worldItems(const Canvas& canvas);

} // namespace ys
