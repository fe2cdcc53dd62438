#pragma once

#include "framework/singletons/singleton.h"
#include "run/levels/level_so.h"

namespace ys {

class DataSO;
class VirtualCamera;
struct CalendarLevelData;

/// Chooses the level to play: the tutorial level, then the remote order, then a shuffled continuation for ever; or the
/// calendar level that the player picked. The counter advances when the end game starts, so from then on
/// currentLevel() is already the next one.
class LevelManager : public BaseSingleton<LevelManager> {
public:
    /// None on ordinary levels. It outlives scene loads, until goToNextLevel().
    static const CalendarLevelData* calendarLevelData();
    static void forgetCalendarLevel();
    /// False where there is no manager.
    static bool isCalendarLevel();

    void fields(Fields& f) override;
    void initialize();

    /// 0 is the tutorial level.
    int level() const;
    void setLevel(int level);
    /// The position reached in the remote order, from 1.
    int stageLevel() const;
    void setStageLevel(int stageLevel);
    Handle<DataSO> dataSO() const { return _dataSO; }
    int totalLevel() const { return int(_remoteLevels.size()); }

    Handle<LevelSO> currentLevel();
    LevelType currentLevelType() { return currentLevel()->levelType; }
    Handle<LevelSO> getLevelByIndex(int index);
    Handle<LevelSO> tutorialLevel() const { return _levelListSo->tutorialLevel; }
    Handle<LevelSO> nextLevel();
    Handle<LevelSO> backLevel();

    // Each of these reloads the run scene.
    void goToNextLevel();
    void goToCalendarLevel(const CalendarLevelData& calendarLevelData);
    void replayCalendarLevel();

    void setCameraAndFogStatus(bool status);

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onGameStatusChanged(GameState state);
    void reportMoney(std::string_view source) const;
    void updateLevelFromRemote();
    void appendLevels(std::string_view numbers);
    void InitializeShuffleList();
    int GetLevelIndex();
    bool isPastRemoteOrder() const { return totalLevel() < stageLevel(); }

    Handle<LevelListSO> _levelListSo;
    Handle<DataSO> _dataSO;
    std::vector<Handle<VirtualCamera>> _camsForPerformans;
    std::vector<Handle<LevelSO>> _remoteLevels;
    std::vector<Handle<LevelSO>> _shuffleLevelList;
    int _levelIndex = 0;
    float _timeToStartEndGame = 0;
};

/// The order of play after `levels` are used up: all but the first `skipCount` - 1, shuffled the same way every time,
/// with boss levels moved to the positions 5, 15, ... and bonus levels to 10, 20, ...
std::vector<Handle<LevelSO>> shuffledContinuation(const std::vector<Handle<LevelSO>>& levels, int skipCount);

} // namespace ys
