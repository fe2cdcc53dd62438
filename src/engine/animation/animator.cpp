/*
 * Runs a state machine once per late update and turns the outcome into a pose. followTransitions()
 * picks the state, advance() moves the clocks of the current, fading and overlay playbacks, and
 * pose() hands their weighted clips to the rig. play(), crossFade() and the transitions all hand
 * over to a new state through enter(), which keeps the blend weights consistent. Parameters steer
 * the transitions, speeds and offsets, and _atRest lets an update skip posing while nothing moves.
 */
#include "engine/animation/animator.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "platform/log.h"

namespace ys {

REGISTER(Animator);

void Animator::fields(Fields& f) {
    f("controller", _controller)("speed", speed)("unscaledTime", unscaledTime);
}

void Animator::setController(Handle<AnimatorController> controller) {
    _controller = controller;
    rewind();
}

void Animator::play(AnimatorId state, std::optional<float> normalizedTime) {
    if (!normalizedTime && isInState(state)) return;
    if (const AnimatorState* found = require(state)) {
        enter(*found, 0, normalizedTime.value_or(0));
        pose();
    }
}

void Animator::crossFade(AnimatorId state, float seconds, float normalizedTime) {
    // Unlike play(), this restarts a state that is already current, fading it in over itself, and
    // leaves the posing to the next late update.
    if (const AnimatorState* found = require(state)) enter(*found, seconds, normalizedTime);
}

void Animator::setFloat(AnimatorId parameter, float value) {
    _atRest = false;
    for (auto& [id, stored] : _parameters) {
        if (id != parameter) continue;
        stored = value;
        return;
    }
    // The empty id is never stored, so a state without a trigger, flag or speed parameter reads
    // the caller's unset value.
    if (parameter) _parameters.emplace_back(parameter, value);
}

float Animator::getFloat(AnimatorId parameter, float unset) const {
    for (const auto& [id, value] : _parameters)
        if (id == parameter) return value;
    return unset;
}

void Animator::onDisable() {
    if (object().activeInHierarchy()) return;
    _parameters.clear();
    rewind();
}

void Animator::onLateUpdate() {
    if (!_current.state) return;
    followTransitions();

    const float delta = speed * (unscaledTime ? Time::unscaledDelta() : Time::delta());
    // Copied after the transitions, so the events below span this state's own time: one just
    // entered at 0 with a step of 0.02 reports 0 to 0.02.
    const Playback before = _current;
    advance(_current, delta);
    advance(_overlay, delta);
    for (Playback& playback : _fading) advance(playback, delta);
    // The division is sound because enter() leaves _fading empty unless the fade is above 0.
    if (!_fading.empty()) _current.weight = clamp01(_current.weight + std::abs(delta) / _fadeDuration);
    if (_current.weight == 1) _fading.clear();
    if (_overlay.state && _overlay.time >= _overlay.state->clip.length()) _overlay = {};

    const AnimationClip& clip = before.state->clip;
    const float time = _current.time;
    const bool finished = !clip.loops() && time >= clip.length() && _fading.empty() && !_overlay.state;
    // The update that comes to rest still poses once, so the final pose lands; later ones skip it.
    // A finished clip with a negative delta is not at rest, since it runs backwards into its
    // length.
    const bool wasAtRest = std::exchange(_atRest, delta == 0 || (finished && delta > 0));
    if (!wasAtRest || !_atRest) pose();
    clip.sendEvents(before.time, time, object());
}

void Animator::rewind() {
    _current = {_controller && !_controller->states().empty() ? &_controller->states().front() : nullptr};
    _overlay = {};
    _fading.clear();
    _atRest = false;
}

const AnimatorState* Animator::require(AnimatorId state) const {
    const AnimatorState* found = _controller ? _controller->find(state) : nullptr;
    if (!found) Log::warning("The animator of {} has no state with the id {}", object().path(), state.hash);
    return found;
}

void Animator::enter(const AnimatorState& state, float fade, float normalizedTime) {
    const Playback entered{&state, normalizedTime * state.clip.length()};
    _atRest = false;
    if (state.overlay) {
        _overlay = entered;
        return;
    }
    // Keeps the sum of the fading weights at 1 and the pose free of jumps. With the current state
    // at 0.25 over one fading state at 1, the two become 0.25 and 0.75, just the shares they had
    // before.
    for (Playback& playback : _fading) playback.weight *= 1 - _current.weight;
    _fading.push_back(_current);
    // A fade of 0 or less drops them all, which makes the entered state start at full weight.
    std::erase_if(_fading, [&](const Playback& playback) { return fade <= 0 || playback.weight < 0.001f; });
    _current = entered;
    _current.weight = _fading.empty() ? 1 : 0;
    _fadeDuration = fade;
}

void Animator::followTransitions() {
    const AnimatorState& current = *_current.state;
    if (current.final) return;

    // Of several states whose flags are true, the last listed holds.
    const AnimatorState* flagged = nullptr;
    for (const AnimatorState& state : _controller->states())
        if (getBool(state.when)) flagged = &state;
    for (const AnimatorState& state : _controller->states()) {
        // An overlay leaves _current alone, so the search goes on. Any other state ends it, and
        // triggers further down the list stay set for a later update.
        if (!getBool(state.trigger)) continue;
        resetTrigger(state.trigger);
        enter(state, state.fade, 0);
        if (!state.overlay) return;
    }

    const bool ended = current.when ? !getBool(current.when) : _current.time >= current.clip.length();
    // A triggered state plays to its end before flags can replace it, unless the flagged state is
    // final.
    const bool busy = current.trigger && !ended;
    const AnimatorState* next = nullptr;
    if (flagged && (!busy || flagged->final))
        next = flagged == &current ? nullptr : flagged;
    else if (ended && current.next)
        next = _controller->find(current.next);
    if (next) enter(*next, next->fade, 0);
}

void Animator::advance(Playback& playback, float delta) const {
    if (playback.state) playback.time += delta * playback.state->speed * getFloat(playback.state->speedParameter, 1);
}

void Animator::pose() {
    if (!_current.state) return;
    const auto add = [&](const Playback& playback, float share) {
        const AnimationClip& clip = playback.state->clip;
        const float offset = getFloat(playback.state->offsetParameter) * clip.length();
        _rig.add(object(), clip, clip.wrap(playback.time + offset), playback.weight * share);
    };
    add(_current, 1);
    // The fading states share what the current one leaves: at weight 0.25 they get 0.75 together.
    // An overlay is added on top at full weight.
    for (const Playback& playback : _fading) add(playback, 1 - _current.weight);
    if (_overlay.state) add(_overlay, 1);
    _rig.apply();
}

} // namespace ys
