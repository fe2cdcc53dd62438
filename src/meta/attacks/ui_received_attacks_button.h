#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace ys {

// Placeholder: has no badge and is never clicked.
class UIReceivedAttacksButton : public Component {
public:
    void setIsAnyNew(bool) {}
    void setBadgeText(std::string_view) {}

    Signal<> onClick;
};

} // namespace ys
