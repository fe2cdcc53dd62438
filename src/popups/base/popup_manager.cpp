/*
 * Looks popups up by kind and opens them, singly or as a chain. initialize has to fill the
 * dictionary first, since requests by kind and chains both resolve their popups there. A chain
 * advances through the callbacks of the popup on screen: each close that runs a callback resumes
 * the walk at the next index, and the end of the order runs the caller's onComplete.
 */
#include "popups/base/popup_manager.h"

#include "engine/content/fields.h"
#include "platform/log.h"
#include "popups/conditions/condition_control.h"
#include "run/flow/game_state.h"

namespace ys {

REGISTER(PopupManager);

void PopupManager::fields(Fields& f) {
    f("_popups", _popups)("_pagePopups", _pagePopups)("_beginGamePopupOrder",
                                                      _beginGamePopupOrder)("_endGamePopupOrder", _endGamePopupOrder);
}

void PopupManager::initialize() {
    for (const auto& popup : _popups) _popupDict[popup->popupType()] = popup;
    // Entered second, so a page popup replaces an ordinary one of the same kind.
    for (const auto& popup : _pagePopups) _popupDict[popup->popupType()] = popup;
    Log::info("[PopupManager::initialize()]");
}

Handle<BasePopup> PopupManager::find(PopupType type) {
    const auto manager = instance();
    // Tests for the kind first, because the subscript would insert an empty entry for an unknown
    // one.
    return manager && manager->_popupDict.contains(type) ? manager->_popupDict[type] : nullptr;
}

BasePopup& PopupManager::registered(PopupType type) const {
    const auto found = _popupDict.find(type);
    if (found == _popupDict.end()) throw std::out_of_range("No popup of the kind " + enumName(type) + " is registered");
    return *found->second;
}

void PopupManager::requestPopup(GameState gameState, Action onComplete) {
    if (gameState == GameState::BeginGame) walk(_beginGamePopupOrder, 0, onComplete);
    if (gameState == GameState::EndGame_Default) walk(_endGamePopupOrder, 0, onComplete);
}

void PopupManager::requestPopup(PopupType type, Action onComplete, Action onSkipped, const Action& onFailed) {
    BasePopup& popup = registered(type);
    // The condition control is dereferenced unasked, so a popup requested by kind needs one among
    // its children.
    requestPopup(popup, *popup.conditionControl(), std::move(onComplete), std::move(onSkipped), onFailed);
}

void PopupManager::requestPopup(BasePopup& popup, ConditionControl& conditionControl, Action onComplete,
                                Action onSkipped, const Action& onFailed) {
    if (conditionControl.isConditionMet())
        popup.show(std::move(onComplete), std::move(onSkipped));
    else if (onFailed)
        onFailed();
}

void PopupManager::walk(const std::vector<PopupType>& order, std::size_t index, const Action& onComplete) {
    for (; index < order.size(); ++index) {
        BasePopup& popup = registered(order[index]);
        // Each condition is asked when its turn comes, so what an earlier popup granted can still
        // change it.
        if (!popup.conditionControl()->isConditionMet()) continue;
        // The order is captured by reference, which holds because it is a member of this manager
        // and the guard ties the callback to it. With three kinds of which the second fails its
        // condition, closing index 0 resumes at 1, skips to 2 and shows it; closing that resumes
        // at 3 and completes.
        const Action goOn = guarded(this, [this, &order, index, onComplete] { walk(order, index + 1, onComplete); });
        popup.show(goOn, goOn);
        return;
    }
    if (onComplete) onComplete();
}

std::vector<PopupType> PopupManager::shownPopups() const {
    std::vector<PopupType> shown;
    for (const auto& [type, popup] : _popupDict)
        if (popup && popup->isShown()) shown.push_back(type);
    return shown;
}

} // namespace ys
