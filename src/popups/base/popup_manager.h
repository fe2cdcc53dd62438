#pragma once

#include "framework/singletons/singleton.h"

namespace ys {

// Placeholder: has no popups.
class PopupManager : public BaseSingleton<PopupManager> {
public:
    void initialize() {}
    void requestPopup(GameState, Action onComplete) {
        if (onComplete) onComplete();
    }
};

} // namespace ys
