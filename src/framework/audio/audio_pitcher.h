#pragma once

#include "engine/core/object.h"
#include "framework/audio/audio_fx.h"

namespace ys {

class BasicAudioSO;

/// Plays one effect at a pitch that follows a value from 0 to 1, at most once in an interval. It takes over the pitch
/// of that effect's asset.
class AudioPitcher : public Object {
public:
    AudioPitcher(AudioFX audioFX, float initialPitch, float targetPitch, float interval);

    void play(float normalizedValue);
    void reset() { _lastTime = 0; }

private:
    void onAudioBeforePlay();

    Handle<BasicAudioSO> _audioSO;
    AudioFX _audioFX;
    float _initialPitch;
    float _targetPitch;
    float _interval; // seconds
    float _lastTime = 0;
    float _normalizedValue = 0;
};

} // namespace ys
