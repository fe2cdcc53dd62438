/*
 * Keeps track of which sound asset plays on which audio source, and lends out pooled sources for
 * it. A play adds an element to the playing list, and the update removes it after the source has
 * fallen silent. Meanwhile a pooled source moves from the idle list to the in-use list and back,
 * so it is never lent twice at once.
 */
#pragma once

#include "framework/singletons/singleton.h"

#include <optional>

namespace ys {

class AudioMixer;
class AudioSO;
class AudioSource;
class BaseDataSO;
struct AudioMixerGroup;

/// One play of a sound.
struct AudioElement {
    Handle<AudioSource> audioSource;
    Handle<AudioSO> audioSO;

    // Both parts must match: the same asset on another source is a separate play.
    bool operator==(const AudioElement& other) const {
        return audioSource.id() == other.audioSource.id() && audioSO.id() == other.audioSO.id();
    }
    std::string toString() const;
};

/// Plays sound assets on pooled sources, and nothing while the player has switched sound off.
class AudioManager : public BaseSingleton<AudioManager> {
public:
    static constexpr std::string_view ExposedVolumeParam = "MasterVolume";

    void fields(Fields& f) override;

    void play(AudioSO* asset, bool mode3D);
    void play3D(AudioSO* asset, Vec3 position);
    /// On a source of the caller's, which never enters the pool.
    void play(AudioSO* asset, AudioSource& source);
    /// Stops its latest play.
    void stop(AudioSO* asset);
    void stop(AudioSO* asset, AudioSource& source);
    // Asks the source that the asset holds at present, so an older play that still overlaps does
    // not count.
    bool isPlaying(const AudioSO* asset) const;

    bool isSoundOn() const;
    /// Does not save the record.
    void setSoundOn(bool on);

private:
    void onAwake() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    void onSoundStateChange(bool on) { setSoundOn(on); }

    // An empty `position` leaves the source's object where it is.
    void playPooled(AudioSO* asset, float spatialBlend, std::optional<Vec3> position);
    AudioSource& generateAudioSourceIfNeeded();
    bool hasInternalAudioSource(const AudioSource* source) const;
    void returnPoolAudioSource(AudioSource* source);
    void addAudioElement(const AudioElement& element) { _playingAudioElements.push_back(element); }
    void removeAudioElement(const AudioElement& element);
    bool hasAudioElement(AudioSO* asset, AudioSource& source) const { return bringAudioElement(asset, source); }
    const AudioElement* bringAudioElement(AudioSO* asset, AudioSource& source) const;
    void stopAllAudio();

    Handle<BaseDataSO> _baseDataSO;
    Handle<AudioMixer> _mixer;
    Handle<SceneObject> _audioParent;
    std::shared_ptr<AudioMixerGroup> _masterGroup;
    // Includes plays on callers' sources, and may hold stopped ones until the next update.
    std::vector<AudioElement> _playingAudioElements;
    // Used from the back, so the source returned last is lent first.
    std::vector<Handle<AudioSource>> _availableAudioSources;
    // Being listed here is what marks a source as the pool's to take back.
    std::vector<Handle<AudioSource>> _inUseAudioSources;
};

} // namespace ys
