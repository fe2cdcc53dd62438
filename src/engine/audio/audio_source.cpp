/*
 * Keeps the playing state and clip time of a source and mirrors them to a device voice when there
 * is one. play() starts a voice, onLateUpdate() advances the time and passes on the current
 * settings, and stop() or the end of the clip resets both. The clock never asks the device, so
 * silence changes nothing in the timing.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"

namespace ys {

REGISTER(AudioSource);

void AudioSource::fields(Fields& f) {
    f("clip", clip)("volume", volume)("pitch", pitch)("loop", loop)("playOnAwake", playOnAwake);
    f("spatialBlend", spatialBlend)("minDistance", minDistance);
}

void AudioSource::play() {
    // Resuming needs the same clip: a paused source given another one starts from zero.
    if (_state != State::Paused || _playingClip != clip) stop();
    if (!clip || !activeAndEnabled()) return;
    _playingClip = clip;
    _state = State::Playing;
    _startFrame = Time::frame();
    startVoice();
}

void AudioSource::pause() {
    if (!isPlaying()) return;
    stopVoice();
    _state = State::Paused;
}

void AudioSource::stop() {
    stopVoice();
    _state = State::Stopped;
    _time = 0;
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onLateUpdate() {
    if (!isPlaying()) return;
    // The frame of play() adds nothing, as its delta lies before the start. A negative pitch holds
    // the time still.
    if (Time::frame() != _startFrame) _time += Time::unscaledDelta() * std::max(pitch, 0.f);
    if (_time >= _playingClip.length()) {
        if (!loop) {
            _voice = 0; // the device runs a little behind: let it finish
            // With the voice forgotten, stop() resets just the state and the time.
            return stop();
        }
        _time = repeat(_time, _playingClip.length());
    }

    const auto& output = systemOf<AudioOutput>();
    if (_generation != output.generation())
        startVoice();
    else if (output.device())
        output.device()->adjust(_voice, settings());
}

AudioDevice::Settings AudioSource::settings() const {
    AudioDevice::Settings result{volume * (outputGroup ? outputGroup->gain() : 1), pitch, 0, loop};
    const auto listener = systemOf<AudioOutput>().listener;
    if (spatialBlend > 0 && listener) {
        const Vec3 offset = object().position() - listener->position();
        // With minDistance 2, a distance of 8 gives 0.25, or 0.625 at half blend. The max keeps
        // near sounds from growing louder and the divisor above zero.
        result.gain *= lerp(1, minDistance / std::max({glm::length(offset), minDistance, 0.01f}), spatialBlend);
        result.pan = spatialBlend * glm::dot(normalized(offset), listener->right());
    }
    return result;
}

void AudioSource::startVoice() {
    const auto& output = systemOf<AudioOutput>();
    // Noted even without a device, so a silent source does not retry each frame.
    _generation = output.generation();
    if (output.device()) _voice = output.device()->start(_playingClip.samples(), _time, settings());
}

void AudioSource::stopVoice() {
    if (_voice == 0) return;
    if (AudioDevice* device = systemOf<AudioOutput>().device()) device->stop(_voice);
    _voice = 0;
}

} // namespace ys
