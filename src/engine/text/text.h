#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"

namespace ys {

struct TextLayout;

/// A label, on a canvas or in the world: white with an ink outline and a lip, unless told otherwise. It lies within the
/// object's rectangle, or around its origin when there is none. Sizes are the height of an em in the object's units.
class Text : public Graphic, public LayoutSource {
public:
    Text();
    ~Text() override;
    void fields(Fields& f) override;
    void paint(GraphicPainter& painter) const override;
    LayoutSize layoutSize(int axis) const override;

    /// With its tags: color, size, sprite, material, s and br.
    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    /// As a player reads it.
    std::string plainText() const;

    float fontSize() const { return _size; }
    void setWrap(bool wrap);
    /// Off: tags are ordinary text.
    void setRichText(bool richText);

    /// Unwrapped, at the full font size.
    float preferredWidth() const;
    /// Wrapped to the rectangle, at the full font size.
    float preferredHeight() const;
    /// The font size that best fit has left.
    float fittedSize() const;
    int lineCount() const;
    /// The box around the lines as they are drawn, in the object's space.
    Rect textRect() const;

    /// Ems; 0 gives plain letters without a lip.
    float outline = 0.08f;
    /// Ems by which the outline is thicker at the bottom.
    float lip = 0.065f;
    Color outlineColor = Color::rgb(0x1d2147);
    bool strikethrough = false;

private:
    struct Fitted;

    template <class T>
    void change(T& setting, const T& value);
    TextLayout layOut(float size, float wrapWidth) const;
    const Fitted& fitted() const;

    std::string _text;
    float _size = 48;
    float _minSize = 0; // 0: a quarter of the size
    float _lineHeight = 1.15f;
    float _tracking = 0.01f;
    Alignment _alignment;
    bool _wrap = false;
    bool _bestFit = true;
    bool _richText = true;
    mutable std::unique_ptr<Fitted> _fitted;
};

} // namespace ys
