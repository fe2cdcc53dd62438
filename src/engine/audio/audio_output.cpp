/*
 * Owns the sound device and replaces it when a reset fails. Each open() raises the generation,
 * which tells sources that their voices belong to an earlier device. The volume is kept here and
 * handed to each new device.
 */
#include "engine/audio/audio_output.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/content.h"
#include "platform/log.h"

namespace ys {

bool AudioOutput::open() {
    _device.reset();
    _device = AudioDevice::open();
    if (!_device && _generation == 0) Log::warning("No sound device could be opened: the game plays silently.");
    if (_device && !_device->limited() && _generation == 0)
        Log::warning("The sound output has no limiter: where many sounds stack, they may clip.");
    // Failed attempts count too, so the warnings come once and restart() can try again later.
    ++_generation;
    setVolume(_volume);
    // The thread stays joinable after finishing, so a later open() does not render again.
    if (_device && !_renderer.joinable()) renderSoundsAhead();
    return _device != nullptr;
}

/// A sound takes some 10 ms to render, which its first play would otherwise take out of a frame.
void AudioOutput::renderSoundsAhead() {
    std::vector<AudioClip> clips;
    for (const std::string& name : Content::list("sounds")) safely([&] { clips.push_back(AudioClip::named(name)); });
    _renderer = std::jthread([clips = std::move(clips)](std::stop_token stop) {
        for (const AudioClip& clip : clips)
            if (!stop.stop_requested()) clip.samples();
    });
}

void AudioOutput::restart() {
    if (_generation > 0 && !(_device && _device->reset())) open();
}

void AudioOutput::setVolume(float volume) {
    _volume = volume;
    if (_device) _device->setGain(volume);
}

} // namespace ys
