#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "framework/audio/audio_so.h"
#include "framework/util/ranged_float.h"

namespace ys {

/// A sound effect. It picks its clip (in turn or at random) and its pitch (fixed, random, or a step higher with each
/// play until a quiet spell), and can refuse to be retriggered too fast.
class BasicAudioSO : public AudioSO {
public:
    void fields(Fields& f) override;

    void play(AudioSource* source) override;
    void stop() override;
    void resetIndexes() override;
    /// Also puts the remembered source back to the lowest pitch.
    float pitch() override;
    void setPitch(float pitch) override;
    int requiredCountForBatch() const override { return _requiredCountForBatch; }
    bool isLooped() const override { return _loop; }
    Handle<AudioSource> source() const override { return _source; }
    void setSource(Handle<AudioSource> source) override { _source = source; }

    void playInternal(AudioSource* source) override;
    void stopInternal() override;
    void playBatchInternal(AudioSource* source) override;

    // For auditioning a sound without a manager.
    void testPlay(AudioSource* source);
    void testStop() { stopInternal(); }
    void testBatch(AudioSource* source) { playBatchInternal(source); }

    std::function<void(AudioSource&)> onAudioBeforePlay;

private:
    void onLoaded() override;
    void scheduleReset();
    const AudioClip& nextClip(const std::vector<AudioClip>& clips, int& index);
    float nextPitch(bool wrap);

    std::vector<AudioClip> _clips;
    std::vector<AudioClip> _batch;
    int _requiredCountForBatch = 3;
    float _volume = 1;
    RangedFloat _batchVolume{1, 1};
    RangedFloat _pitch{1, 1};
    int _pitchStepCount = 10;
    float _pitchResetDuration = 2; // real seconds
    float _timeProtect = 0;        // game seconds
    bool _pitchRewind = false;
    bool _randomClipPlay = false;
    bool _randomPitch = false;
    bool _usePitch = false;
    bool _loop = false;

    int _clipPlayIndex = 0;
    int _batchPlayIndex = 0;
    int _pitchStep = 0;
    Handle<AudioSource> _source;
    Tween _delayTween;
    float _lastPlayTime = 0;
    /// Its own, so that switching sound off does not change the course of the game.
    RandomGenerator _random;
};

} // namespace ys
