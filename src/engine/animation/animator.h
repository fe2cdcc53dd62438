#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/rig.h"
#include "engine/scene/component.h"

#include <optional>

namespace ys {

/// Plays the states of a controller on the parts below its object. Disabled, it holds its pose; when its object is
/// switched off, it forgets its state and parameters.
class Animator : public Component {
public:
    static constexpr int hash(std::string_view name) { return AnimatorId(name).hash; }

    void fields(Fields& f) override;

    Handle<AnimatorController> controller() const { return _controller; }
    /// Starts over in the new controller's first state.
    void setController(Handle<AnimatorController> controller);

    /// Cuts to a state. Without a time, a state that is playing already goes on.
    void play(AnimatorId state, std::optional<float> normalizedTime = {});
    void crossFade(AnimatorId state, float seconds, float normalizedTime = 0);
    /// Moves the parts now, instead of in the late step.
    void pose();
    /// During a cross-fade, the state that is taking over.
    bool isInState(AnimatorId state) const { return _current.state && _current.state->id == state; }
    /// Of the current state, in seconds.
    float clipLength() const { return _current.state ? _current.state->clip.length() : 0; }
    /// How often the current clip has played: 0.5 is half way through the first time.
    float normalizedTime() const { return _current.state ? _current.time / clipLength() : 0; }

    void setFloat(AnimatorId parameter, float value);
    void setBool(AnimatorId parameter, bool value) { setFloat(parameter, value); }
    /// Stays set until a state takes it.
    void setTrigger(AnimatorId trigger) { setBool(trigger, true); }
    void resetTrigger(AnimatorId trigger) { setBool(trigger, false); }
    float getFloat(AnimatorId parameter, float unset = 0) const;
    bool getBool(AnimatorId parameter) const { return getFloat(parameter) != 0; }

    float speed = 1;
    bool unscaledTime = false;

private:
    struct Playback {
        const AnimatorState* state = nullptr;
        float time = 0; // seconds of the clip, not wrapped
        float weight = 1;
    };

    int executionOrder() const override { return -100; }
    void onLoaded() override { rewind(); }
    void onDisable() override;
    void onLateUpdate() override;

    void rewind();
    const AnimatorState* require(AnimatorId state) const;
    void enter(const AnimatorState& state, float fade, float normalizedTime);
    void followTransitions();
    void advance(Playback& playback, float delta) const;

    Handle<AnimatorController> _controller;
    std::vector<std::pair<AnimatorId, float>> _parameters;
    Playback _current, _overlay;
    /// The states that the current one is taking over from; their weights add up to 1.
    std::vector<Playback> _fading;
    float _fadeDuration = 0;
    bool _atRest = false;
    Rig _rig;
};

} // namespace ys
