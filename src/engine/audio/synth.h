#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace ys::synth {

inline constexpr int kSampleRate = 44100;

/// The plain oscillators, noise, and struck or blown timbres made of several partials.
enum class Wave { Sine, Triangle, Square, Saw, Noise, Bell, Metal, Wood, Brass };

/// A frequency in Hz that glides over a note, evenly to the ear. Zero means "not used".
struct Sweep {
    float from = 0;
    float to = 0;
};

/// A slow modulation of pitch (depth in semitones) or of level (depth from 0 to 1).
struct Wobble {
    float rate = 0; // Hz
    float depth = 0;
};

/// One voice of a sound: a note, or a row of notes, with its envelope and filters. Times are in seconds.
struct SoundLayer {
    Wave wave = Wave::Sine;
    Sweep pitch{440, 440};
    std::vector<float> notes; // Hz; played one after another in place of `pitch`
    int repeat = 1;
    float at = 0;
    float step = 0.1f;   // from one note to the next
    float stepScale = 1; // each step against the one before: above 1 the row slows down
    float fade = 1;      // each note's level against the one before
    float scatter = 0;   // semitones of random detune; also loosens the timing
    float length = 0.2f;
    float attack = 0.002f;
    float hold = 0;
    float gain = 1;
    Sweep lowpass, highpass, bandpass;
    float resonance = 0.8f;
    Wobble vibrato, tremolo;
};

/// A sound described as layers. Rendering mixes them, adds the room and brings the result to `loudness`.
struct SoundRecipe {
    std::vector<SoundLayer> layers;
    float room = 0;       // share of reverberation, 0 to 1
    float loudness = -17; // dB below full scale, of the loudest tenth of a second

    /// Seconds, known without rendering.
    float duration() const;
    /// Mono samples at kSampleRate; the same on every call.
    std::vector<float> render() const;
};

/// The level of the loudest tenth of a second in dB below full scale, with deep bass counted less, as the ear does.
float measureLoudness(std::span<const float> samples);

/// The frequency of a note name such as "C5", "F#4" or "Bb3"; 0 when it is none.
float noteFrequency(std::string_view name);

} // namespace ys::synth
