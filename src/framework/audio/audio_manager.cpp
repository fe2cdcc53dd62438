/*
 * Plays sound assets on a pool of audio sources that grows when no idle one is left. Each play is
 * noted as an element pairing source and asset; onUpdate() looks for elements whose source has
 * fallen silent, returns those sources and drops the elements. Only sources on the in-use list can
 * be returned, so a caller's own source takes the same path without entering the pool. The sound
 * switch in the data record is checked before every play, and turning it off through the manager
 * stops what is running.
 */
#include "framework/audio/audio_manager.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "framework/audio/audio_so.h"
#include "framework/data/base_data_asset.h"
#include "framework/events/events.h"
#include "platform/log.h"

#include <fmt/format.h>

namespace ys {

REGISTER(AudioManager);

std::string AudioElement::toString() const {
    return fmt::format("AudioSO: '{0}', AudioSource: '{1}'", audioSO ? audioSO->assetName() : "",
                       audioSource ? audioSource->clip.name() : "");
}

void AudioManager::fields(Fields& f) {
    f("_baseDataSO", _baseDataSO)("_mixer", _mixer)("_audioParent", _audioParent);
}

void AudioManager::onAwake() {
    const auto groups = _mixer->findMatchingGroups("Master");
    // Without the group _masterGroup stays empty, and sounds still play, on sources given an empty
    // output group.
    if (groups.empty())
        Log::info("[AudioManager::Awake] could not found 'Master' group in audio mixer!");
    else
        _masterGroup = groups.front();
}

void AudioManager::onEnable() {
    addListener(Events::SETTINGS_SOUND_STATE_CHANED, &AudioManager::onSoundStateChange);
}

void AudioManager::onStart() {
    _mixer->setFloat(ExposedVolumeParam, 10);
}

void AudioManager::onDisable() {
    removeListener(Events::SETTINGS_SOUND_STATE_CHANED, &AudioManager::onSoundStateChange);
    stopAllAudio();
}

void AudioManager::onUpdate() {
    // Finished elements are copied out first, because erasing from the list while looping over it
    // would invalidate the loop.
    std::vector<AudioElement> finished;
    for (const AudioElement& element : _playingAudioElements)
        if (!element.audioSource || !element.audioSource->isPlaying()) finished.push_back(element);
    for (const AudioElement& element : finished) {
        // The source goes back before the element is removed: returnPoolAudioSource() finds the
        // asset to detach by way of the elements still listed.
        returnPoolAudioSource(element.audioSource);
        removeAudioElement(element);
    }
}

void AudioManager::play(AudioSO* asset, bool mode3D) {
    // A flat sound is put at the origin, while a 3D one passes no position and leaves the source's
    // object where it stands.
    playPooled(asset, mode3D ? 1 : 0, mode3D ? std::nullopt : std::optional(Vec3()));
}

void AudioManager::play3D(AudioSO* asset, Vec3 position) {
    playPooled(asset, 1, position);
}

void AudioManager::playPooled(AudioSO* asset, float spatialBlend, std::optional<Vec3> position) {
    if (!isSoundOn() || !asset) return;
    AudioSource& source = generateAudioSourceIfNeeded();
    source.spatialBlend = spatialBlend;
    if (position) source.object().setPosition(*position);
    // Makes this the play that stop(asset) and isPlaying() refer to. An earlier play of the same
    // asset stays listed until its own source is silent.
    asset->setSource(source);
    addAudioElement({source, asset});
    asset->playInternal(&source);
}

void AudioManager::play(AudioSO* asset, AudioSource& source) {
    if (!isSoundOn() || !asset) return;
    // One element per pair is enough, so repeating a sound on the same source does not pile up
    // entries.
    if (!hasAudioElement(asset, source)) addAudioElement({source, asset});
    asset->playInternal(&source);
}

void AudioManager::stop(AudioSO* asset) {
    AudioSource* source = asset ? asset->source().get() : nullptr;
    if (!source) return;
    // The element is not removed here; onUpdate() drops it once its source no longer plays.
    asset->stopInternal();
    asset->setSource(nullptr);
    returnPoolAudioSource(source);
}

void AudioManager::stop(AudioSO* asset, AudioSource& source) {
    if (hasAudioElement(asset, source)) asset->stopInternal();
    // Does nothing for a caller's own source, which is not on the in-use list.
    returnPoolAudioSource(&source);
}

bool AudioManager::isPlaying(const AudioSO* asset) const {
    return asset && asset->source() && asset->source()->isPlaying();
}

bool AudioManager::isSoundOn() const {
    return _baseDataSO->sound;
}

void AudioManager::setSoundOn(bool on) {
    _baseDataSO->sound = on;
    // Turning sound on again resumes nothing; stopped sounds have to be played anew.
    if (!on) stopAllAudio();
}

AudioSource& AudioManager::generateAudioSourceIfNeeded() {
    Handle<AudioSource> source;
    // An idle source may have been destroyed in the meantime, so empty handles are thrown away
    // until a live one turns up or the list runs out.
    while (!source && !_availableAudioSources.empty()) {
        source = _availableAudioSources.back();
        _availableAudioSources.pop_back();
    }
    if (!source) {
        source = _audioParent->addComponent<AudioSource>();
        // Set only on creation; a reused source keeps both settings.
        source->outputGroup = _masterGroup;
        source->minDistance = 80;
    }
    return *_inUseAudioSources.emplace_back(source);
}

bool AudioManager::hasInternalAudioSource(const AudioSource* source) const {
    // Null is ruled out first, since an empty handle in the list would match it.
    return source && std::ranges::count(_inUseAudioSources, source, &Handle<AudioSource>::get) > 0;
}

void AudioManager::returnPoolAudioSource(AudioSource* source) {
    // This also makes a second return harmless: a source already moved to the idle list cannot
    // enter it twice and be lent to two sounds.
    if (!hasInternalAudioSource(source)) return;
    source->stop();
    // An asset that kept it would take the source's next sound for its own.
    for (const AudioElement& element : _playingAudioElements)
        if (element.audioSO->source().get() == source) element.audioSO->setSource(nullptr);
    std::erase_if(_inUseAudioSources, [&](const auto& used) { return used.get() == source; });
    _availableAudioSources.emplace_back(source);
}

void AudioManager::removeAudioElement(const AudioElement& element) {
    // Removes only the first match, so of two equal elements each call takes out one.
    const auto found = std::ranges::find(_playingAudioElements, element);
    if (found != _playingAudioElements.end()) _playingAudioElements.erase(found);
}

// The result points into the list and holds only until the list next changes.
const AudioElement* AudioManager::bringAudioElement(AudioSO* asset, AudioSource& source) const {
    const auto found = std::ranges::find(_playingAudioElements, AudioElement{source, asset});
    return found == _playingAudioElements.end() ? nullptr : &*found;
}

void AudioManager::stopAllAudio() {
    for (const AudioElement& element : _playingAudioElements) {
        // Stopped directly as well, because returnPoolAudioSource() passes over callers' sources.
        // The elements stay for onUpdate() to clear, as erasing them here would break the loop.
        if (element.audioSource) element.audioSource->stop();
        returnPoolAudioSource(element.audioSource);
    }
}

} // namespace ys
