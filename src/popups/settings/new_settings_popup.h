#pragma once

#include "engine/tween/tween.h"
#include "popups/base/base_rewarded_popup.h"

namespace ys {

class Button;
class Text;

/// Holds the sound and haptics switches, the player's id and the doors to the privacy view and the developer panel.
/// The run is paused while it is open.
class NewSettingsPopup : public BaseRewardedPopup {
public:
    void fields(Fields& f) override;
    using BasePopup::show;
    void show(Action onComplete, Action onSkipped) override;
    void hide(BasePopupCloseReason reason) override;

private:
    void onEnable() override;
    void onDisable() override;
    void updateUI();
    void onClickHidePopup() { hide(BasePopupCloseReason::PLAYER_CLOSE); }
    void onClickPrivacy();
    void onClickCopy();
    void onClickAdminPanel() { dispatchEvent(Events::OPEN_ADMIN_PANEL); }

    Handle<Text> _userIdText, _versionText;
    Handle<Button> _closeButton, _privacyButton, _copyButton, _adminButton;
    Handle<SceneObject> _verticalParent;
    Tween _scaleTween;
};

} // namespace ys
