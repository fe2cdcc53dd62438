#pragma once

#include "framework/events/events.h"

namespace ys {

// Placeholder: never has news.
class RunnerMetaIntegrations {
public:
    enum class DisplayType { Toast, Popup };

    static ReceivedAttackRow isReadyRecieveAttackToast() { return nullptr; }
    static bool isMagazineFullCondition(DisplayType) { return false; }
};

} // namespace ys
