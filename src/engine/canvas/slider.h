#pragma once

#include "engine/canvas/control.h"

namespace ys {

/// A value between two limits, shown from left to right by a fill and a handle, each of which moves within its parent.
/// With `interactable` off it serves as a progress bar.
class Slider final : public Control, public DragHandler {
public:
    Slider();
    void fields(Fields& f) override;
    void onPointerDown(const PointerEvent& event) override;
    bool acceptsDrag(Vec2) const override { return isInteractable(); }
    void onDrag(const PointerEvent& event) override;

    float value() const { return _value; }
    /// Raises onValueChanged when the value, kept within the limits, is new.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float normalizedValue() const { return inverseLerp(_min, _max, _value); }
    void setNormalizedValue(float fraction) { setValue(lerp(_min, _max, fraction)); }
    float minValue() const { return _min; }
    float maxValue() const { return _max; }

    Signal<float> onValueChanged;

private:
    void onEnable() override { setValueWithoutNotify(_value); }

    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
    Handle<RectTransform> _fill, _handle;
};

} // namespace ys
