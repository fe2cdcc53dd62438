#pragma once

#include "framework/singletons/singleton.h"

namespace ys {

// Placeholder: has no tutorials.
class TutorialManager : public BaseSingleton<TutorialManager> {
public:
    void initialize() {}
    bool hasActiveTutorial() const { return false; }
    void runTutorialIfAvailable(Action onTutorialComplete, bool /*isLevelLoadCall*/) { onTutorialComplete(); }
};

} // namespace ys
