/*
 * Searches for a due tutorial and keeps it to one at a time. Level loads come in through
 * runTutorialIfAvailable(), events through runIfUndisturbed(); both lead to startAfterPopups(),
 * which waits and then lets startFirstDue() choose. The chosen item reports back to onComplete(),
 * which saves it and runs the stored continuation. Until initialize() has read the remote switch,
 * searches start nothing.
 */
#include "popups/tutorial/tutorial_manager.h"

#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "framework/loading/scene_manager.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "platform/log.h"
#include "popups/base/popup_manager.h"
#include "popups/tutorial/tutorial_so.h"
#include "popups/tutorial/tutorial_ui.h"
#include "run/flow/game_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/backpack/navigation_item_popup.h"

namespace ys {

REGISTER(TutorialManager);

namespace {

// typeid gives the item's actual class, so two items of one class share a record, and renaming a
// class cuts it off from its saved completion.
std::string recordName(const TutorialItemSO& item) {
    return std::string(typeName(typeid(item)));
}

bool isPopupOpen() {
    return !PopupManager::instance()->shownPopups().empty();
}

} // namespace

void TutorialManager::fields(Fields& f) {
    f("_tutorialUIPrefab", _tutorialUIPrefab)("_tutorialSO", _tutorialSO)("_tutorialItemsSO", _tutorialItemsSO);
    f("_tutorialParent", _tutorialParent);
}

void TutorialManager::onEnable() {
    addListener(Events::ON_GAME_STATE_CHANGED, &TutorialManager::runIfUndisturbed);
    addListener(Events::ON_NEW_ERA_UNLOCKED, &TutorialManager::runIfUndisturbed);
}

void TutorialManager::initialize() {
    _requiredLevelInterval = RemoteService::getInt(RemoteKeys::tutorial_returning_user_level_interval_integer, 1);
    _isAvailable = RemoteService::getBool(RemoteKeys::tutorial_availability_boolean, false);
    _hasAnyAvailableTutorial = false;
    // The items stay without delegate and overlay here, so nothing may start them; find()
    // therefore returns null while the switch is off.
    if (!_isAvailable) return removeAllListeners();

    for (const auto& item : _tutorialItemsSO) {
        const std::string name = recordName(*item);
        // Stays null for a tutorial that has no record yet.
        const TutorialData* saved = nullptr;
        for (const TutorialData& record : _tutorialSO->tutorials)
            if (record.tutorialName == name) saved = &record;
        const auto overlay = instantiate(_tutorialUIPrefab, _tutorialParent);
        overlay->initialize();
        item->initialize(*this, *overlay, saved);
    }
    Log::info("[TutorialManager::initialize()]");
}

/// The state is also Menu before and during the opening popups, and again while the finished level is left.
void TutorialManager::runIfUndisturbed() {
    if (!_isAvailable || _hasActiveTutorial || SceneManager::instance()->isLoading()) return;
    // These tests apply to the menu alone. During a run an open popup does not hold back the
    // search.
    if (GameManager::gameState() == GameState::Menu &&
        (!GameManager::instance()->isAvailableToStart || isPopupOpen() || findObject<NavigationItemPopup>()))
        return;
    runTutorialIfAvailable({}, false);
}

void TutorialManager::runTutorialIfAvailable(Action onTutorialComplete, bool isLevelLoadCall) {
    if (!_isAvailable) return onTutorialComplete ? onTutorialComplete() : void();
    // Counts the load before the search, so that the level just loaded is included in the
    // interval. Searches set off by events leave the counter as it is.
    if (isLevelLoadCall) _tutorialSO->setCurrentLevelIndex(_tutorialSO->currentLevelIndex() + 1);
    start(startAfterPopups(std::move(onTutorialComplete)));
}

/// An era that was reached in the opening popups may have left its pet's offer open.
Routine TutorialManager::startAfterPopups(Action continuation) {
    // The button that closed the last popup may be leaving the scene, as the settlement notices' do.
    const bool wasLoading = SceneManager::instance()->isLoading();
    co_await nextFrame();
    // Gives up only if loading began during the frame just waited. A search that was started while
    // loading was under way goes on.
    if (!wasLoading && SceneManager::instance()->isLoading()) co_return;
    while (GameManager::gameState() == GameState::Menu && isPopupOpen()) co_await nextFrame();
    // Stored before the search, because a tutorial that fails in its first step calls onComplete()
    // from within start(). If another tutorial is already active, the continuation waits for the
    // end of that one.
    _onTutorialComplete = continuation;
    if (!_hasActiveTutorial && !startFirstDue() && continuation) continuation();
}

bool TutorialManager::startFirstDue() {
    _hasAnyAvailableTutorial = false;
    // With an interval of 2, a tutorial that sets the counter to 0 blocks the search after the
    // next load, at 1, and allows it after the second, at 2.
    if (_tutorialSO->currentLevelIndex() < _requiredLevelInterval) return false;
    for (const auto& item : _tutorialItemsSO) {
        if (item->isCompleted || !item->isConditionMet()) continue;
        // Set before start(): a tutorial may end inside that call, and setting the flag afterwards
        // would leave it on and block later searches.
        _hasActiveTutorial = _hasAnyAvailableTutorial = true;
        if (!item->dependentTutorial) _tutorialSO->setCurrentLevelIndex(0);
        item->start();
        return true;
    }
    return false;
}

// Cancelled tutorials arrive here too and are saved as completed, so they do not come up again.
void TutorialManager::onComplete(TutorialItemSO& item) {
    item.isCompleted = true;
    saveTutorial(item);
    _hasActiveTutorial = false;
    // The flag is already cleared, so the continuation may start another tutorial. It runs through
    // a copy because a new search can replace the stored one meanwhile.
    if (const Action continuation = _onTutorialComplete) continuation();
    if (isAllTutorialsCompleted()) AnalyticsManager::eventWithParams("tutorial_finish");
}

void TutorialManager::saveTutorial(const TutorialItemSO& item) {
    const std::string name = recordName(item);
    auto& records = _tutorialSO->tutorials;
    // Adds a record only if the name has none; the loop below then sets the flag for new and old
    // records alike.
    if (std::ranges::count(records, name, &TutorialData::tutorialName) == 0) records.push_back({name});
    for (TutorialData& record : records)
        if (record.tutorialName == name) record.isCompleted = item.isCompleted;
    _tutorialSO->save();
}

bool TutorialManager::isAllTutorialsCompleted() const {
    return std::ranges::all_of(_tutorialItemsSO, [](const auto& item) { return item->isCompleted; });
}

// Matches the exact class, not subclasses, and the last match wins. Null means no such item or the
// switch being off, which checkForTutorial() takes as a no.
Handle<TutorialItemSO> TutorialManager::find(const std::type_info& kind) const {
    Handle<TutorialItemSO> last;
    for (TutorialItemSO* item : _tutorialItemsSO)
        if (_isAvailable && typeid(*item) == kind) last = item;
    return last;
}

} // namespace ys
