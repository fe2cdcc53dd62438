#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace ys {

/// Moves a child back and forth between two local points, from the start or once the runner is near.
class MovableProp : public Component {
public:
    void fields(Fields& f) override;
    /// Starts the loop, once.
    void Initialize();
    /// The world x that the moving child will have after this many seconds of game time.
    float xIn(float seconds) const;

private:
    void onStart() override;
    void onUpdate() override;

    Handle<SceneObject> _moveTransform;
    Vec3 _startPosition, _endPosition;
    bool _useDistance = false;
    float _startDistance = 0;
    float _startDelay = 0; // seconds
    float _delay = 0;      // before each move
    float _duration = 0;   // of each move
    Ease _ease = Ease::Linear;
    bool _isInitialized = false;
    Tween _loop;
};

} // namespace ys
