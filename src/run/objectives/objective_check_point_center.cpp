/*
 * Counts the run's points towards the objectives of a calendar level and ends the run when they
 * are met. Loading a level clears the flags and, on a calendar level, takes over and resets its
 * objectives. From then on addPoint passes points to count, which feeds the matching objectives,
 * tells listeners, and may call completeDay. IgnoreIfCalendar separately shows or hides its scene
 * objects at each level load.
 */
#include "run/objectives/objective_check_point_center.h"

#include "engine/content/fields.h"
#include "framework/save/encrypted_database.h"
#include "progress/calendar/calendar_data_so.h"
#include "progress/stats/instant_data.h"
#include "run/flow/game_manager.h"
#include "run/levels/level_manager.h"
#include "run/objectives/objective_so.h"

namespace ys {

REGISTER(ObjectiveCheckPointCenter);
REGISTER(IgnoreIfCalendar);

void ObjectiveCheckPointCenter::onEnable() {
    addListener(Events::LEVEL_LOADED, &ObjectiveCheckPointCenter::onLevelLoaded);
    // Once set, the flag stays set through later state changes, until the next level load clears
    // it.
    addListener(Events::ON_GAME_STATE_CHANGED, [this](GameState state) { _isOver |= state == GameState::GameOver; });
}

void ObjectiveCheckPointCenter::onLevelLoaded() {
    _isObjectiveCompleted = _isOver = false;
    // The data is tested too, because init's argument and completeDay read through it.
    _isCalendar = LevelManager::isCalendarLevel() && LevelManager::calendarLevelData();
    if (_isCalendar) init(LevelManager::calendarLevelData()->levelSO->objectives);
}

void ObjectiveCheckPointCenter::init(std::vector<Handle<BaseObjectiveSO>> objectives) {
    _objectives = std::move(objectives);
    for (const auto& objective : _objectives) {
        // Objectives are assets that outlive a level, so progress left from an earlier attempt has
        // to go before the year is put in.
        objective->reset();
        // So that the list shows the starting year before the first change of it.
        if (objective->pointType() == PointType::Year) objective->setData(InstantData::year());
    }
    dispatchEvent(Events::ON_OBJECTIVE_STATUS, true);
}

void ObjectiveCheckPointCenter::addPoint(PointType pointType, int value) {
    // Points that come while no center is registered are dropped.
    if (const auto center = registeredInstance()) center->count(pointType, value);
}

void ObjectiveCheckPointCenter::count(PointType pointType, int value) {
    if (!_isCalendar || _isOver || GameManager::gameState() == GameState::GameOver) return;
    for (const auto& objective : _objectives)
        if (objective->pointType() == pointType) objective->setData(value);
    dispatchEvent(Events::ON_OBJECTIVE_UPDATE);

    // Tested before the finish line's own case, so a finish that meets the last objective
    // completes the day instead of merely ending the run.
    if (std::ranges::all_of(_objectives, [](const auto& objective) { return objective->isCompleted(); }))
        completeDay();
    else if (pointType == PointType::FinishLine &&
             LevelManager::instance()->currentLevel()->EndGameType() == ObjectiveEndGameType::Empty)
        GameManager::setGameState(GameState::GameOver);
}

// The flag is set before the events go out, so listeners that ask IsObjectiveCompleted during them
// get true. The save comes last, because it has to include the day's new mark.
void ObjectiveCheckPointCenter::completeDay() {
    const auto day = LevelManager::calendarLevelData()->dayData;
    _isObjectiveCompleted = true;
    dispatchEvent(Events::ON_OBJECTIVE_COMPLETED);
    GameManager::setGameState(GameState::GameOver);
    day->isCompleted = true;
    EncryptedDatabase::SaveGame();
}

void IgnoreIfCalendar::fields(Fields& f) {
    f("_ignoreType", _ignoreType)("_sceneObjects", _sceneObjects);
}

void IgnoreIfCalendar::onEnable() {
    addListener(Events::LEVEL_LOADED, [this] {
        for (const auto& ignored : _sceneObjects)
            if (ignored) ignored->setActive(!LevelManager::isCalendarLevel());
    });
}

} // namespace ys
