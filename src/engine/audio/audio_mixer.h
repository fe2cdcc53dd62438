#pragma once

#include "engine/content/data_asset.h"

#include <memory>
#include <vector>

namespace ys {

/// A bus with one volume for all the sources that play through it.
struct AudioMixerGroup {
    std::string name;
    /// The name under which AudioMixer::setFloat reaches `volume`.
    std::string volumeParameter;
    float volume = 0;   // dB
    float headroom = 0; // dB taken off, so that overlapping sounds do not clip

    void fields(Fields& f);
    float gain() const;
};

/// The groups that sources can play through.
class AudioMixer : public DataAsset {
public:
    void fields(Fields& f) override;

    std::vector<std::shared_ptr<AudioMixerGroup>> findMatchingGroups(std::string_view name) const;
    /// False when no group exposes that parameter.
    bool setFloat(std::string_view parameter, float decibels);

private:
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
};

} // namespace ys
