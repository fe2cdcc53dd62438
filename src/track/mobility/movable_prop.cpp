#include "track/mobility/movable_prop.h"

#include "engine/content/fields.h"
#include "engine/tween/transform_tweens.h"
#include "run/flow/game_manager.h"
#include "run/player/move_controller.h"
#include "track/props/hits.h"

namespace ys {

REGISTER(MovableProp);

void MovableProp::fields(Fields& f) {
    f("_moveTransform", _moveTransform)("_startPosition", _startPosition)("_endPosition", _endPosition);
    f("_useDistance", _useDistance)("_startDistance", _startDistance)("_startDelay", _startDelay);
    f("_delay", _delay)("_duration", _duration)("_ease", _ease);
}

void MovableProp::onStart() {
    _moveTransform->setLocalPosition(_startPosition);
    if (!_useDistance) Initialize();
    hideFromAutoAim(object());
}

void MovableProp::onUpdate() {
    const auto runner = GameManager::moveController;
    if (_isInitialized || !runner) return;
    if (glm::distance(runner->object().position(), object().position()) < _startDistance) Initialize();
}

void MovableProp::Initialize() {
    if (std::exchange(_isInitialized, true)) return;
    const auto moveTo = [this](Vec3 point) {
        return tweenLocalMove(*_moveTransform, point, _duration).ease(_ease).delay(_delay);
    };
    _loop =
        sequence(this).delay(_startDelay).loops(Forever).append(moveTo(_endPosition)).append(moveTo(_startPosition));
}

float MovableProp::xIn(float seconds) const {
    // Each half of the loop waits, then moves.
    const float half = _delay + _duration;
    if (half <= 0) return _moveTransform->position().x;
    const float time = _isInitialized ? _loop.elapsed() + seconds : 0;
    const float inHalf = std::fmod(time, 2 * half);
    const bool back = inHalf >= half;
    const float share = _duration > 0 ? clamp((inHalf - (back ? half : 0) - _delay) / _duration, 0.f, 1.f) : 1;
    const Vec3 from = back ? _endPosition : _startPosition, to = back ? _startPosition : _endPosition;
    const Vec3 local = from + (to - from) * eased(_ease, share);
    const SceneObject* parent = _moveTransform->parent();
    return parent ? parent->toWorld(local).x : local.x;
}

} // namespace ys
