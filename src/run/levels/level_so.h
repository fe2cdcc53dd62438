#pragma once

#include "framework/data/base_data_asset.h"

namespace ys {

enum class LevelType { Normal, Bonus, Boss, Calendar };

/// How a calendar level starts.
struct InitStats {
    bool overrideYear = false;
    int initYear = 0;
    bool overrideGlove = false;
    int initGloveLevel = 0;
};

// Placeholder: has only its start stats, and cannot be loaded.
class LevelSO : public BaseDataAsset {
public:
    InitStats initStats;
};

} // namespace ys
