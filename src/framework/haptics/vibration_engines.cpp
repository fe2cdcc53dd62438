/*
 * Turns feedback kinds into vibrations along two separate paths. HapticAndroidInterface sends
 * pulses to the plug-in by method name, but asks AndroidVibrationEngine whether there is a
 * vibrator. AndroidVibrationEngine talks to the vibrator itself: each effect checks the API level,
 * logs what is not supported and steps down to a simpler call.
 */
#include "framework/haptics/vibration_engines.h"

#include "platform/haptic_plugin.h"
#include "platform/log.h"
#include "platform/vibrator.h"

namespace ys {

void HapticAndroidInterface::hapticFeedback(HapticFeedbackType kind) {
    NewAndroidVibrationEngine::feedback(kind);
}

bool HapticAndroidInterface::hapticIsSupport() {
    return AndroidVibrationEngine::hasVibrator();
}

namespace NewAndroidVibrationEngine {

// The local static is built once, on the first call, so the vibrator service is not fetched before
// a pulse needs it.
const HapticPlugin& plugin() {
    static const HapticPlugin instance = [] {
        HapticPlugin plugin;
        plugin.setVibrator(Vibrator::service());
        return plugin;
    }();
    return instance;
}

void feedback(HapticFeedbackType kind) {
    // The cast turns a negative value into a huge one, so this single comparison rejects both ends
    // of the range.
    if (std::size_t(kind) < HapticMethod::feedbacks.size()) plugin().call(HapticMethod::feedbacks[std::size_t(kind)]);
}

void CustomWaveform(const VibrationTimings& timings, const std::vector<int>& amplitudes,
                    const VibrationTimings& onOffTiming) {
    plugin().CustomWaveform(timings, amplitudes, onOffTiming);
}

void CustomOnShot(std::int64_t milliseconds, int amplitude) {
    plugin().CustomOnShot(milliseconds, amplitude);
}

} // namespace NewAndroidVibrationEngine

namespace AndroidVibrationEngine {

namespace {

bool checkAPICondition(int neededAPILevel) {
    return Vibrator::apiLevel >= neededAPILevel;
}

void logUnsupported(std::string_view operation, int neededAPILevel) {
    Log::info("[AndroidVibrationEngine::{}] API {} Not Supported! Current API Level: {}", operation, neededAPILevel,
              Vibrator::apiLevel);
}

} // namespace

void feedback(HapticFeedbackType kind) {
    using enum HapticFeedbackType;
    switch (kind) {
    case FeedbackLight:
    case FeedbackMedium:
    case FeedbackSelection: return createPredefined(VibrationEffectID::EffectClick);
    case FeedbackHeavy: return createPredefined(VibrationEffectID::EffectHeavyClick);
    case FeedbackSuccess: return createWaveform({25, 125, 25}, {50, 0, 50});
    case FeedbackWarning: return createWaveform({25, 200, 25}, {50, 0, 150});
    case FeedbackError: return createWaveform({25, 75, 25, 75, 25, 75, 25}, {50, 0, 50, 0, 50, 0, 250});
    // These two kinds play nothing on this path.
    case FeedbackSoft:
    case FeedbackRigid: return;
    }
}

// Falls back in two stages. On API 27 a heavy click becomes a one-shot of 20 ms at amplitude 250;
// below 26 createOneShot drops the amplitude too, and only the 20 ms remain.
void createPredefined(VibrationEffectID effect) {
    if (checkAPICondition(29)) return Vibrator::play({fmt::format("createPredefined({})", int(effect))});
    logUnsupported("createPredefined", 29);
    createOneShot(DEFAULT_MILLISECONDS, amplitudeMapper(effect));
}

void createOneShot(std::int64_t milliseconds, int amplitude) {
    if (checkAPICondition(26)) return Vibrator::play({"createOneShot", {milliseconds}, {amplitude}});
    logUnsupported("createOneShot", 26);
    Vibrator::play({"vibrate", {milliseconds}});
}

// From API 21 to 25 only on and off times survive, so differences in strength are lost. Below 21
// the whole waveform shrinks to one default buzz.
void createWaveform(const VibrationTimings& timings, const std::vector<int>& amplitudes) {
    if (checkAPICondition(26)) return Vibrator::play({"createWaveform", timings, amplitudes});
    if (checkAPICondition(21)) {
        logUnsupported("createWaveform", 26);
        return Vibrator::play({"vibrate", amplitudes.empty() ? timings : remapWaveFormToPattern(timings, amplitudes)});
    }
    logUnsupported("createWaveform", 21);
    Vibrator::play({"vibrate", {DEFAULT_MILLISECONDS}});
}

void Cancel() {
    Vibrator::cancel();
}

bool hasVibrator() {
    return checkAPICondition(11) && Vibrator::exists();
}

int amplitudeMapper(VibrationEffectID effect) {
    static constexpr std::array amplitudes{15, 50, 150, 30, 30, 250};
    // DefaultAmplitude is -1, which wraps to a huge index and so takes the fallback of 30.
    return std::size_t(effect) < amplitudes.size() ? amplitudes[std::size_t(effect)] : 30;
}

// Merges neighbouring steps of the same state. Timings {25, 125, 25} with amplitudes {50, 0, 50}
// give {0, 25, 125, 25}: no initial pause, then on, off, on. Surplus timings are ignored, while
// too few make at() throw.
VibrationTimings remapWaveFormToPattern(const VibrationTimings& timings, const std::vector<int>& amplitudes) {
    VibrationTimings pattern{0};
    // The pattern starts with an off time, so an even number of entries means that the last one is
    // an on time.
    const auto endsOn = [&] { return pattern.size() % 2 == 0; };
    for (std::size_t i = 0; i < amplitudes.size(); ++i) {
        if ((amplitudes[i] >= 1) != endsOn()) pattern.push_back(0);
        pattern.back() += timings.at(i);
    }
    // A closing pause has no effect to wait for, so it is dropped. If every amplitude is 0, the
    // result is empty.
    if (!endsOn()) pattern.pop_back();
    return pattern;
}

} // namespace AndroidVibrationEngine
} // namespace ys
