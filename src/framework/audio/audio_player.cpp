/*
 * Finds the asset listed for an effect and passes it to AudioManager, which does the playing. The
 * static functions fetch the player's instance and forward to its members; without an instance
 * they do nothing, or answer false or an empty handle. The members depend on the manager's
 * instance in the same way.
 */
#include "framework/audio/audio_player.h"

#include "engine/content/fields.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/basic_audio_so.h"
#include "platform/log.h"

namespace ys {

template <class T>
void AudioData<T>::fields(Fields& f) {
    f("soundFX", soundFX)("audio", audio);
}

template <class T>
void BaseAudioPlayer<T>::fields(Fields& f) {
    f("_audioList", _audioList);
}

template <class T>
void BaseAudioPlayer<T>::PlaySFX(T soundFX, bool mode3D, bool onlyOnce) {
    if (const auto player = BaseAudioPlayer::instance()) player->playSFX(soundFX, mode3D, onlyOnce);
}

template <class T>
void BaseAudioPlayer<T>::Play3DSFX(T soundFX, Vec3 position) {
    if (const auto player = BaseAudioPlayer::instance()) player->play3DSFX(soundFX, position);
}

template <class T>
void BaseAudioPlayer<T>::StopSFX(T soundFX) {
    if (const auto player = BaseAudioPlayer::instance()) player->stopSFX(soundFX);
}

template <class T>
void BaseAudioPlayer<T>::StopAllSFX() {
    if (const auto player = BaseAudioPlayer::instance()) player->stopAllSFX();
}

template <class T>
bool BaseAudioPlayer<T>::IsPlaying(T soundFX) {
    const auto player = BaseAudioPlayer::instance();
    return player && player->isPlaying(soundFX);
}

template <class T>
Handle<BasicAudioSO> BaseAudioPlayer<T>::BringAuidoSO(T soundFX) {
    const auto player = BaseAudioPlayer::instance();
    return player ? player->bringAudioSO(soundFX) : nullptr;
}

template <class T>
void BaseAudioPlayer<T>::playSFX(T soundFX, bool mode3D, bool onlyOnce) const {
    // `onlyOnce` means not while the effect is still sounding; after it has ended it can play
    // again.
    if (onlyOnce && isPlaying(soundFX)) return;
    const auto asset = assetToPlay(soundFX);
    // The asset is empty for an unlisted effect, which the manager ignores.
    if (const auto manager = AudioManager::instance()) manager->play(asset, mode3D);
}

template <class T>
void BaseAudioPlayer<T>::play3DSFX(T soundFX, Vec3 position) const {
    // Overlap is always refused here, whereas playSFX() leaves it to the caller.
    if (isPlaying(soundFX)) return;
    const auto asset = assetToPlay(soundFX);
    if (const auto manager = AudioManager::instance()) manager->play3D(asset, position);
}

template <class T>
void BaseAudioPlayer<T>::stopSFX(T soundFX) const {
    if (const auto manager = AudioManager::instance()) manager->stop(bringAudioSO(soundFX));
}

template <class T>
void BaseAudioPlayer<T>::stopAllSFX() const {
    // Entries that are not playing can be passed too, as stop() returns early for an asset without
    // a source.
    if (const auto manager = AudioManager::instance())
        for (const AudioData<T>& entry : _audioList) manager->stop(entry.audio);
}

template <class T>
bool BaseAudioPlayer<T>::isPlaying(T soundFX) const {
    const auto manager = AudioManager::instance();
    return manager && manager->isPlaying(bringAudioSO(soundFX));
}

// The silent lookup, for questions and stopping; assetToPlay() is the one that logs an unlisted
// effect.
template <class T>
Handle<BasicAudioSO> BaseAudioPlayer<T>::bringAudioSO(T soundFX) const {
    const AudioData<T>* entry = findEntry(soundFX);
    return entry ? entry->audio : nullptr;
}

template <class T>
const AudioData<T>* BaseAudioPlayer<T>::findEntry(T soundFX) const {
    // If an effect is listed twice, the first entry wins. The result points into _audioList.
    const auto found = std::ranges::find(_audioList, soundFX, &AudioData<T>::soundFX);
    return found == _audioList.end() ? nullptr : &*found;
}

template <class T>
Handle<BasicAudioSO> BaseAudioPlayer<T>::assetToPlay(T soundFX) const {
    if (const AudioData<T>* entry = findEntry(soundFX)) return entry->audio;
    Log::info("[AudioPlayer::playerSFX] Could not found SFX: '{0}'", enumName(soundFX));
    return nullptr;
}

// The member templates are defined in this source file, so a player for another effect type needs
// its own instantiation here, or its users will not link.
template class BaseAudioPlayer<AudioFX>;
REGISTER(AudioPlayer);

} // namespace ys
