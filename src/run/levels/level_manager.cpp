/*
 * Keeps the player's place in the order of levels and turns it into a level. The remote text fills
 * _remoteLevels, the shuffled continuation is made from that, and GetLevelIndex() derives
 * _levelIndex from the two counters in _dataSO, so it has to run again after either changes. The
 * chosen calendar level is held in a system outside the manager and takes precedence in
 * getLevelByIndex(). Changes of the game state trigger the reports of money and the pass points.
 */
#include "run/levels/level_manager.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scenes.h"
#include "framework/crash/crash_report_proxy.h"
#include "framework/loading/scene_manager.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "framework/save/encrypted_database.h"
#include "framework/util/custom_random.h"
#include "framework/util/saturating.h"
#include "platform/crash_service.h"
#include "platform/log.h"
#include "progress/battle_pass/battle_pass_manager.h"
#include "progress/calendar/calendar_data_so.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stats/instant_data.h"
#include "run/flow/game_state.h"
#include "run/levels/data_so.h"
#include "services/analytics/analytics_events.h"
#include "services/publisher/marlune.h"

#include <algorithm>

namespace ys {
namespace {

/// The calendar level that the player picked, for the launch: a new one starts on the ordinary levels.
struct ChosenCalendarLevel : System {
    std::optional<CalendarLevelData> level;
};

std::optional<CalendarLevelData>& chosenCalendarLevel() {
    return systemOf<ChosenCalendarLevel>().level;
}

std::string defaultLevelOrder() {
    std::string order = "1";
    for (int number = 2; number <= 681; ++number) order += ',' + std::to_string(number);
    return order;
}

void reloadRunScene() {
    SceneManager::instance()->LoadScene(Scenes::active().name(), LoadingScreenType::Mini,
                                        SceneManager::TransitionType::Fading, 1);
}

} // namespace

REGISTER(LevelManager);

// The pointer leads into the stored choice itself, so it must not be kept past
// forgetCalendarLevel().
const CalendarLevelData* LevelManager::calendarLevelData() {
    const auto& chosen = chosenCalendarLevel();
    return chosen ? &*chosen : nullptr;
}

void LevelManager::forgetCalendarLevel() {
    chosenCalendarLevel().reset();
}

bool LevelManager::isCalendarLevel() {
    const auto manager = instance();
    return manager && manager->currentLevelType() == LevelType::Calendar;
}

void LevelManager::fields(Fields& f) {
    f("_levelListSo", _levelListSo)("_dataSO", _dataSO)("_camsForPerformans", _camsForPerformans);
}

void LevelManager::onEnable() {
    addListener(Events::ON_GAME_STATE_CHANGED, &LevelManager::onGameStatusChanged);
    CrashReportProxy::currentLevelName = [self = Handle(this)]() -> std::optional<std::string> {
        // The handle covers a manager that is gone by the time of the call. With an empty list
        // currentLevel() would start to read the remote order, so the answer is none.
        if (!self || self->_remoteLevels.empty()) return std::nullopt;
        return self->currentLevel()->levelName();
    };
}

void LevelManager::initialize() {
    if (_levelListSo->levels.empty()) return Log::warning("[LevelManager::initialize] Level count is zero!");
    updateLevelFromRemote();
    setCameraAndFogStatus(RemoteService::getBool(RemoteKeys::camera_fog_boolean, false));
    CrashService::setCustomKey(formatText("level_{0}", _levelIndex), toText(_levelIndex));
    Log::info("LevelManager::initialize()]");
}

int LevelManager::level() const {
    return _dataSO->level;
}

void LevelManager::setLevel(int level) {
    _dataSO->level = level;
}

int LevelManager::stageLevel() const {
    return _dataSO->stageLevel;
}

void LevelManager::setStageLevel(int stageLevel) {
    _dataSO->stageLevel = stageLevel;
}

// A filled list is kept, so the order does not change under a running manager. The default order
// steps in when the remote text yields no usable level. The index comes last because it needs the
// sizes of both lists.
void LevelManager::updateLevelFromRemote() {
    if (!_remoteLevels.empty()) return;
    appendLevels(RemoteService::getString(RemoteKeys::level_list_680_text, defaultLevelOrder()));
    if (_remoteLevels.empty()) appendLevels(defaultLevelOrder());
    InitializeShuffleList();
    _levelIndex = GetLevelIndex();
}

// Numbers count from 1 and may repeat. Of "3,x,0,5" only 3 and 5 can be added: text that is no
// number counts as 0, which is out of range.
void LevelManager::appendLevels(std::string_view numbers) {
    const auto& levels = _levelListSo->levels;
    for (const std::string& piece : split(numbers, ',')) {
        const int number = parseInt(piece).value_or(0);
        if (number < 1 || number > int(levels.size())) continue;
        if (const auto& level = levels[number - 1]; level && level->hasLevelTemplate())
            _remoteLevels.push_back(level);
        else
            CrashReportProxy::SetCustomKey(CrashReportProxy::CustomKey::MissingLevelObjectWarning,
                                           formatText("The level object of level '{0}' is missing", number - 1));
    }
}

void LevelManager::InitializeShuffleList() {
    const int skipCount = RemoteService::getInt(RemoteKeys::level_list_exception_value_integer, 10);
    _shuffleLevelList = shuffledContinuation(_remoteLevels, skipCount);
}

std::vector<Handle<LevelSO>> shuffledContinuation(const std::vector<Handle<LevelSO>>& levels, int skipCount) {
    const auto scope = CustomRandom::Init(3);
    // A skipCount of 10 leaves out the first 9 levels. If it is below 1 or above the number of
    // levels, none is left out.
    const std::size_t skipped = skipCount < 1 || int(levels.size()) < skipCount ? 0 : skipCount - 1;
    // A multimap keeps levels whose random keys are equal, where a map would drop one.
    std::multimap<float, Handle<LevelSO>> byKey;
    for (std::size_t i = skipped; i < levels.size(); ++i) byKey.emplace(Random::value(), levels[i]);
    std::vector<Handle<LevelSO>> order;
    for (const auto& [key, level] : byKey) order.push_back(level);

    std::size_t lastBoss = 0, lastBonus = 0;
    // Each swap trades the next fitting level for the one that holds the place, so no level is
    // lost or doubled. The search starts behind the last place filled with that kind: a boss put
    // at position 5 sets lastBoss to 5, and the search for position 15 begins at index 5.
    for (std::size_t position = 5; position <= order.size(); position += 5) {
        const bool boss = position % 10 == 5;
        std::size_t& last = boss ? lastBoss : lastBonus;
        const auto found =
            std::find_if(order.begin() + std::ptrdiff_t(last), order.end(), [&](const Handle<LevelSO>& level) {
                return level->levelType == (boss ? LevelType::Boss : LevelType::Bonus);
            });
        // Without a fitting level the place keeps what the shuffle put there.
        if (found == order.end()) continue;
        std::swap(*found, order[position - 1]);
        last = position;
    }
    return order;
}

int LevelManager::GetLevelIndex() {
    // A stage level of -1 stands for one not yet set. It is taken from the level counter, but not
    // beyond the end of the order.
    if (stageLevel() == -1) setStageLevel(std::min(level(), totalLevel()));
    const bool shuffled = isPastRemoteOrder();
    // The remote order goes by the stage level, the continuation by the level counter. With 671
    // shuffled levels, level 681 gives 680 % 671 = 9. Level 0 shares index 0 with level 1.
    const int index = std::max(shuffled ? level() : stageLevel(), 1) - 1;
    const int count = shuffled ? int(_shuffleLevelList.size()) : totalLevel();
    return count > 0 ? index % count : index;
}

// The index is ignored for a calendar level and for level 0. Otherwise at() throws if it lies
// outside the list in use.
Handle<LevelSO> LevelManager::getLevelByIndex(int index) {
    if (const auto& chosen = chosenCalendarLevel()) return chosen->levelSO;
    if (level() == 0) return tutorialLevel();
    updateLevelFromRemote();
    return (isPastRemoteOrder() ? _shuffleLevelList : _remoteLevels).at(index);
}

Handle<LevelSO> LevelManager::currentLevel() {
    // Asked before initialize(), the index must be worked out first.
    updateLevelFromRemote();
    return getLevelByIndex(_levelIndex);
}

Handle<LevelSO> LevelManager::nextLevel() {
    setLevel(addSaturated(level(), 1));
    // The stage level stops one past the end: with 680 levels it stays at 681 while the level
    // counter runs on. Should a later list be longer, 681 leads to its first new entry.
    if (!isPastRemoteOrder()) setStageLevel(addSaturated(stageLevel(), 1));
    // The index needs both counters in their new state, and the event below needs the index, since
    // its listener loads the level it is given.
    _levelIndex = GetLevelIndex();
    EncryptedDatabase::SaveGame();
    dispatchEvent(Events::PREPARE_NEXT_LEVEL, currentLevel());
    return currentLevel();
}

Handle<LevelSO> LevelManager::backLevel() {
    setLevel(std::max(level() - 1, 0));
    _levelIndex = GetLevelIndex();
    EncryptedDatabase::SaveGame();
    return currentLevel();
}

// This leaves the counter alone; nextLevel() is what advances it.
void LevelManager::goToNextLevel() {
    forgetCalendarLevel();
    reloadRunScene();
}

void LevelManager::goToCalendarLevel(const CalendarLevelData& calendarLevelData) {
    // The choice has to be stored before the reload, as the new scene's manager reads it from
    // there.
    chosenCalendarLevel() = calendarLevelData;
    reloadRunScene();
}

void LevelManager::replayCalendarLevel() {
    if (chosenCalendarLevel()) reloadRunScene();
}

void LevelManager::setCameraAndFogStatus(bool status) {
    RenderSettings::current().fog = status;
    for (const auto& camera : _camsForPerformans) camera->farClip = status ? 150 : 1000;
}

void LevelManager::onGameStatusChanged(GameState state) {
    // This stands before the calendar check, so the fog goes off in the end game of calendar
    // levels too. The reports and pass points below are for ordinary levels.
    if (state == GameState::EndGame_Default) setCameraAndFogStatus(false);
    if (isCalendarLevel()) return;
    if (state == GameState::EndGame_Default) {
        _timeToStartEndGame = Time::now();
        reportMoney("level_inside");
        BattlePassManager::instance()->addPassScore(BattlePassScoreKey::LEVEL_COMPLETED);
    } else if (state == GameState::GameOver) {
        // The time runs from the start of the end game, noted above, not from the start of the
        // level.
        dispatchEvent(Events::LEVEL_COMPLETED, {.time = Time::now() - _timeToStartEndGame,
                                                .score = float(InventoryManager::currentRun().scoreAtThisLevel)});
        reportMoney("level_completed");
    }
}

/// The counter has advanced by now: the game manager hears of the end game first.
void LevelManager::reportMoney(std::string_view source) const {
    Marlune::Transaction("money", level() - 1, InstantData::moneyEarned(), toInt64(InventoryManager::money()), source);
}

} // namespace ys
