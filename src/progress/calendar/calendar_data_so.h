#pragma once

#include "framework/data/base_data_asset.h"
#include "progress/records/rows.h"

namespace ys {

class LevelSO;

/// The saved progress through the daily levels.
class CalendarDataSO : public BaseDataAsset {
public:
    struct DayData {
        int day = 0; // of the month
        int plays = 0;
        bool isCompleted = false;

        void fields(Fields& f);
    };

    struct RewardData {
        int id = 0; // its position among the month's rewards
        bool isClaimed = false;

        void fields(Fields& f);
    };

    struct MonthData {
        int month = 0;
        int year = 0;
        Rows<DayData> days;
        Rows<RewardData> rewards;

        void fields(Fields& f);
        int CompletedDayCount() const;
        std::shared_ptr<DayData> GetDayData(int day) const { return findShared(days, &DayData::day, day); }
        std::shared_ptr<RewardData> GetRewardData(int id) const { return findShared(rewards, &RewardData::id, id); }
        /// Marks it claimed. The caller saves.
        void AddRewardData(int id);
    };

    void fields(Fields& f) override;
    std::string saveName() const override { return "_Game.Scripts.ScriptableObjects.CalendarDataSO"; }
    void reset() override { monthDatas.clear(); }

    /// A month that is new is added and saved.
    std::shared_ptr<MonthData> GetMonthData(int year, int month);

    Rows<MonthData> monthDatas;
};

/// The day that the player has chosen to play.
struct CalendarLevelData {
    std::shared_ptr<CalendarDataSO::MonthData> monthData;
    std::shared_ptr<CalendarDataSO::DayData> dayData;
    Handle<LevelSO> levelSO;
};

} // namespace ys
