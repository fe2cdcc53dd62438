#include "engine/audio/audio_output.h"

namespace ys {

bool AudioOutput::open() {
    _device.reset();
    _device = AudioDevice::open();
    ++_generation;
    setVolume(_volume);
    return _device != nullptr;
}

void AudioOutput::restart() {
    if (_generation > 0 && !(_device && _device->reset())) open();
}

void AudioOutput::setVolume(float volume) {
    _volume = volume;
    if (_device) _device->setGain(volume);
}

} // namespace ys
