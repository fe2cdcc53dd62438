#pragma once

#include "framework/data/text_asset.h"
#include "framework/singletons/singleton.h"
#include "platform/date.h"
#include "progress/rewards/reward_items.h"

namespace ys {

class LevelSO;

/// The daily levels of a month, and the rewards along its progress bar.
class CalendarLevelListSO : public DataAsset {
public:
    struct RewardData {
        int targetDay = 0; // claimable after one completed day fewer than this
        RewardItemJsonData item;

        void fields(Fields& f);
    };

    void fields(Fields& f) override;
    /// A month longer than the list starts it again.
    Handle<LevelSO> levelOfDay(int day) const;

    std::string id;
    std::vector<RewardData> rewardData;
    std::vector<Handle<LevelSO>> list;
};

struct CalendarMonthJsonData {
    std::string date; // "MM.yyyy"
    std::string levelListId;

    void fields(Fields& f);
};

/// The document "calendar_data_json".
struct CalendarJsonData {
    bool isEnabled = false;
    int minPrevMonth = 0; // how many months can be opened, counting this one
    std::vector<CalendarMonthJsonData> monthJsonDatas;

    void fields(Fields& f);
};

/// Knows today's date and which daily levels a month plays.
class CalendarManager : public BaseSingleton<CalendarManager> {
public:
    void fields(Fields& f) override;

    bool IsEnabled() const { return _jsonData.isEnabled; }
    int MinPrevMonth() const { return _jsonData.minPrevMonth; }
    DateTime CurrentDate() const;
    Handle<CalendarLevelListSO> GetLevelList(DateTime date) const;

private:
    void onAwake() override;

    Handle<CalendarLevelListSO> _defaultLevelListSo;
    TextAsset _defaultCalendarJsonData;
    std::vector<Handle<CalendarLevelListSO>> _levelList;
    CalendarJsonData _jsonData;
};

} // namespace ys
