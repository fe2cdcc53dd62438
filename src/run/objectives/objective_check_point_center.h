#pragma once

#include "framework/singletons/singleton.h"

namespace ys {

enum class PointType { FinishLine, KillEnemy, KillAll, KillBoss, Year };

// Placeholder: counts nothing.
class ObjectiveCheckPointCenter : public BaseSingleton<ObjectiveCheckPointCenter> {
public:
    static void addPoint(PointType, int /*value*/ = 1) {}
    bool IsObjectiveCompleted() const { return false; }
};

} // namespace ys
