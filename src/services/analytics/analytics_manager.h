#pragma once

#include "engine/core/format.h"

#include <vector>

namespace ys {

// Placeholder: sends nothing.
class AnalyticsManager {
public:
    static void eventWithParams(std::string_view, const std::vector<std::pair<std::string, FormatArg>>& = {}) {}
};

} // namespace ys
