/*
 * Binds level data to named content fields and works out a level's ending from its objectives.
 * EndGameType and hasBoss both rest on endGameTypes, which gathers the types anew at each call, so
 * there is no cached result to keep in step.
 */
#include "run/levels/level_so.h"

#include "engine/content/fields.h"
#include "run/objectives/objective_so.h"

#include <algorithm>

namespace ys {

REGISTER(LevelSO);
REGISTER(LevelListSO);

void InitStats::fields(Fields& f) {
    f("overrideYear", overrideYear)("initYear", initYear);
    f("overrideGlove", overrideGlove)("initGloveLevel", initGloveLevel);
}

void LevelSO::fields(Fields& f) {
    f("levelTemplateRef", levelTemplateRef)("levelType", levelType)("initStats", initStats);
    f("objectives", objectives)("bossId", bossId);
}

std::vector<ObjectiveEndGameType> LevelSO::endGameTypes() const {
    std::vector<ObjectiveEndGameType> types;
    // Objectives of other kinds fail the cast and are skipped; the rest keep their list order, on
    // which EndGameType relies.
    for (const auto& objective : objectives)
        if (const auto endGame = objective.as<EndGameObjectiveSO>()) types.push_back(endGame->endGameType);
    return types;
}

ObjectiveEndGameType LevelSO::EndGameType() const {
    const auto types = endGameTypes();
    return types.empty() ? ObjectiveEndGameType::Default : types.front();
}

// Looks past the first type: for Empty followed by WithBoss, EndGameType gives Empty, yet this is
// true.
bool LevelSO::hasBoss() const {
    return std::ranges::count(endGameTypes(), ObjectiveEndGameType::WithBoss) > 0;
}

void LevelListSO::fields(Fields& f) {
    f("tutorialLevel", tutorialLevel)("levels", levels);
}

} // namespace ys
