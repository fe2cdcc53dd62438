#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace ys {

struct AudioMixerGroup;

/// Plays one clip at a time. It counts its own, unscaled time, so it finishes in the same frame with or without a
/// sound device. Changes of its values are heard from the end of the frame.
class AudioSource : public Component {
public:
    void fields(Fields& f) override;

    /// From the start, or from where it was paused.
    void play();
    void pause();
    void stop();
    /// False while paused.
    bool isPlaying() const { return _state == State::Playing; }
    /// Seconds into the clip.
    float time() const { return _time; }

    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;
    /// 0 is heard evenly, 1 from the object's position.
    float spatialBlend = 0;
    /// Beyond it a positional sound grows fainter.
    float minDistance = 1;
    std::shared_ptr<AudioMixerGroup> outputGroup;

private:
    enum class State { Stopped, Playing, Paused };

    void onEnable() override;
    void onDisable() override { stop(); }
    void onLateUpdate() override;
    AudioDevice::Settings settings() const;
    void startVoice();
    void stopVoice();

    State _state = State::Stopped;
    AudioClip _playingClip;
    float _time = 0;
    long long _startFrame = 0;
    AudioDevice::Voice _voice = 0;
    int _generation = 0;
};

} // namespace ys
