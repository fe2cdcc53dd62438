#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/content/data_asset.h"
#include "engine/core/signal.h"

namespace ys {

class AudioSource;

/// A piece of music that is loaded by name and played, or faded, on the caller's source.
class MusicSO : public DataAsset {
public:
    static constexpr std::string_view kBasePath = "Audio/";

    void fields(Fields& f) override;

    std::string assetFullPath() const { return std::string(kBasePath) + _assetName; }
    void cache();
    void play(AudioSource& source);
    void stop(AudioSource& source) const;
    void pause(AudioSource& source) const;
    void resume(AudioSource& source) const;
    void fadeIn(float duration, AudioSource& source, Action onComplete = {}) const;
    void fadeOut(float duration, AudioSource& source, Action onComplete = {}) const;

private:
    AudioClip _music;
    std::string _assetName;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = true;
};

} // namespace ys
