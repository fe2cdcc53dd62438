#pragma once

#include "framework/singletons/singleton.h"
#include "popups/base/base_popup.h"

#include <map>

namespace ys {

/// The registry of a scene's popups. It opens them on request and walks the two chains of a level: each kind of an
/// order whose condition holds is shown, one after the other. Every request and every walk keeps its own callbacks.
class PopupManager : public BaseSingleton<PopupManager> {
public:
    /// The scene's popup of that kind, if there is one of that class. No condition is asked.
    template <class T = BasePopup>
    static Handle<T> GetPopup(PopupType type) {
        return find(type).as<T>();
    }

    void fields(Fields& f) override;
    void initialize();

    /// Walks the chain of BeginGame or of EndGame_Default; any other state does nothing.
    void requestPopup(GameState gameState, Action onComplete);
    /// Shows the popup if its condition holds, and runs `onFailed` if not. Throws for a kind that is not registered.
    void requestPopup(PopupType type, Action onComplete = {}, Action onSkipped = {}, const Action& onFailed = {});
    static void requestPopup(BasePopup& popup, ConditionControl& conditionControl, Action onComplete, Action onSkipped,
                             const Action& onFailed);

    /// In the order of their kinds.
    std::vector<PopupType> shownPopups() const;

private:
    static Handle<BasePopup> find(PopupType type);
    BasePopup& registered(PopupType type) const;
    void walk(const std::vector<PopupType>& order, std::size_t index, const Action& onComplete);

    std::vector<Handle<BasePopup>> _popups;
    std::vector<Handle<BasePopup>> _pagePopups; // outside the popups' layer, which is off while a page shows
    std::vector<PopupType> _beginGamePopupOrder;
    std::vector<PopupType> _endGamePopupOrder;
    std::map<PopupType, Handle<BasePopup>> _popupDict;
};

} // namespace ys
