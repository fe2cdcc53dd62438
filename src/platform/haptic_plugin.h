#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ys {

class Vibrator;

/// The local end of the phone's haptic plug-in. It is made without arguments, handed the vibrator once, and then asked
/// for its effects by name ("Light" ... "Selection"). Each effect reaches the vibrator under its own name.
class HapticPlugin {
public:
    void setVibrator(Vibrator& vibrator) { _vibrator = &vibrator; }
    bool hasVibrator() const { return _vibrator != nullptr; }

    /// Plays the named effect. A name that the plug-in lacks, or a call before setVibrator, plays nothing.
    void call(std::string_view method) const;
    void CustomWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes,
                        const std::vector<std::int64_t>& onOffTiming) const;
    void CustomOnShot(std::int64_t milliseconds, int amplitude) const;

private:
    Vibrator* _vibrator = nullptr;
};

} // namespace ys
