/*
 * Renders sound recipes to samples by adding sines or noise, layer by layer. Each note is built in
 * its own buffer, filtered, shaped by the envelope and added to the mix at its start time. The
 * whole mix then gets the room, a high-pass, the gain that brings it to the wanted loudness, and a
 * soft ceiling. One random generator runs through all layers in order, so a change to one layer
 * can alter the random details of those after it.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace ys::synth {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kRoomTail = 0.45f;  // seconds
constexpr float kCeiling = 0.9f;    // no sample goes beyond it
constexpr float kKnee = 0.55f;      // peaks above it are rounded off
constexpr size_t kControlStep = 16; // samples between updates of pitch and cut-offs

size_t sampleCount(float seconds) {
    return static_cast<size_t>(std::max(seconds, 0.0f) * kSampleRate);
}

// Equal shares give equal ratios: from 200 to 800 Hz, the middle is 400. Neither end may be zero
// when the sweep is used.
float valueAt(Sweep sweep, float share) {
    return sweep.from * std::pow(sweep.to / sweep.from, share);
}

/// From -1 to 1.
float draw(std::minstd_rand& random) {
    // The standard fixes the sequence of this generator but not that of its distributions, so the
    // number is scaled by hand.
    return static_cast<float>(random() % 65536) / 32767.5f - 1;
}

// One sine of a timbre. The ratio multiplies the note's frequency; a negative gain turns the sine
// upside down.
struct Partial {
    float ratio, gain;
    float damping; // extra decay over the note: high partials of a struck body die first
};

std::span<const Partial> partialsOf(Wave wave) {
    // The tables are static because the returned span only points at them.
    static constexpr Partial sine[] = {{1, 1, 0}};
    static constexpr Partial triangle[] = {{1, 1, 0}, {3, -0.11f, 0}, {5, 0.04f, 0}};
    static constexpr Partial square[] = {{1, 1, 0}, {3, 0.33f, 0}, {5, 0.2f, 0}, {7, 0.13f, 0}, {9, 0.07f, 0}};
    static constexpr Partial saw[] = {{1, 1, 0},    {2, 0.5f, 0},  {3, 0.33f, 0}, {4, 0.25f, 0},
                                      {5, 0.2f, 0}, {6, 0.16f, 0}, {7, 0.12f, 0}, {8, 0.08f, 0}};
    static constexpr Partial bell[] = {{1, 1, 0}, {2, 0.3f, 3}, {3.01f, 0.14f, 7}, {4.2f, 0.1f, 14}};
    static constexpr Partial metal[] = {
        {1, 1, 0}, {1.47f, 0.6f, 1}, {2.09f, 0.5f, 3}, {2.76f, 0.35f, 5}, {4.07f, 0.2f, 9}};
    static constexpr Partial wood[] = {{1, 1, 0}, {2.57f, 0.4f, 10}, {3.93f, 0.25f, 18}};
    static constexpr Partial brass[] = {{1, 0.7f, 0},  {1.004f, 0.4f, 0}, {2, 0.6f, 0.5f}, {3, 0.42f, 1},
                                        {4, 0.26f, 2}, {5, 0.15f, 3},     {6, 0.08f, 4}};
    switch (wave) {
    case Wave::Sine: return sine;
    case Wave::Triangle: return triangle;
    case Wave::Square: return square;
    case Wave::Saw: return saw;
    case Wave::Bell: return bell;
    case Wave::Metal: return metal;
    case Wave::Wood: return wood;
    case Wave::Brass: return brass;
    case Wave::Noise: break;
    }
    // Noise has no partials; renderNote() fills the note with random samples instead.
    return {};
}

/// A state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };

    void tune(float cutoff, float resonance) {
        // The tangent grows without bound towards half the sample rate, so the cut-off stops at
        // 0.45 of it, 19845 Hz.
        _g = std::tan(kTurn / 2 * std::min(cutoff / kSampleRate, 0.45f));
        _k = 1 / resonance;
        _scale = 1 / (1 + _g * (_g + _k));
    }

    Bands run(float input) {
        const float high = (input - (_g + _k) * _band - _low) * _scale;
        const float band = _g * high + _band;
        const float low = _g * band + _low;
        // _band and _low carry the filter's memory from one sample to the next, so samples must
        // come in order and each note needs its own Filter.
        _band = band + _g * high;
        _low = low + _g * band;
        return {low, band, high};
    }

private:
    float _g = 0, _k = 1, _scale = 1, _band = 0, _low = 0;
};

void addPartial(std::span<float> note, const SoundLayer& layer, Sweep pitch, Partial partial) {
    float phase = 0, advance = 0, gain = 0;
    for (size_t i = 0; i < note.size(); ++i) {
        if (i % kControlStep == 0) {
            const float share = static_cast<float>(i) / static_cast<float>(note.size());
            // Share times length is the time in seconds since the note began; the bend is in
            // semitones, hence the division by 12 below.
            const float bend = layer.vibrato.depth * std::sin(kTurn * layer.vibrato.rate * share * layer.length);
            advance = valueAt(pitch, share) * std::exp2(bend / 12) * partial.ratio / kSampleRate;
            // From 0.4 of the sample rate, 17640 Hz, a partial is muted: above half the rate it
            // would fold back as a false lower tone.
            gain = advance < 0.4f ? partial.gain * std::exp(-partial.damping * share) : 0;
        }
        note[i] += gain * std::sin(kTurn * phase);
        phase += advance;
        // The phase counts turns and stays below about 1, since a growing float would lose
        // precision over a long note.
        phase -= std::floor(phase);
    }
}

// Replaces the note by the chosen band of its filtered self. A sweep that starts at zero or below
// means no filter and leaves the note as it is.
void filter(std::span<float> note, Sweep cutoff, float detune, float resonance, float Filter::Bands::*output) {
    if (cutoff.from <= 0) return;
    Filter state;
    for (size_t i = 0; i < note.size(); ++i) {
        if (i % kControlStep == 0)
            state.tune(detune * valueAt(cutoff, static_cast<float>(i) / static_cast<float>(note.size())), resonance);
        note[i] = state.run(note[i]).*output;
    }
}

// The level rises in a straight line, holds, then falls to exactly zero at the end, so the note
// does not click off. Halfway through the decay it is exp(-1.5) * 0.5, about 0.11. The lower bound
// of 1e-4 avoids a division by zero when attack and hold fill the whole length.
float envelope(const SoundLayer& layer, float time) {
    const float flutter = 1 - layer.tremolo.depth * (0.5f - 0.5f * std::cos(kTurn * layer.tremolo.rate * time));
    if (time < layer.attack) return flutter * time / layer.attack;
    const float decayStart = layer.attack + layer.hold;
    const float decay = std::clamp((time - decayStart) / std::max(layer.length - decayStart, 1e-4f), 0.0f, 1.0f);
    return flutter * std::exp(-3 * decay) * (1 - decay);
}

std::vector<float> renderNote(const SoundLayer& layer, Sweep pitch, std::minstd_rand& random) {
    // A scatter of 1 shifts the note by up to a semitone either way. The filters below shift along
    // with it, so noise varies too.
    const float detune = std::exp2(layer.scatter * draw(random) / 12);
    std::vector<float> note(sampleCount(layer.length));
    if (layer.wave == Wave::Noise) std::ranges::generate(note, [&] { return 1.6f * draw(random); });
    for (const Partial& partial : partialsOf(layer.wave))
        addPartial(note, layer, {pitch.from * detune, pitch.to * detune}, partial);
    filter(note, layer.lowpass, detune, layer.resonance, &Filter::Bands::low);
    filter(note, layer.highpass, detune, layer.resonance, &Filter::Bands::high);
    filter(note, layer.bandpass, detune, layer.resonance, &Filter::Bands::band);
    // The envelope comes after the filters, so that their ringing fades out with the note.
    for (size_t i = 0; i < note.size(); ++i) note[i] *= envelope(layer, static_cast<float>(i) / kSampleRate);
    return note;
}

std::vector<float> noteStarts(const SoundLayer& layer) {
    // Three notes with repeat 2 give six starts. There is at least one, which duration() relies on
    // when it takes the last.
    std::vector<float> starts(std::max<size_t>(layer.notes.size(), 1) * static_cast<size_t>(std::max(layer.repeat, 1)));
    float time = layer.at, step = layer.step;
    // From 0 with step 0.1 and stepScale 1.5, the starts are 0, 0.1 and 0.25.
    for (float& start : starts) {
        start = time;
        time += step;
        step *= layer.stepScale;
    }
    return starts;
}

void addLayer(std::span<float> mix, const SoundLayer& layer, std::minstd_rand& random) {
    const std::vector<float> starts = noteStarts(layer);
    float gain = layer.gain;
    for (size_t n = 0; n < starts.size(); ++n, gain *= layer.fade) {
        Sweep pitch = layer.pitch;
        if (!layer.notes.empty()) pitch.from = pitch.to = layer.notes[n % layer.notes.size()];
        // Scatter moves notes earlier but not later, so they still end within duration(), which
        // knows nothing of the random shifts. The first note keeps its place.
        const float early = n > 0 && layer.scatter > 0 ? 0.4f * layer.step * std::abs(draw(random)) : 0;
        const size_t first = sampleCount(starts[n] - early);
        const std::vector<float> note = renderNote(layer, pitch, random);
        for (size_t i = 0; i < note.size() && first + i < mix.size(); ++i) mix[first + i] += gain * note[i];
    }
}

/// Damped echoes of unrelated lengths, which together sound like a small hall.
void addRoom(std::vector<float>& mix, float share) {
    // Each echo line is fed from this copy, so the six run side by side and do not echo one
    // another.
    const std::vector<float> dry = mix;
    for (const size_t delay : std::array<size_t, 6>{743, 1051, 1327, 1637, 1913, 2311}) {
        // Whatever its delay, a line falls to at most 0.004 of its level over kRoomTail: 743
        // samples take about 0.81 per pass, 2311 about 0.53.
        const float feedback = std::pow(0.004f, static_cast<float>(delay) / (kRoomTail * kSampleRate));
        std::vector<float> line(delay);
        float damped = 0;
        for (size_t i = 0; i < mix.size(); ++i) {
            // The slot still holds what was written one delay ago; it must be read before it is
            // overwritten below.
            float& slot = line[i % delay];
            damped += 0.55f * (slot - damped);
            mix[i] += 0.3f * share * damped;
            slot = dry[i] + feedback * damped;
        }
    }
}

float roundOff(float sample) {
    const float over = std::abs(sample) - kKnee;
    if (over <= 0) return sample;
    // The curve leaves the knee with slope 1, so there is no kink: 1.0 becomes about 0.85.
    return std::copysign(kKnee + (kCeiling - kKnee) * std::tanh(over / (kCeiling - kKnee)), sample);
}

} // namespace

float SoundRecipe::duration() const {
    float end = 0;
    for (const SoundLayer& layer : layers) end = std::max(end, noteStarts(layer).back() + layer.length);
    return end + (room > 0 ? kRoomTail : 0);
}

std::vector<float> SoundRecipe::render() const {
    std::vector<float> mix(sampleCount(duration()));
    // A fixed seed, made anew for each call, keeps the result the same.
    std::minstd_rand random(20481);
    for (const SoundLayer& layer : layers) addLayer(mix, layer, random);
    if (room > 0) addRoom(mix, room);
    // Takes out any constant offset and very deep rumble, which would use up range under the
    // ceiling.
    filter(mix, {35, 35}, 1, 0.7f, &Filter::Bands::high);

    // A mix measured at -23 dB with a target of -17 is raised by 6 dB, about twice the amplitude.
    // Rounding off comes later and can lower the peaks again.
    const float gain = std::pow(10.0f, (loudness - measureLoudness(mix)) / 20);
    const auto fadeLength = static_cast<float>(sampleCount(0.005f));
    for (size_t i = 0; i < mix.size(); ++i)
        mix[i] = roundOff(mix[i] * gain) * std::min(1.0f, static_cast<float>(mix.size() - 1 - i) / fadeLength);
    return mix;
}

float measureLoudness(std::span<const float> samples) {
    std::vector<float> heard(samples.begin(), samples.end());
    filter(heard, {90, 90}, 1, 0.6f, &Filter::Bands::high);
    const size_t window = sampleCount(0.1f);
    // The small start value keeps the logarithm finite for silence, which measures about -126 dB.
    double energy = 0, most = 1e-9;
    for (size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        // A running sum: the sample that leaves the window is taken off again. A sound shorter
        // than the window is still divided by the full window and so counts as quieter.
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(10 * std::log10(most / static_cast<double>(window)));
}

float noteFrequency(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || name.back() < '0' || name.back() > '9') return 0;
    // The position in this string is the number of semitones above C; the dots hold the places of
    // the black keys.
    const size_t step = std::string_view("C.D.EF.G.A.B").find(name[0]);
    if (step == std::string_view::npos || name[0] == '.') return 0;
    int semitone = static_cast<int>(step) + 12 * (name.back() - '0');
    if (name.size() == 3) {
        if (name[1] != '#' && name[1] != 'b') return 0;
        semitone += name[1] == '#' ? 1 : -1;
    }
    // A4 is 9 + 12 * 4 = 57 and gives 440; C5 is 60 and gives about 523.
    return 440 * std::exp2(static_cast<float>(semitone - 57) / 12);
}

} // namespace ys::synth
