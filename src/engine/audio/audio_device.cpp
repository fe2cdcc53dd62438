/*
 * Plays 16-bit mono samples through a fixed set of OpenAL sources. open() makes the context
 * current, and everything afterwards relies on that, since the device is looked up through the
 * current context. start() claims a channel and returns a voice number, by which adjust() and
 * stop() find the channel again. Once a channel is reused, its old number matches nothing, so late
 * calls for a replaced sound have no effect.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/synth.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace ys {
namespace {

ALCdevice* currentDevice() {
    return alcGetContextsDevice(alcGetCurrentContext());
}

bool isSounding(unsigned source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

/// Keeps the sound libraries' own complaints about a missing device off the terminal while it lives: the game says
/// so once, in its log. It lasts only for the opening, since anything else written to stderr meanwhile is lost.
class QuietStandardError {
public:
    QuietStandardError() : _saved(dup(STDERR_FILENO)) {
        const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (sink >= 0) {
            dup2(sink, STDERR_FILENO);
            // Standard error keeps its own duplicate of the sink, so this descriptor can go.
            close(sink);
        }
    }
    ~QuietStandardError() {
        if (_saved < 0) return;
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }
    // A copy would restore and close the same saved descriptor twice.
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int _saved;
};

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
    // Lives until open() returns, so the early exits restore standard error too.
    const QuietStandardError quiet;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    // Where many sounds stack, the limiter turns the whole mix down for a moment instead of flattening its peaks.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Positions serve for panning alone, so distance must not change the volume.
    alDistanceModel(AL_NONE);
    std::unique_ptr<AudioDevice> result(new AudioDevice);
    ALCint limited = ALC_FALSE;
    // The attribute is merely a request, so the device is asked whether the limiter is really on.
    alcGetIntegerv(device, ALC_OUTPUT_LIMITER_SOFT, 1, &limited);
    result->_limited = limited == ALC_TRUE;
    for (Channel& channel : result->_channels) alGenSources(1, &channel.source);
    return result;
}

AudioDevice::~AudioDevice() {
    // Sources go first, because OpenAL refuses to delete a buffer that a source still holds.
    for (const Channel& channel : _channels) alDeleteSources(1, &channel.source);
    for (const auto& [samples, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    ALCcontext* context = alcGetCurrentContext();
    // Fetched while the context is still current, since the lookup goes through it. The context
    // must be gone before its device closes.
    ALCdevice* device = currentDevice();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

AudioDevice::Voice AudioDevice::start(const Samples& samples, float offset, const Settings& settings) {
    static Voice lastVoice = 0; // shared by all devices, so that a voice of a closed one matches nothing
    Channel& channel = freeChannel();
    // Numbers start at 1, which leaves 0 to mean no voice.
    channel.voice = ++lastVoice;
    // A channel taken from a sounding voice must stop first, as OpenAL rejects a new buffer on a
    // playing source.
    alSourceStop(channel.source);
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(bufferOf(samples)));
    alSourcef(channel.source, AL_SEC_OFFSET, offset);
    // Set before playing, so the sound does not start with the settings of the channel's previous
    // voice.
    adjust(channel.voice, settings);
    alSourcePlay(channel.source);
    return channel.voice;
}

void AudioDevice::adjust(Voice voice, const Settings& settings) {
    Channel* channel = find(voice);
    if (!channel) return;
    const float pan = std::clamp(settings.pan, -1.0f, 1.0f);
    channel->loop = settings.loop;
    alSourcef(channel->source, AL_GAIN, std::max(settings.gain, 0.0f));
    alSourcef(channel->source, AL_PITCH, std::max(settings.pitch, 0.01f));
    alSourcei(channel->source, AL_LOOPING, settings.loop);
    // Puts the source on a unit circle in front of the listener: pan 0.6 gives z = -0.8. Its
    // distance stays 1 for any pan.
    alSource3f(channel->source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
}

void AudioDevice::stop(Voice voice) {
    if (Channel* channel = find(voice)) alSourceStop(channel->source);
}

void AudioDevice::setGain(float gain) {
    alListenerf(AL_GAIN, gain);
}

bool AudioDevice::reset() {
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(currentDevice(), ALC_CONNECTED, 1, &connected);
    // A disconnected device returns false without a reset being tried.
    return connected && alcResetDeviceSOFT(currentDevice(), nullptr);
}

AudioDevice::Channel* AudioDevice::find(Voice voice) {
    const auto found = std::ranges::find(_channels, voice, &Channel::voice);
    return voice == 0 || found == _channels.end() ? nullptr : &*found;
}

AudioDevice::Channel& AudioDevice::freeChannel() {
    for (Channel& channel : _channels)
        if (!isSounding(channel.source)) return channel;
    // With every channel busy, the oldest sound that does not loop gives way. Among a loop with
    // voice 3 and single sounds 5 and 9, voice 5 is replaced; a loop is taken when all of them
    // loop.
    return *std::ranges::min_element(_channels, {}, [](const Channel& c) { return std::pair(c.loop, c.voice); });
}

unsigned AudioDevice::bufferOf(const Samples& samples) {
    // Samples are uploaded at their first use and the buffer is reused until the device is
    // destroyed.
    auto [entry, added] = _buffers.try_emplace(samples, 0);
    if (added) {
        alGenBuffers(1, &entry->second);
        const auto bytes = static_cast<ALsizei>(samples->size() * sizeof(std::int16_t));
        alBufferData(entry->second, AL_FORMAT_MONO16, samples->data(), bytes, synth::kSampleRate);
    }
    return entry->second;
}

} // namespace ys
