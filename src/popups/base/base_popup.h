#pragma once

#include "framework/events/behaviour.h"
#include "popups/base/popup_events.h"

namespace ys {

class ConditionControl;
class Image;

/// What every popup shares: its content, the blocker behind it, and the two callbacks through which one showing reports
/// back. It is hidden when it wakes and after every level load.
class BasePopup : public Behaviour {
public:
    void fields(Fields& f) override;

    /// Runs on every level load.
    virtual void initialize();
    /// Only popups with an entrance of their own heed `animated`.
    virtual void show(bool animated, Action onComplete, Action onSkipped);
    /// Opens it over the other popups. Either callback may be empty.
    virtual void show(Action onComplete, Action onSkipped);
    /// The reason picks the callback; a showing reports at most once.
    virtual void hide(BasePopupCloseReason reason);

    virtual BasePopupOpenEventData getAddtionalOpenEventData() const { return {_popupType}; }
    virtual BasePopupClosedEventData getAddtionalCloseEventData(BasePopupCloseReason reason) const {
        return {reason, _popupType};
    }

    bool isShown() const { return _isShown; }
    PopupType popupType() const { return _popupType; }
    Handle<ConditionControl> conditionControl() const { return _conditionControl; }

    /// Open: from a show until its hide begins.
    bool isActive = false;

protected:
    // A subclass that overrides one of these calls it too.
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;
    /// Early, so that a level load resets the popups before anybody asks for one.
    int executionOrder() const override { return -10; }

    PopupType _popupType = PopupType::None;
    Handle<SceneObject> _container;
    Handle<Image> _transparent; // swallows the touches behind the popup

private:
    void conceal();

    Handle<ConditionControl> _conditionControl;
    Action _onComplete;
    Action _onSkipped;
    bool _isShown = false;
};

} // namespace ys
