#pragma once

#include "run/levels/level_so.h"

namespace ys {

// Placeholder: counts nothing.
class BaseObjectiveSO : public BaseDataAsset {};

class EndGameObjectiveSO : public BaseObjectiveSO {
public:
    ObjectiveEndGameType endGameType{};
};

} // namespace ys
