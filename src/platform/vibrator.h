#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace ys {

/// One request to the device's vibrator.
struct Vibration {
    /// The name of a ready-made effect, or of the way in which the lists are read.
    std::string effect;
    std::vector<std::int64_t> timings; // milliseconds
    std::vector<int> amplitudes;       // 0 to 255

    bool operator==(const Vibration&) const = default;
};

/// The local end of the device's vibrator. A desktop has no motor, so it only remembers the latest requests.
class Vibrator {
public:
    /// The device's vibrator service, as the system hands it out.
    static Vibrator& service() {
        static Vibrator vibrator;
        return vibrator;
    }
    static bool exists() { return false; }
    static void play(Vibration vibration);
    static void cancel() { play({"cancel"}); }
    /// Oldest first.
    static const std::deque<Vibration>& recent() { return _recent; }
    /// For tests: forgets those requests, as a new device would.
    static void forget() { _recent.clear(); }

    /// The version of the phone's system interface, which decides the effects that it offers.
    static inline int apiLevel = 33;

private:
    static inline std::deque<Vibration> _recent;
};

} // namespace ys
