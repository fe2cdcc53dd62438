#pragma once

#include "framework/singletons/singleton.h"
#include "run/levels/level_so.h"

namespace ys {

// Placeholder: knows no level.
class LevelManager : public BaseSingleton<LevelManager> {
public:
    static bool isCalendarLevel() { return false; }
    Handle<LevelSO> currentLevel() { return {}; }
};

} // namespace ys
