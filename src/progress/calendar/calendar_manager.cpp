/*
 * Reads the calendar settings on awake and works out which level belongs to a date. GetLevelList()
 * goes from the date to a month entry, from there to a list id and then to the list, with the
 * default list as the fallback. levelOfDay() then turns the day of the month into a level.
 */
#include "progress/calendar/calendar_manager.h"

#include "framework/remote/custom_json_utility.h"
#include "framework/remote/remote_keys.h"
#include "progress/records/rows.h"
#include "progress/time/server_time.h"
#include "run/levels/level_so.h"

namespace ys {

REGISTER(CalendarLevelListSO);
REGISTER(CalendarManager);

void CalendarLevelListSO::RewardData::fields(Fields& f) {
    f("targetDay", targetDay)("item", item);
}

void CalendarLevelListSO::fields(Fields& f) {
    f("id", id)("rewardData", rewardData)("list", list);
}

Handle<LevelSO> CalendarLevelListSO::levelOfDay(int day) const {
    if (list.empty()) throw ContentError("[CalendarLevelListSO] the list '" + id + "' has no levels");
    // Days count from 1. With 28 levels, day 1 takes index 0, day 28 index 27 and day 29 index 0
    // again. The check above also keeps the remainder from dividing by zero.
    return list.at((day - 1) % int(list.size()));
}

void CalendarMonthJsonData::fields(Fields& f) {
    f("date", date)("levelListId", levelListId);
}

void CalendarJsonData::fields(Fields& f) {
    f("isEnabled", isEnabled)("minPrevMonth", minPrevMonth)("monthJsonDatas", monthJsonDatas);
}

void CalendarManager::fields(Fields& f) {
    f("_defaultLevelListSo", _defaultLevelListSo)("_defaultCalendarJsonData", _defaultCalendarJsonData);
    f("_levelList", _levelList);
}

void CalendarManager::onAwake() {
    BaseSingleton::onAwake();
    CustomJsonUtility::TryParseRemote(RemoteKeys::calendar_data_json, _defaultCalendarJsonData, _jsonData);
}

DateTime CalendarManager::CurrentDate() const {
    return ServerTime::nowOrDeviceTime();
}

Handle<CalendarLevelListSO> CalendarManager::GetLevelList(DateTime date) const {
    for (const CalendarMonthJsonData& entry : _jsonData.monthJsonDatas) {
        const auto month = DateTime::parse(entry.date, "MM.yyyy");
        if (!month || month->year() != date.year() || month->month() != date.month()) continue;
        // An entry that names an unknown list does not end the search, so a later entry for the
        // same month can still match.
        if (const auto list = findShared(_levelList, &CalendarLevelListSO::id, entry.levelListId)) return list;
    }
    return _defaultLevelListSo;
}

} // namespace ys
