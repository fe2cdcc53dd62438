#pragma once

#include "engine/audio/audio_device.h"

#include <string>
#include <string_view>

namespace ys {

class Reader;
class Writer;
namespace synth {
struct SoundRecipe;
}

/// A sound of assets/sounds/. Copies share its samples.
class AudioClip {
public:
    AudioClip() = default;
    /// Throws ContentError.
    static AudioClip named(std::string_view name);
    /// The empty clip when there is no such sound.
    static AudioClip find(std::string_view name);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string name() const;
    /// Seconds at pitch 1.
    float length() const;
    const synth::SoundRecipe& recipe() const;
    /// Rendered at the first call, which any thread may make.
    const AudioDevice::Samples& samples() const;

    /// In content: a name, or null.
    void read(const Reader& reader);
    void write(Writer writer) const;

private:
    struct Data;
    std::shared_ptr<Data> _data;
};

} // namespace ys
