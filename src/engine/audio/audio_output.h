#pragma once

#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"

#include <thread>

namespace ys {

class SceneObject;

/// The way out for all sound. It stays silent until open() finds a device; sources keep their own time either way.
class AudioOutput : public System {
public:
    /// False when the machine has no usable device.
    bool open();
    /// Restarts an output that was opened. Whatever is playing goes on from where it is.
    void restart();
    /// Null while silent.
    AudioDevice* device() const { return _device.get(); }
    /// Counts the devices opened: a source whose voice is from an earlier one starts it again.
    int generation() const { return _generation; }

    float volume() const { return _volume; }
    void setVolume(float volume);

    /// Where positional sounds are heard from.
    Handle<SceneObject> listener;

private:
    void renderSoundsAhead();

    std::unique_ptr<AudioDevice> _device;
    int _generation = 0;
    float _volume = 1;
    std::jthread _renderer;
};

} // namespace ys
