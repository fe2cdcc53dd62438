#pragma once

#include "engine/animation/rig.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace ys {

/// Plays one clip on the parts below it and holds its last pose: an authored sequence, or a loop that needs no states.
class TimelinePlayer : public Component {
public:
    void fields(Fields& f) override;

    /// From the start.
    void play();
    void stop() { _playing = false; }
    bool isPlaying() const { return _playing; }
    float time() const { return _time; }

    AnimationClip clip;
    float speed = 1;
    bool playOnAwake = false;
    bool unscaledTime = false;
    Signal<> finished;

private:
    void onEnable() override;
    void onLateUpdate() override;
    void pose();

    bool _playing = false;
    float _time = 0;
    Rig _rig;
};

} // namespace ys
