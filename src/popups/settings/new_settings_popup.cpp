/*
 * Runs the settings popup and holds the game paused while it is open. Showing it refreshes the
 * texts and the admin button and then sets the static pause flag; hide clears the flag, and so
 * does onDisable if the popup goes away while still active. Button listeners live from onEnable to
 * onDisable.
 */
#include "popups/settings/new_settings_popup.h"

#include "app/version.h"
#include "engine/canvas/button.h"
#include "engine/content/fields.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/remote/remote_service.h"
#include "platform/clipboard.h"
#include "run/flow/game_manager.h"
#include "services/publisher/marlune.h"
#include "services/studio/velno_analytics.h"

namespace ys {

REGISTER(NewSettingsPopup);

void NewSettingsPopup::fields(Fields& f) {
    BaseRewardedPopup::fields(f);
    f("_userIdText", _userIdText)("_versionText", _versionText)("_closeButton", _closeButton);
    f("_privacyButton", _privacyButton)("_copyButton", _copyButton)("_adminButton", _adminButton);
    f("_verticalParent", _verticalParent);
}

void NewSettingsPopup::onEnable() {
    BaseRewardedPopup::onEnable();
    _closeButton->onClick.add(this, &NewSettingsPopup::onClickHidePopup);
    _privacyButton->onClick.add(this, &NewSettingsPopup::onClickPrivacy);
    _copyButton->onClick.add(this, &NewSettingsPopup::onClickCopy);
    _adminButton->onClick.add(this, &NewSettingsPopup::onClickAdminPanel);
}

void NewSettingsPopup::onDisable() {
    BaseRewardedPopup::onDisable();
    for (const auto& button : {_closeButton, _privacyButton, _copyButton, _adminButton})
        button->onClick.removeAll(this);
    // When the popup is not active the flag is left alone, as the pause may then be someone
    // else's.
    if (isActive) GameManager::isPause = false; // the flag outlives the scene
}

void NewSettingsPopup::show(Action onComplete, Action onSkipped) {
    BaseRewardedPopup::show(std::move(onComplete), std::move(onSkipped));
    updateUI();
    GameManager::isPause = true;
}

void NewSettingsPopup::hide(BasePopupCloseReason reason) {
    BaseRewardedPopup::hide(reason);
    GameManager::isPause = false;
}

void NewSettingsPopup::updateUI() {
    _userIdText->setText(VelnoAnalytics::getDeviceID());
    _versionText->setText("v." + std::string(applicationVersion()));
    // Hidden unless the remote flag turns it on; the fallback is false.
    _adminButton->object().setActive(RemoteService::getBool(RemoteKeys::admin_panel_boolean, false));
    // Comes last, since the new texts and the button's visibility change the sizes to lay out.
    Layout::rebuildNow(*_verticalParent);
}

void NewSettingsPopup::onClickPrivacy() {
    Marlune::ShowSettingsView();
}

void NewSettingsPopup::onClickCopy() {
    Clipboard::setText(VelnoAnalytics::getDeviceID());
    // Puts the button back to its resting scale before that scale is read. A quick second tap
    // could otherwise start from 1.1 and aim for 1.21, and the button would stay enlarged.
    _scaleTween.rewindAndKill();
    SceneObject& button = _copyButton->object();
    _scaleTween = tweenScale(button, button.localScale() * 1.1f, 0.05f).loops(2, LoopType::Yoyo);
}

} // namespace ys
