#pragma once

#include "engine/scene/template.h"
#include "framework/singletons/singleton.h"
#include "popups/tutorial/tutorial_item_so.h"

namespace ys {

class TutorialSO;

/// Decides which tutorial runs when, and saves which are done. It looks for one after each level load, on each change
/// of the game state and when an era is unlocked; with the remote switch off it does nothing.
class TutorialManager : public BaseSingleton<TutorialManager>, public TutorialDelegate {
public:
    void fields(Fields& f) override;
    void initialize();
    /// Starts the first tutorial that is due. `onTutorialComplete` runs when that has ended, or at once without one.
    void runTutorialIfAvailable(Action onTutorialComplete, bool isLevelLoadCall);

    bool isAllTutorialsCompleted() const;
    /// The last search started one.
    bool hasAnyAvailableTutorial() const { return _hasAnyAvailableTutorial; }
    bool hasActiveTutorial() const { return _hasActiveTutorial; }

    template <class T>
    bool checkForTutorial() const {
        const auto item = find(typeid(T));
        return item && item->isAvailable();
    }
    /// Starts it out of turn, if it is due.
    template <class T>
    void activateTutorial() {
        if (checkForTutorial<T>() && find(typeid(T))->isConditionMet()) find(typeid(T))->start();
    }

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onComplete(TutorialItemSO& item) override;
    SceneObject& transform() const override { return object(); }

    void runIfUndisturbed();
    Routine startAfterPopups(Action continuation);
    bool startFirstDue();
    void saveTutorial(const TutorialItemSO& item);
    Handle<TutorialItemSO> find(const std::type_info& kind) const;

    Template<CTutorialUI> _tutorialUIPrefab;
    Handle<TutorialSO> _tutorialSO;
    std::vector<Handle<TutorialItemSO>> _tutorialItemsSO; // by priority
    Handle<SceneObject> _tutorialParent;

    Action _onTutorialComplete;
    int _requiredLevelInterval = 1; // level loads between two tutorials
    bool _isAvailable = false;
    bool _hasAnyAvailableTutorial = false;
    bool _hasActiveTutorial = false;
};

} // namespace ys
