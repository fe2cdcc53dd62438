/*
 * Turns a press or drag along the track into a value and shows it through the anchors of handle
 * and fill. Every change ends in `setValueWithoutNotify`, which also lays out the loaded value on
 * enabling.
 */
#include "engine/canvas/slider.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"

namespace ys {

REGISTER(Slider);

Slider::Slider() {
    pressedScale = 1;
    greyWhenOff = false;
}

void Slider::fields(Fields& f) {
    Control::fields(f);
    f("min", _min)("max", _max)("value", _value)("wholeNumbers", _wholeNumbers)("fill", _fill)("handle", _handle);
}

void Slider::onPointerDown(const PointerEvent& event) {
    Control::onPointerDown(event);
    onDrag(event);
}

void Slider::onDrag(const PointerEvent& event) {
    if (!isInteractable()) return;
    const RectTransform& track = _handle ? RectTransform::of(*_handle->object().parent()) : rectTransform();
    // On a track from -100 to 100 a pointer at 50 gives 0.75.
    setNormalizedValue(inverseLerp(track.rect().x, track.rect().max().x, track.toLocal(event.position).x));
}

void Slider::setValue(float value) {
    const float before = _value;
    setValueWithoutNotify(value);
    if (_value != before) onValueChanged(_value);
}

void Slider::setValueWithoutNotify(float value) {
    // Limits apply after rounding, so with a maximum of 2.5 a value of 2.6 rounds to 3 and ends at
    // 2.5.
    _value = clamp(_wholeNumbers ? roundEven(value) : value, _min, _max);
    const float fraction = normalizedValue();
    if (_handle) _handle->setAnchors({fraction, _handle->anchorMin().y}, {fraction, _handle->anchorMax().y});
    if (!_fill) return;
    if (const auto image = _fill->getComponent<Image>(); image && image->fill != FillMethod::None)
        image->setFillAmount(fraction);
    else
        _fill->setAnchors({0, _fill->anchorMin().y}, {fraction, _fill->anchorMax().y});
}

} // namespace ys
