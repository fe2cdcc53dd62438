/*
 * Maps the tutorial records and the level counter to their saved fields, and writes them out
 * through the game's save.
 */
#include "popups/tutorial/tutorial_so.h"

#include "engine/content/fields.h"
#include "framework/save/encrypted_database.h"

namespace ys {

REGISTER(TutorialSO);

void TutorialData::fields(Fields& f) {
    f("tutorialName", tutorialName)("isCompleted", isCompleted);
}

void TutorialSO::fields(Fields& f) {
    f("tutorials", tutorials)("currentLevelIndex", _currentLevelIndex);
}

void TutorialSO::save() {
    EncryptedDatabase::SaveGame();
}

// The counter is cleared first because setTutorials() saves, and that save should already hold the
// 0.
void TutorialSO::reset() {
    setCurrentLevelIndex(0);
    setTutorials({});
}

void TutorialSO::setTutorials(std::vector<TutorialData> list) {
    tutorials = std::move(list);
    save();
}

} // namespace ys
