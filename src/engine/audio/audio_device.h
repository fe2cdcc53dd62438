#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace ys {

/// The machine's sound output: a fixed number of voices that play mono samples. It only follows what the audio
/// sources tell it; no game logic ever depends on it.
class AudioDevice {
public:
    using Samples = std::shared_ptr<const std::vector<std::int16_t>>;
    /// Names one play. Calls with a voice that has ended, or was taken for a newer sound, do nothing.
    using Voice = std::uint64_t;

    struct Settings {
        float gain = 1;
        float pitch = 1;
        float pan = 0; // -1 left to 1 right
        bool loop = false;
    };

    static constexpr int kVoiceLimit = 32;

    /// Null when the machine has no usable output.
    static std::unique_ptr<AudioDevice> open();
    ~AudioDevice();

    /// Plays from `offset` seconds. At the voice limit the oldest sound that does not loop makes room.
    Voice start(const Samples& samples, float offset, const Settings& settings);
    void adjust(Voice voice, const Settings& settings);
    void stop(Voice voice);
    void setGain(float gain);
    /// Restarts the output in place; the voices go on. False when the device is lost.
    bool reset();
    /// Whether the output limits the mix, so that stacked sounds do not clip. The machine's settings can refuse it.
    bool limited() const { return _limited; }

private:
    struct Channel {
        unsigned source = 0;
        Voice voice = 0;
        bool loop = false;
    };

    AudioDevice() = default;
    Channel* find(Voice voice);
    Channel& freeChannel();
    unsigned bufferOf(const Samples& samples);

    std::array<Channel, kVoiceLimit> _channels;
    std::map<Samples, unsigned> _buffers;
    bool _limited = false;
};

} // namespace ys
