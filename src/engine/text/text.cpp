/*
 * Fits a label's string into its rectangle and hands the result to the text painter. The layout is
 * made on demand by fitted() and kept along with the room it was made for; a resized rectangle, or
 * a setter that goes through change(), has it made anew. The preferred sizes bypass this cache and
 * use the full font size, so best fit doesn't influence them.
 */
#include "engine/text/text.h"

#include "engine/content/fields.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_painting.h"

namespace ys {

REGISTER(Text);

namespace {
constexpr float shrinkStep = 0.95f;
/// Ems of a block's height that are empty and may stick out of the rectangle.
constexpr float spareLeading = 0.3f;
} // namespace

/// The layout for one size of the rectangle.
struct Text::Fitted {
    Vec2 room;
    float size;
    TextLayout layout;
};

// Defaulted here, where Fitted is complete, because the unique_ptr must be able to delete it.
Text::Text() = default;
Text::~Text() = default;

void Text::fields(Fields& f) {
    Graphic::fields(f);
    f("text", _text)("size", _size)("align", _alignment)("wrap", _wrap)("bestFit", _bestFit)("minSize", _minSize);
    f("lineHeight", _lineHeight)("tracking", _tracking)("richText", _richText)("strikethrough", strikethrough);
    f("outline", outline)("outlineColor", outlineColor)("lip", lip);
}

// An equal value returns early, which keeps the fitted layout and spares the canvas a new layout
// pass.
template <class T>
void Text::change(T& setting, const T& value) {
    if (setting == value) return;
    setting = value;
    _fitted.reset();
    Layout::markDirty(object());
}

void Text::setText(std::string_view text) {
    if (text != _text) change(_text, std::string(text));
}

void Text::setWrap(bool wrap) {
    change(_wrap, wrap);
}

void Text::setRichText(bool richText) {
    change(_richText, richText);
}

std::string Text::plainText() const {
    return _richText ? stripMarkup(_text) : _text;
}

// Takes lengths in the object's units and returns a layout in ems of `size`: a width of 480 at
// size 48 wraps at 10 ems. The markup is given _size instead, so absolute tag sizes keep their
// ratio to the text while best fit shrinks it.
TextLayout Text::layOut(float size, float wrapWidth) const {
    if (size <= 0) return {};
    return layOutText(parseMarkup(_text, _size, _richText),
                      {_wrap ? wrapWidth / size : 0, _lineHeight, _tracking, _alignment.point.x});
}

const Text::Fitted& Text::fitted() const {
    const Vec2 room = rect().size();
    if (_fitted && _fitted->room == room) return *_fitted;

    float size = _size;
    TextLayout layout = layOut(size, room.x);
    // The largest size at which the present lines fit; a side of zero length sets no limit.
    const auto largest = [&] {
        // One line of 1.15 ems needs only 0.85, so a room 34 high allows a size of 40.
        const Vec2 needed = layout.size - Vec2(0, spareLeading);
        float limit = size;
        for (int axis : {0, 1})
            if (room[axis] > 0 && needed[axis] > 0) limit = std::min(limit, room[axis] / needed[axis]);
        return limit;
    };
    const float smallest = _minSize > 0 ? std::min(_minSize, _size) : _size / 4;
    // Unwrapped lines measure the same in ems at any size, so one division finds the size and the
    // layout can stay.
    if (_bestFit && !_wrap) size = std::max(largest(), smallest);
    // A smaller size puts more ems on a line and moves the breaks, so each step lays out again.
    // The factor 0.999 absorbs rounding, and the smallest size is accepted even if the text still
    // doesn't fit.
    while (_bestFit && _wrap && size > smallest && (layout.brokeWord || largest() < size * 0.999f)) {
        size = std::max(size * shrinkStep, smallest);
        layout = layOut(size, room.x);
    }
    _fitted = std::make_unique<Fitted>(Fitted{room, size, std::move(layout)});
    return *_fitted;
}

float Text::preferredWidth() const {
    return layOut(_size, 0).size.x * _size;
}

float Text::preferredHeight() const {
    return layOut(_size, rect().width).size.y * _size;
}

LayoutSize Text::layoutSize(int axis) const {
    return {.preferred = axis == 0 ? preferredWidth() : preferredHeight()};
}

float Text::fittedSize() const {
    return fitted().size;
}

int Text::lineCount() const {
    return fitted().layout.lines;
}

Rect Text::textRect() const {
    const Rect area = rect();
    const Fitted& lines = fitted();
    const Vec2 size = lines.layout.size * lines.size;
    const Vec2 min = area.min() + (area.size() - size) * _alignment.point;
    return rectBetween(min, min + size);
}

void Text::paint(GraphicPainter& painter) const {
    // Must come first: textRect() calls fitted(), which fills the _fitted read below.
    const Rect block = textRect();
    paintText(painter, _fitted->layout, {block.x, block.max().y},
              {_fitted->size, color(), outlineColor, outline, lip, strikethrough});
}

} // namespace ys
