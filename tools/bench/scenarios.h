#pragma once

#include "bench/measure.h"

#include <string>
#include <vector>

namespace ys {

struct Setup {
    int level = -1;       // the level to measure; below 0: the busiest of a sample
    int levelCount = 200; // played in one launch for the memory check
    std::string dataDir;  // a new save for each scenario
    std::string picture;  // where the drawn run leaves a picture of itself, if anywhere
};

/// launch, run, run-drawn, screens, screens-drawn, battle, battle-drawn, levels, levels-drawn. "busiest" finds the
/// level.
const std::vector<std::string>& scenarioNames();
/// Whether it is played only when asked for by name: levels-drawn plays for most of an hour.
bool onlyOnRequest(std::string_view name);

/// Plays one scenario in this process, which it leaves unfit for another.
Results runScenario(const std::string& name, const Setup& setup);

} // namespace ys
