#pragma once

#include "engine/content/content.h"
#include "progress/calendar/calendar_data_so.h"
#include "run/levels/level_manager.h"

namespace ys {

/// Starts loading a RunTest's track again as a calendar day with this objective, and gives that day's record.
inline std::shared_ptr<CalendarDataSO::DayData> goToTestDay(std::string_view objective, int bossId = 0) {
    constexpr auto level = R"({{"type": "LevelSO", "levelTemplateRef": "levels/test", "levelType": "Calendar",
        "objectives": ["objectives/{}"], "bossId": {}}})";
    Content::provide("data/levels/day", fmt::format(level, objective, bossId));
    const auto day = std::make_shared<CalendarDataSO::DayData>();
    LevelManager::instance()->goToCalendarLevel(
        {std::make_shared<CalendarDataSO::MonthData>(), day, loadAsset<LevelSO>("levels/day")});
    return day;
}

} // namespace ys
