/*
 * Looks up mixer groups by name and sets their volume by parameter, which a source playing through
 * a group reads back as a gain.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/content/fields.h"

namespace ys {

REGISTER(AudioMixer);

void AudioMixerGroup::fields(Fields& f) {
    f("name", name)("volumeParameter", volumeParameter)("volume", volume)("headroom", headroom);
}

float AudioMixerGroup::gain() const {
    // Decibels become an amplitude factor: volume 0 with headroom 6 gives 10^(-0.3), about 0.5.
    return std::pow(10.f, (volume - headroom) / 20);
}

void AudioMixer::fields(Fields& f) {
    f("groups", _groups);
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::findMatchingGroups(std::string_view name) const {
    auto found = _groups;
    std::erase_if(found, [&](const auto& group) { return group->name != name; });
    return found;
}

bool AudioMixer::setFloat(std::string_view parameter, float decibels) {
    for (const auto& group : _groups) {
        if (group->volumeParameter != parameter) continue;
        // The first match takes the value; later groups with that parameter keep theirs.
        group->volume = decibels;
        return true;
    }
    return false;
}

} // namespace ys
