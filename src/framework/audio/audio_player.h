#pragma once

#include "engine/content/data_asset.h"
#include "framework/audio/audio_fx.h"
#include "framework/singletons/singleton.h"

namespace ys {

class BasicAudioSO;

template <class T>
struct AudioData {
    T soundFX{};
    Handle<BasicAudioSO> audio;

    void fields(Fields& f);
};

/// The table from the members of an enumeration to sound assets. Without a table or an AudioManager, its static calls
/// do nothing.
template <class T>
class BaseAudioPlayer : public SingletonDontDestroy<BaseAudioPlayer<T>> {
public:
    void fields(Fields& f) override;

    /// With `onlyOnce`, not while it is still playing.
    static void PlaySFX(T soundFX, bool mode3D = false, bool onlyOnce = false);
    /// Never overlaps itself.
    static void Play3DSFX(T soundFX, Vec3 position);
    static void StopSFX(T soundFX);
    static void StopAllSFX();
    static bool IsPlaying(T soundFX);
    static Handle<BasicAudioSO> BringAuidoSO(T soundFX);

private:
    void playSFX(T soundFX, bool mode3D, bool onlyOnce) const;
    void play3DSFX(T soundFX, Vec3 position) const;
    void stopSFX(T soundFX) const;
    void stopAllSFX() const;
    bool isPlaying(T soundFX) const;
    Handle<BasicAudioSO> bringAudioSO(T soundFX) const;
    const AudioData<T>* findEntry(T soundFX) const;
    /// Logs a member without an entry.
    Handle<BasicAudioSO> assetToPlay(T soundFX) const;

    std::vector<AudioData<T>> _audioList;
};

extern template class BaseAudioPlayer<AudioFX>;

/// The game's sounds: `AudioPlayer::PlaySFX(AudioFX::DoorHit)`.
class AudioPlayer : public BaseAudioPlayer<AudioFX> {};

} // namespace ys
