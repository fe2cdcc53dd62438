#pragma once

#include "framework/singletons/singleton.h"

#include <optional>

namespace ys {

enum class SeasonType { None, Hallowen };

/// Tells loading screens and scenery which season to dress for.
class SeasonManager : public BaseSingleton<SeasonManager> {
public:
    /// Fixed at the first read. A number that names no season matches nothing themed.
    SeasonType CurrentSeason();

private:
    std::optional<SeasonType> _currentSeason;
};

} // namespace ys
