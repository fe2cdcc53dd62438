#pragma once

#include "framework/events/behaviour.h"

namespace ys {

/// Keeps the lower edge of its rectangle above the advertising banner.
class UISafeArea : public Behaviour {
public:
    /// A banner has been shown since the launch.
    static inline bool isBannerReady = false;

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void RecalculateRectTransform();
};

} // namespace ys
