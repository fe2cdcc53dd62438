/*
 * Advances one clip's clock in the late update, poses the parts through the rig and sends the
 * events that were passed. play() poses at once, while starting through onEnable() leaves the
 * first pose to the late update.
 */
#include "engine/animation/timeline_player.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"

namespace ys {

REGISTER(TimelinePlayer);

void TimelinePlayer::fields(Fields& f) {
    f("clip", clip)("speed", speed)("playOnAwake", playOnAwake)("unscaledTime", unscaledTime);
}

void TimelinePlayer::play() {
    _playing = true;
    _time = 0;
    pose();
}

void TimelinePlayer::onEnable() {
    // With playOnAwake set, each enabling starts the clip over; otherwise the time and playing
    // state are kept.
    if (!playOnAwake) return;
    _playing = true;
    _time = 0;
}

void TimelinePlayer::onLateUpdate() {
    if (!_playing) return;
    const float before = _time;
    _time += speed * (unscaledTime ? Time::unscaledDelta() : Time::delta());
    const bool ended = !clip.loops() && _time > clip.length();
    // Settled before events and the finished signal go out, so a handler that calls play() is not
    // overruled here.
    _playing = !ended;
    pose();
    clip.sendEvents(before, _time, object());
    if (ended) finished();
}

void TimelinePlayer::pose() {
    _rig.add(object(), clip, clip.wrap(_time));
    _rig.apply();
}

} // namespace ys
