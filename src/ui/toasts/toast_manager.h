#pragma once

#include "framework/singletons/singleton.h"

namespace ys {

// Placeholder: has no toasts.
class ToastManager : public BaseSingleton<ToastManager> {
public:
    void Initialize() {}
};

} // namespace ys
