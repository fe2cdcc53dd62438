/*
 * Turns haptic calls into patterns for the vibrator, each led by the name of its effect. The
 * vibrator is borrowed, so it must outlive its use here, and until it is set the calls do nothing.
 */
#include "platform/haptic_plugin.h"

#include "platform/vibrator.h"

#include <algorithm>
#include <array>
#include <string>

namespace ys {

void HapticPlugin::call(std::string_view method) const {
    static constexpr std::array<std::string_view, 9> effects{"Light",   "Medium",  "Heavy", "Soft",     "Rigid",
                                                             "Success", "Warning", "Error", "Selection"};
    // Names must match exactly: "light" plays nothing.
    if (_vibrator && std::ranges::count(effects, method)) _vibrator->play({std::string(method)});
}

void HapticPlugin::CustomWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes,
                                  const std::vector<std::int64_t>& onOffTiming) const {
    // The switch times only shape the waveform on the phone; here the pulses are what is kept.
    static_cast<void>(onOffTiming);
    if (_vibrator) _vibrator->play({"CustomWaveform", timings, amplitudes});
}

void HapticPlugin::CustomOnShot(std::int64_t milliseconds, int amplitude) const {
    // A single pulse is passed as a waveform whose two lists hold one entry each.
    if (_vibrator) _vibrator->play({"CustomOnShot", {milliseconds}, {amplitude}});
}

} // namespace ys
