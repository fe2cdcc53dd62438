#pragma once

#include "framework/haptics/haptic_feedback_type.h"

#include <cstdint>
#include <vector>

namespace ys {

using VibrationTimings = std::vector<std::int64_t>; // milliseconds

namespace HapticAndroidInterface {
void hapticFeedback(HapticFeedbackType kind);
bool hapticIsSupport();
} // namespace HapticAndroidInterface

/// Asks the haptic plug-in for its effects by name. This is the engine that the game uses.
namespace NewAndroidVibrationEngine {
/// A kind outside the enumeration does nothing.
void feedback(HapticFeedbackType kind);
void CustomWaveform(const VibrationTimings& timings, const std::vector<int>& amplitudes);
void CustomOnShot(std::int64_t milliseconds, int amplitude);
} // namespace NewAndroidVibrationEngine

enum class VibrationEffectID {
    DefaultAmplitude = -1,
    EffectClick = 0,
    EffectDoubleClick = 1,
    EffectTick = 2,
    EffectHeavyClick = 5,
};

/// Drives the vibrator directly, and falls back to simpler effects on older systems.
namespace AndroidVibrationEngine {
inline constexpr std::int64_t DEFAULT_MILLISECONDS = 20;

void feedback(HapticFeedbackType kind);
void createPredefined(VibrationEffectID effect);
void createOneShot(std::int64_t milliseconds, int amplitude);
/// Without amplitudes the timings alternate off and on.
void createWaveform(const VibrationTimings& timings, const std::vector<int>& amplitudes = {});
void Cancel();
bool hasVibrator();

int amplitudeMapper(VibrationEffectID effect);
/// Alternating off and on times, from the pause before the first pulse to the end of the last.
VibrationTimings remapWaveFormToPattern(const VibrationTimings& timings, const std::vector<int>& amplitudes);
} // namespace AndroidVibrationEngine

} // namespace ys
