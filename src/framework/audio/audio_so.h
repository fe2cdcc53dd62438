#pragma once

#include "engine/content/data_asset.h"

namespace ys {

class AudioSource;

/// The side of a sound asset that only the AudioManager calls.
class IAudioInternal {
public:
    virtual void playInternal(AudioSource* source) = 0;
    virtual void stopInternal() = 0;
    virtual void playBatchInternal(AudioSource* source) = 0;

protected:
    ~IAudioInternal() = default;
};

/// A sound that the AudioManager can play.
class AudioSO : public DataAsset, public IAudioInternal {
public:
    virtual void play(AudioSource* source) = 0;
    virtual void stop() = 0;
    virtual void resetIndexes() = 0;
    virtual float pitch() = 0;
    virtual void setPitch(float pitch) = 0;
    virtual int requiredCountForBatch() const = 0;
    virtual bool isLooped() const = 0;
    /// The source that it was played on last.
    virtual Handle<AudioSource> source() const = 0;
    virtual void setSource(Handle<AudioSource> source) = 0;
};

} // namespace ys
