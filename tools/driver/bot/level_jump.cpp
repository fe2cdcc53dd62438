/*
 * Both jumps set the level directly through LevelManager, between two calls of reachStartMenu: the
 * first leaves any run or popup behind, the second waits until the new level can be started.
 */
#include "driver/bot/level_jump.h"

#include "driver/bot/bot.h"
#include "progress/calendar/calendar_data_so.h"
#include "progress/calendar/calendar_manager.h"
#include "run/levels/level_manager.h"

namespace ys {

void jumpToLevel(Bot& bot, int level) {
    bot.reachStartMenu();
    const auto manager = LevelManager::instance();
    // The number alone is not enough, as a calendar level may be open while the save's level
    // already matches.
    if (manager->level() == level && !LevelManager::isCalendarLevel()) return;
    manager->setLevel(level);
    manager->setStageLevel(level);
    manager->goToNextLevel();
    bot.reachStartMenu();
}

void jumpToDay(Bot& bot, int day) {
    bot.reachStartMenu();
    const auto dayData = std::make_shared<CalendarDataSO::DayData>();
    dayData->day = day;
    LevelManager::instance()->goToCalendarLevel({std::make_shared<CalendarDataSO::MonthData>(), dayData,
                                                 loadAsset<CalendarLevelListSO>("calendar/default")->levelOfDay(day)});
    bot.reachStartMenu();
}

} // namespace ys
