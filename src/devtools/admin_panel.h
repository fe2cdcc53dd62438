#pragma once

namespace ys {

// Placeholder: only the switches; there is no panel yet.
class AdminPanel {
public:
    static inline bool isOpenScreenStats = false;
    static inline bool disableAds = false;
    static inline bool showStageLevel = false;
    static inline bool fireRateGraph = false;
    static inline bool levelRequirement = false;
    static inline bool isActive = false;
};

} // namespace ys
