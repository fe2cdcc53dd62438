#pragma once

#include "engine/canvas/pointer.h"
#include "engine/canvas/rect_transform.h"

namespace ys {

/// Something that the player operates. Its whole rectangle is a touch target, drawn or not. While it is pressed, it and
/// all below it are drawn smaller; its real scale stays free for tweens.
class Control : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    void fields(Fields& f) override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

    /// Its own switch. A control that is off still stops touches.
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable) { _interactable = interactable; }
    /// Whether it would react now, given also its being enabled and the groups above it.
    bool isInteractable() const;
    bool isPressed() const { return _pressed; }
    RectTransform& rectTransform() const { return RectTransform::of(object()); }

    float feedbackScale() const;
    bool looksOff() const { return greyWhenOff && !_interactable; }
    virtual bool clipsChildren() const { return false; }

    bool raycastTarget = true;
    /// 1 gives no feedback.
    float pressedScale = 0.93f;
    bool greyWhenOff = true;

protected:
    /// A subclass that overrides it calls it too.
    void onDisable() override;

private:
    bool _interactable = true;
    bool _pressed = false;
    float _changedAt = -1; // unscaled time of the last press or release
};

} // namespace ys
