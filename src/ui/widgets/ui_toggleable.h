#pragma once

#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"

namespace ys {

class CanvasGroup;

/// A panel that fades in while sliding up to its rest position, and fades out sliding down.
class UIToggleable : public Behaviour {
public:
    void fields(Fields& f) override;

    /// In the world. Setting it also makes that the rest position.
    Vec2 Position() const { return Vec2(object().position()); }
    void setPosition(Vec2 position);
    Vec2 LocalPosition() const { return Vec2(object().localPosition()); }

    /// Both first complete what is running, and give an empty handle when there is no canvas group.
    virtual Sequence Show(float duration);
    virtual Sequence Hide(float duration, float delay = 0);

protected:
    // A subclass that overrides one of these calls it too.
    void onAwake() override { recordRestPosition(); }
    void onEnable() override { recordRestPosition(); }

    Handle<CanvasGroup> _canvasGroup;
    float _moveOffset = 160; // canvas units below the rest position when hidden
    Sequence _sequence;
    Vec2 _initialLocalPosition;

private:
    void recordRestPosition();
    void returnToRest();
    void beginChange();

    bool _knowsRestPosition = false;
};

} // namespace ys
