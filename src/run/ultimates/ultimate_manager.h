#pragma once

#include "framework/singletons/singleton.h"

namespace ys {

// Placeholder: no ultimate is ever active.
class UltimateManager : public BaseSingleton<UltimateManager> {
public:
    template <class T>
    static bool IsUltimateActive() {
        return false;
    }
    template <class T>
    static Handle<T> BringUltimate() {
        return {};
    }
};

} // namespace ys
