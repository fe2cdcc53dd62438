/*
 * Plays a piece of music on the caller's source and fades it by tweening that source's volume.
 * play() finds the clip if need be and overwrites the source's settings before starting it. The
 * fades work on whatever the source is playing, so play() belongs before fadeIn(), which starts
 * nothing itself.
 */
#include "framework/audio/music_so.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "platform/log.h"

namespace ys {
namespace {

Tween fadeVolume(AudioSource& source, float volume, float duration) {
    // Both lambdas hold the source by reference and are valid only as long as it lives.
    const auto get = [&source] { return source.volume; };
    const auto set = [&source](float value) { source.volume = value; };
    return tweenProperty(source, get, set, volume, duration).ease(Ease::InExpo);
}

/// Ends with the fade at the latest, which may aim lower than the volume that the source had.
Routine reportFadeIn(const AudioSource* source, float formerVolume, Tween fade) {
    while (source->volume < formerVolume && !fade.isOver()) {
        Log::info("************ FadeIn Volume: {0}", source->volume);
        co_await nextFrame();
    }
    Log::info("************ FadeIn Completed music: {0} Volume: {1}", source->clip.name(), source->volume);
}

} // namespace

REGISTER(MusicSO);

void MusicSO::fields(Fields& f) {
    f("_music", _music)("_assetName", _assetName)("_volume", _volume)("_pitch", _pitch)("_loop", _loop);
}

void MusicSO::cache() {
    // Looks the clip up once and keeps it; the name "Theme" is sought as "Audio/Theme".
    if (!_music) _music = AudioClip::find(assetFullPath());
}

void MusicSO::play(AudioSource& source) {
    cache();
    source.stop();
    source.clip = _music;
    source.volume = _volume;
    source.pitch = _pitch;
    source.loop = _loop;
    source.play();
}

void MusicSO::stop(AudioSource& source) const {
    source.stop();
}

void MusicSO::pause(AudioSource& source) const {
    source.pause();
}

void MusicSO::resume(AudioSource& source) const {
    source.play();
}

void MusicSO::fadeIn(float duration, AudioSource& source, Action onComplete) const {
    // Silences the source before the tween begins. The former volume only tells reportFadeIn()
    // when to finish; the fade itself aims at _volume.
    const float formerVolume = std::exchange(source.volume, 0);
    const Tween fade = fadeVolume(source, _volume, duration).onComplete(std::move(onComplete));
    startTask(&source, reportFadeIn(&source, formerVolume, fade));
}

void MusicSO::fadeOut(float duration, AudioSource& source, Action onComplete) const {
    // The source is stopped before the caller's action runs, so that action can start other music
    // on the same source.
    fadeVolume(source, 0, duration).onComplete([&source, onComplete = std::move(onComplete)] {
        source.stop();
        if (onComplete) onComplete();
    });
    Log::info("************ FadeOut Completed music: {0} Volume: {1}", source.clip.name(), source.volume);
}

} // namespace ys
