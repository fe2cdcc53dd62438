/*
 * Reads the season number from the remote service once and keeps the answer.
 */
#include "progress/season/season_manager.h"

#include "engine/content/registry.h"
#include "framework/remote/remote_service.h"

namespace ys {

REGISTER(SeasonManager);

SeasonType SeasonManager::CurrentSeason() {
    // The default 0 is SeasonType::None.
    if (!_currentSeason) _currentSeason = SeasonType(RemoteService::getInt(RemoteKeys::seasonal_theme_integer, 0));
    return *_currentSeason;
}

} // namespace ys
