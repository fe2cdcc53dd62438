#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/sprite.h"

namespace ys {

enum class ImageType { Simple, Sliced, Tiled };
enum class FillMethod { None, Horizontal, Vertical, Radial };

/// A sprite, or plain colour, across the object's rectangle. Without a rectangle it has the sprite's own size.
class Image : public Graphic, public LayoutSource {
public:
    void fields(Fields& f) override;
    void paint(GraphicPainter& painter) const override;
    LayoutSize layoutSize(int axis) const override;

    Sprite sprite() const { return _sprite; }
    void setSprite(Sprite sprite);
    float fillAmount() const { return _fillAmount; }
    /// Limited to 0..1.
    void setFillAmount(float amount) { _fillAmount = clamp01(amount); }
    /// The part of the rectangle that the whole picture covers.
    virtual Rect drawnRect() const;
    /// The unstretched edges when it is drawn at `size`, shrunk evenly where they would meet; none unless sliced.
    Padding drawnBorders(Vec2 size) const;

    /// A sprite without borders has nothing to slice.
    ImageType type = ImageType::Sliced;
    bool keepAspect = false;
    /// The size of borders and tiles, relative to the sprite's own.
    float borderScale = 1;
    FillMethod fill = FillMethod::None;
    /// Fills from the right, from the top or anticlockwise instead.
    bool fillReversed = false;
    /// Where a radial fill starts, in degrees clockwise from the top.
    float fillStart = 0;
    /// The part of the picture that is shown; outside 0..1 it repeats.
    Rect uvRect{0, 0, 1, 1};
    bool grey = false;
    /// How far a band of light has crossed the picture; there is none at 0 and 1.
    float shine = 0;

private:
    /// The length of one of the sprite's units in the object's space.
    virtual float unitScale() const { return 1; }

    Sprite _sprite;
    float _fillAmount = 1;
};

} // namespace ys
