/*
 * Loads sound recipes from content by name and renders them to 16-bit samples on demand. named()
 * parses a recipe once and caches it, find() and read() go through it, and clips of the same name
 * share one Data. Loading yields the recipe and length; the costlier rendering waits for
 * samples().
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/synth.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"

#include <mutex>

namespace ys {
namespace {

/// Hz, or a note name.
float readFrequency(const Reader& reader) {
    const float frequency = reader.isText() ? synth::noteFrequency(reader.asText()) : reader.asFloat();
    if (frequency <= 0) reader.fail("expected a frequency above 0 or a note such as \"F#4\"");
    return frequency;
}

void readSweep(const Reader& layer, std::string_view key, synth::Sweep& sweep) {
    // A missing key leaves the sweep at its defaults. One value gives a constant frequency, an
    // array runs from its first to its second.
    if (!layer.has(key)) return;
    const Reader value = layer[key];
    sweep.from = readFrequency(value.isArray() ? value[0] : value);
    sweep.to = value.isArray() ? readFrequency(value[1]) : sweep.from;
}

synth::SoundLayer readLayer(const Reader& reader) {
    synth::SoundLayer layer;
    Vec2 vibrato, tremolo;
    Fields f;
    f("wave", layer.wave)("repeat", layer.repeat)("at", layer.at)("step", layer.step)("stepScale", layer.stepScale);
    f("fade", layer.fade)("scatter", layer.scatter)("length", layer.length)("attack", layer.attack);
    f("hold", layer.hold)("gain", layer.gain)("resonance", layer.resonance)("vibrato", vibrato)("tremolo", tremolo);
    // The listed keys are read by hand below, because they accept notes as well as numbers and may
    // hold arrays.
    f.read(reader, {"pitch", "notes", "lowpass", "highpass", "bandpass"});
    if (layer.length <= 0 || layer.resonance <= 0) reader.fail("length and resonance must be above 0");

    layer.vibrato = {vibrato.x, vibrato.y};
    layer.tremolo = {tremolo.x, tremolo.y};
    readSweep(reader, "pitch", layer.pitch);
    readSweep(reader, "lowpass", layer.lowpass);
    readSweep(reader, "highpass", layer.highpass);
    readSweep(reader, "bandpass", layer.bandpass);
    if (reader.has("notes")) {
        const Reader notes = reader["notes"];
        for (int i = 0; i < notes.size(); ++i) layer.notes.push_back(readFrequency(notes[i]));
    }
    return layer;
}

synth::SoundRecipe readRecipe(const Reader& reader) {
    synth::SoundRecipe recipe;
    Fields()("room", recipe.room)("loudness", recipe.loudness).read(reader, {"layers"});
    const Reader layers = reader["layers"];
    if (layers.size() == 0) layers.fail("a sound needs a layer");
    for (int i = 0; i < layers.size(); ++i) recipe.layers.push_back(readLayer(layers[i]));
    return recipe;
}

std::string contentName(std::string_view name) {
    return "sounds/" + std::string(name);
}

// The variable exists for its initialiser, which registers the kind. The callback loads the sound,
// so a bad recipe throws there.
[[maybe_unused]] const bool checked =
    Content::registerKind("sounds", [](const std::string& name) { AudioClip::named(name); });

} // namespace

struct AudioClip::Data {
    std::string name;
    synth::SoundRecipe recipe;
    float length;
    std::once_flag rendered;
    AudioDevice::Samples samples;
};

AudioClip AudioClip::named(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Data>, std::less<>> loaded;
    // Creates an empty entry for a new name. If reading the recipe throws, the entry stays empty
    // and the next call tries again.
    auto& data = loaded[std::string(name)];
    if (!data) {
        const synth::SoundRecipe recipe = readRecipe(Content::document(contentName(name)).root());
        // The arguments fill the first three members of Data in order, so reordering those members
        // breaks this line.
        data = std::make_shared<Data>(std::string(name), recipe, recipe.duration());
    }
    AudioClip clip;
    clip._data = data;
    return clip;
}

AudioClip AudioClip::find(std::string_view name) {
    return Content::exists(contentName(name)) ? named(name) : AudioClip();
}

std::string AudioClip::name() const {
    return _data ? _data->name : "";
}

float AudioClip::length() const {
    return _data ? _data->length : 0;
}

const synth::SoundRecipe& AudioClip::recipe() const {
    // Needs a clip that is not empty, unlike name() and length().
    return _data->recipe;
}

const AudioDevice::Samples& AudioClip::samples() const {
    // Threads that arrive during the rendering wait for it to finish. Should it throw, the flag
    // stays unset and a later call renders again.
    std::call_once(_data->rendered, [this] {
        auto samples = std::make_shared<std::vector<std::int16_t>>();
        // A sample of 1 becomes 32767, the highest 16-bit value; the recipe has to render within
        // -1 to 1 for the cast to fit.
        for (const float sample : _data->recipe.render()) samples->push_back(std::int16_t(toInt(sample * 32767)));
        _data->samples = samples;
    });
    return _data->samples;
}

void AudioClip::read(const Reader& reader) {
    *this = reader.isNull() ? AudioClip() : find(reader.asText());
    // Null is a valid way to say no sound, so just a name that finds nothing fails.
    if (!_data && !reader.isNull()) reader.fail("there is no sound \"" + reader.asText() + "\"");
}

void AudioClip::write(Writer writer) const {
    _data ? writer.set(_data->name) : writer.setNull();
}

} // namespace ys
