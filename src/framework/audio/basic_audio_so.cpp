/*
 * Plays one sound asset on a source given by the caller. play() remembers that source and passes
 * the request to the AudioManager, while playInternal() and playBatchInternal() choose the clip
 * and pitch and start the source. The clip index, batch index and pitch step live on between
 * plays, so repeated triggers walk through the lists and up the pitch range. resetIndexes() takes
 * them back to the start, on loading and after a pause in playing.
 */
#include "framework/audio/basic_audio_so.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "framework/audio/audio_manager.h"
#include "platform/log.h"

namespace ys {
namespace {

bool canPlay(const AudioSource* source, const AudioClip& clip) {
    if (!source)
        Log::info("[BasicAudioSO::play(AudioSource)] AudioSource is null!");
    else if (!clip)
        Log::info("[BasicAudioSO::play(AudioSource)] Clip is null!");
    return source && clip;
}

} // namespace

REGISTER(BasicAudioSO);

void BasicAudioSO::fields(Fields& f) {
    f("_clips", _clips)("_batch", _batch)("_requiredCountForBatch", _requiredCountForBatch)("_volume", _volume);
    f("_batchVolume", _batchVolume)("_pitch", _pitch)("_pitchStepCount", _pitchStepCount);
    f("_pitchResetDuration", _pitchResetDuration)("_timeProtect", _timeProtect)("_pitchRewind", _pitchRewind);
    f("_randomClipPlay", _randomClipPlay)("_randomPitch", _randomPitch)("_usePitch", _usePitch)("_loop", _loop);
}

void BasicAudioSO::onLoaded() {
    // nextPitch() divides by this count and takes a remainder by it, so zero must not get through.
    if (_pitchStepCount < 1) throw ContentError(assetPath() + ": _pitchStepCount must be at least 1");
    resetIndexes();
}

void BasicAudioSO::play(AudioSource* source) {
    if (!source) return Log::error("[BasicAudioSO::play] Source is null!");
    _source = source;
    if (const auto manager = AudioManager::instance()) manager->play(this, *source);
}

void BasicAudioSO::stop() {
    if (const auto manager = AudioManager::instance()) _source ? manager->stop(this, *_source) : manager->stop(this);
}

void BasicAudioSO::resetIndexes() {
    _clipPlayIndex = _batchPlayIndex = _pitchStep = 0;
    // Zero also lifts the _timeProtect guard, as soon as the clock itself has passed that
    // duration.
    _lastPlayTime = 0;
}

float BasicAudioSO::pitch() {
    if (_source) _source->pitch = _pitch.minValue;
    return _pitch.minValue;
}

void BasicAudioSO::setPitch(float pitch) {
    // Both ends get the same value, so stepped and random pitch come out constant from here on.
    _pitch = {pitch, pitch};
    if (_source) _source->pitch = pitch;
}

void BasicAudioSO::playInternal(AudioSource* source) {
    if (_clips.empty()) return Log::error("[BasicAudioSO::play(AudioSource)] No audio clip available.");
    // A refused call returns before an index moves, so it skips no clip and raises no pitch. With
    // _timeProtect 0.25 and a play at 5.0, a call at 5.125 is dropped and one at 5.25 goes
    // through.
    if (Time::now() - _lastPlayTime < _timeProtect) return;
    if (_usePitch && !_randomPitch) scheduleReset();

    // The index moves on even if this clip turns out null, so the next play tries the one after
    // it.
    const AudioClip& clip = nextClip(_clips, _clipPlayIndex);
    const float pitch = _usePitch ? nextPitch(_pitchRewind) : _pitch.minValue;
    if (!canPlay(source, clip)) return;
    source->clip = clip;
    source->pitch = pitch;
    source->loop = _loop;
    source->volume = _volume;
    // Called after the settings and before the start, so a listener can still change the clip,
    // pitch or volume.
    if (onAudioBeforePlay) onAudioBeforePlay(*source);
    source->play();
    _lastPlayTime = Time::now();
}

void BasicAudioSO::stopInternal() {
    if (_source) _source->stop();
}

void BasicAudioSO::playBatchInternal(AudioSource* source) {
    if (_batch.empty()) {
        Log::warning("[BasicAudioSO::play(AudioSource)] No batch audio clip available. Fallback to play method.");
        return play(source);
    }
    const AudioClip& clip = nextClip(_batch, _batchPlayIndex);
    if (!canPlay(source, clip)) return;
    source->clip = clip;
    // Batches share _pitchStep with single plays but wrap whatever _pitchRewind says. Without
    // _usePitch the source keeps its pitch.
    if (_usePitch) source->pitch = nextPitch(true);
    source->volume = _random.range(_batchVolume.minValue, _batchVolume.maxValue);
    source->play();
}

void BasicAudioSO::testPlay(AudioSource* source) {
    _source = source;
    playInternal(source);
}

void BasicAudioSO::scheduleReset() {
    // Drops the countdown of the previous play, which would otherwise reset the pitch in the
    // middle of a quick series.
    _delayTween.kill();
    _delayTween = delayedCall(*this, _pitchResetDuration, [this] {
        Log::info("[Audio::play] resetIndexes");
        resetIndexes();
    });
}

const AudioClip& BasicAudioSO::nextClip(const std::vector<AudioClip>& clips, int& index) {
    const int count = int(clips.size());
    // The exchange returns the old index and stores the next: three clips give 0, 1, 2, 0. The
    // list must not be empty.
    return clips[_randomClipPlay ? _random.range(0, count) : std::exchange(index, (index + 1) % count)];
}

float BasicAudioSO::nextPitch(bool wrap) {
    if (_randomPitch) return _random.range(_pitch.minValue, _pitch.maxValue);
    // With pitch 1 to 2 and 10 steps the plays give 1.0, 1.1, 1.2 and so on. Wrapping goes from
    // 1.9 back to 1.0; otherwise the step stops at 10 and the pitch stays at 2.0.
    const float pitch = lerp(_pitch.minValue, _pitch.maxValue, float(_pitchStep) / float(_pitchStepCount));
    _pitchStep = wrap ? (_pitchStep + 1) % _pitchStepCount : std::min(_pitchStep + 1, _pitchStepCount);
    return pitch;
}

} // namespace ys
