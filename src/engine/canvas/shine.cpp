/*
 * Runs a timer on unscaled time and writes its progress to the Image on the same object; an empty
 * `_elapsed` means that no sweep runs.
 */
#include "engine/canvas/shine.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"

namespace ys {

REGISTER(Shine);

void Shine::fields(Fields& f) {
    f("duration", duration)("pause", pause)("loop", loop)("playOnEnable", playOnEnable);
}

void Shine::play() {
    _elapsed = 0;
}

void Shine::stop() {
    _elapsed.reset();
    show(0);
}

void Shine::onEnable() {
    if (playOnEnable) play();
}

void Shine::onUpdate() {
    if (!_elapsed) return;
    *_elapsed += Time::unscaledDelta();
    if (!loop && *_elapsed >= duration) return stop();
    // With the defaults a loop starts again after 0.7 + 2 = 2.7 seconds.
    if (*_elapsed >= duration + pause) _elapsed = 0;
    show(inverseLerp(0, duration, *_elapsed));
}

void Shine::show(float progress) {
    if (const auto image = getComponent<Image>()) image->shine = progress;
}

} // namespace ys
