/*
 * Keeps the calendar progress as one row per month, with the days played and the rewards claimed.
 * GetMonthData() finds or creates the row and hands out a shared pointer to it, so changes made
 * through the pointer land in the list that is saved.
 */
#include "progress/calendar/calendar_data_so.h"

#include "engine/content/fields.h"
#include "framework/save/encrypted_database.h"

namespace ys {

REGISTER(CalendarDataSO);

void CalendarDataSO::DayData::fields(Fields& f) {
    f("day", day)("plays", plays)("isCompleted", isCompleted);
}

void CalendarDataSO::RewardData::fields(Fields& f) {
    f("id", id)("isClaimed", isClaimed);
}

void CalendarDataSO::MonthData::fields(Fields& f) {
    f("month", month)("year", year)("days", days)("rewards", rewards);
}

int CalendarDataSO::MonthData::CompletedDayCount() const {
    return int(std::ranges::count_if(days, &DayData::isCompleted));
}

void CalendarDataSO::MonthData::AddRewardData(int id) {
    // Claiming the same id twice adds no second row, which keeps GetRewardData() unambiguous.
    if (!GetRewardData(id)) rewards.add({id, true});
}

void CalendarDataSO::fields(Fields& f) {
    f("monthDatas", monthDatas);
}

std::shared_ptr<CalendarDataSO::MonthData> CalendarDataSO::GetMonthData(int year, int month) {
    for (const auto& row : monthDatas)
        if (row->year == year && row->month == month) return row;
    auto row = monthDatas.add({.month = month, .year = year});
    EncryptedDatabase::SaveGame();
    return row;
}

} // namespace ys
