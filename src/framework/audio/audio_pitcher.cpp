/*
 * Plays an effect at a pitch set just before it sounds, and drops calls that come too soon. play()
 * only stores the value; the asset's callback applies the pitch and notes the time, so a request
 * that never reaches it leaves the interval unspent.
 */
#include "framework/audio/audio_pitcher.h"

#include "engine/core/time.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/basic_audio_so.h"

namespace ys {

AudioPitcher::AudioPitcher(AudioFX audioFX, float initialPitch, float targetPitch, float interval)
    : _audioSO(AudioPlayer::BringAuidoSO(audioFX)), _audioFX(audioFX), _initialPitch(initialPitch),
      _targetPitch(targetPitch), _interval(interval) {
    if (_audioSO) _audioSO->onAudioBeforePlay = guarded(this, [this](AudioSource&) { onAudioBeforePlay(); });
}

void AudioPitcher::play(float normalizedValue) {
    if (Time::now() - _lastTime < _interval) return;
    _normalizedValue = normalizedValue;
    AudioPlayer::PlaySFX(_audioFX);
}

void AudioPitcher::onAudioBeforePlay() {
    // From 1 to 2, a value of 0.25 gives a pitch of 1.25.
    _audioSO->setPitch(lerp(_initialPitch, _targetPitch, _normalizedValue));
    _lastTime = Time::now();
}

} // namespace ys
