#pragma once

#include "framework/haptics/haptic_feedback_type.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ys {

class HapticPlugin;

using VibrationTimings = std::vector<std::int64_t>; // milliseconds

namespace HapticAndroidInterface {
void hapticFeedback(HapticFeedbackType kind);
bool hapticIsSupport();
} // namespace HapticAndroidInterface

/// The plug-in's method names. The first nine are in the order of HapticFeedbackType.
namespace HapticMethod {
inline constexpr std::array<std::string_view, 9> feedbacks{"Light",   "Medium",  "Heavy", "Soft",     "Rigid",
                                                           "Success", "Warning", "Error", "Selection"};
inline constexpr std::string_view CustomWaveform = "CustomWaveform";
inline constexpr std::string_view CustomOnShot = "CustomOnShot";
} // namespace HapticMethod

/// Asks the haptic plug-in for its effects by name. This is the engine that the game uses.
namespace NewAndroidVibrationEngine {
/// The plug-in, made and handed the vibrator on first use.
const HapticPlugin& plugin();
/// A kind outside the enumeration does nothing.
void feedback(HapticFeedbackType kind);
void CustomWaveform(const VibrationTimings& timings, const std::vector<int>& amplitudes,
                    const VibrationTimings& onOffTiming);
void CustomOnShot(std::int64_t milliseconds, int amplitude);
} // namespace NewAndroidVibrationEngine

/// The bridge of the other phone system, which has no haptics here.
namespace HapticIOSInterface {
inline void hapticFeedback(HapticFeedbackType) {}
inline bool hapticIsSupport() {
    return false;
}
inline void hapticEnable() {}
inline void hapticDisable() {}
} // namespace HapticIOSInterface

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
