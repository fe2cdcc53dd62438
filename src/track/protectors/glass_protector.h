#pragma once

#include "engine/core/signal.h"
#include "framework/events/behaviour.h"

namespace ys {

class FracturedObject;
class Image;

/// A pane in front of a jump prop that shatters after as many shots as its value.
class GlassProtector : public Behaviour {
public:
    void fields(Fields& f) override;
    float Value() const { return _value; }
    /// The first value is that of a full bar; at 0 it shatters.
    void setValue(float value);
    bool IsProtectionActive() const { return _value > 0; }

    Signal<> onExploded;

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void explode();

    Handle<SceneObject> _mainObject;
    Handle<Image> _progressImage;
    Handle<FracturedObject> _fracturedObject;
    int _playerCollisionCount = 0; // runner contacts that cost years
    int _hitPenalty = 0;
    int _currentCollisionCount = 0;
    float _initialValue = 0;
    float _value = 0;
    bool _isExploded = false;
};

} // namespace ys
