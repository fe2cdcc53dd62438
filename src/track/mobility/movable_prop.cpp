/*
 * Loops a child between two local points and can tell where it will be later. The loop starts at
 * once or, with _useDistance, when a check in each frame finds the runner near enough; the tween
 * it creates is also what xIn asks for its forecast.
 */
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
    // Done even when the loop starts later, since xIn falls back on this position until then.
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
    // onStart, onUpdate and outside callers can all get here; a second loop would pull at the same
    // child.
    if (std::exchange(_isInitialized, true)) return;
    const auto moveTo = [this](Vec3 point) {
        return tweenLocalMove(*_moveTransform, point, _duration).ease(_ease).delay(_delay);
    };
    // With a _delay of 1 s and a _duration of 2 s, there and back takes 6 s.
    _loop =
        sequence(this).delay(_startDelay).loops(Forever).append(moveTo(_endPosition)).append(moveTo(_startPosition));
}

float MovableProp::xIn(float seconds) const {
    // Before the loop starts, the child waits at its start.
    const auto forecast = _loop.valueIn(seconds);
    const Vec3 local = forecast ? Vec3(*forecast) : _moveTransform->localPosition();
    const SceneObject* parent = _moveTransform->parent();
    // Tween values are local to the parent; without a parent, local and world are the same.
    return parent ? parent->toWorld(local).x : local.x;
}

} // namespace ys
