/*
 * Decides whether the player may shoot, must watch a video first or can do neither. Refresh()
 * derives the button's state from the magazine, the battle's state and two counters, and runs
 * after Initialize(), a change of the battle's state and a watched video. A shot starts in
 * onClick(), which moves the battle to Attack. BattleVariation picks the rules: Variation1 counts
 * shots, Variation2 counts videos.
 */
#include "meta/battle/ui_battle_shoot_button.h"

#include "engine/canvas/button.h"
#include "engine/text/text.h"
#include "framework/events/events.h"
#include "framework/remote/remote_service.h"
#include "meta/battle/battle_world_controller.h"
#include "meta/flow/meta_game_manager.h"
#include "meta/revolver/meta_magazine_controller.h"
#include "progress/settlement/meta_so.h"
#include "services/analytics/analytics_manager.h"
#include "ui/buttons/ui_base_video_button.h"
#include "ui/widgets/ui_formatable_text.h"

namespace ys {

REGISTER(UIBattleShootButton);

using enum BattleShootButtonState;
using enum MetaBattleVariation;

static MetaBattleVariation variation() {
    return MetaGameManager::instance()->BattleVariation;
}

void UIBattleShootButton::fields(Fields& f) {
    BaseStateBehaviour::fields(f);
    f("_metaSo", _metaSo)("_button", _button)("_rewardedButton", _rewardedButton)("_activeText", _activeText);
    f("_remainingShootsText", _remainingShootsText)("_lockedText", _lockedText);
    f("_attackLimit", _attackLimit)("_adsLimit", _adsLimit);
}

void UIBattleShootButton::onAwake() {
    _button->onClick.add(this, &UIBattleShootButton::onClick);
    _rewardedButton->onCustomValidate = [this] { return hasBullets(); };
    _rewardedButton->onSuccess.add(this, [this](VideoStatus) { onVideoSuccess(); });
    // Raised at every look of the video button, also when nothing changed: a video that is offered and never loads
    // is reported each time.
    _rewardedButton->onStatusChanged.add(this, [this](VideoStatus, VideoStatus status) {
        if (status == VideoStatus::NoAvailableAds && State() == Ads)
            AnalyticsManager::eventAdIsNotReady("Meta", "battle_shoot");
    });
}

void UIBattleShootButton::onEnable() {
    addListener(Events::ON_META_BATTLE_STATE_CHANGED, [this] {
        // Renewed at each change of the battle's state; a video used up in onVideoSuccess() shows
        // here at the next one.
        BattleWorldController::instance()->IsShootButtonDone = _remainingAdWatches <= 0;
        Refresh();
    });
}

void UIBattleShootButton::onDisable() {
    removeAllListeners();
    // Or the chain of a declined video would drop at the start of the next battle.
    if (const auto magazine = MetaMagazineController::registeredInstance()) magazine->ToggleLock(false);
}

void UIBattleShootButton::Initialize() {
    IsAnyRewardedWatched = false;
    if (variation() == Variation1) {
        _remainingAttacks = _attackLimit;
    } else if (variation() == Variation2) {
        // Stays at 99, as onClick() counts down in Variation1 only; here the magazine is the
        // limit.
        _remainingAttacks = 99;
        _remainingAdWatches = _adsLimit;
        _remainingShootsText->object().setActive(false);
    }
    _rewardedButton->ResetLimits();
    Refresh();
}

void UIBattleShootButton::Refresh() {
    // Other variations leave the button as it is.
    if (variation() != Variation1 && variation() != Variation2) return;
    _remainingShootsText->SetTextValues(_remainingAttacks);
    // An empty magazine is looked at first, so it outranks a shot under way. With bullets left and
    // the battle in Idle, a used-up count in Variation1 gives Ads with the text "SHOOT": the next
    // shot costs a video.
    if (!hasBullets() && variation() == Variation2 && _remainingAdWatches > 0)
        offer(Ads, "<size=50%>GET FREE\nBULLETS</size>");
    else if (!hasBullets())
        lock("<size=50%>NO BULLETS\nLEFT</size>");
    else if (BattleWorldController::instance()->State() == MetaBattleState::Attack)
        lock("SHOOTING...");
    else
        offer(_remainingAttacks > 0 ? Active : Ads, "SHOOT");
}

void UIBattleShootButton::offer(BattleShootButtonState state, std::string text) {
    _activeText->SetText(std::move(text));
    setState(state);
}

void UIBattleShootButton::lock(std::string_view text) {
    _lockedText->setText(text);
    setState(Locked);
}

void UIBattleShootButton::OnStateChanged(BattleShootButtonState oldState, BattleShootButtonState newState) {
    BaseStateBehaviour::OnStateChanged(oldState, newState);
    // The chain is locked for as long as the button is in Ads.
    MetaMagazineController::instance()->ToggleLock(newState == Ads);
}

bool UIBattleShootButton::hasBullets() const {
    return !_metaSo->magazineSaveDatas.empty();
}

// Only in Idle: between the last shot and the result there is nothing left to shoot at.
bool UIBattleShootButton::CanShoot() const {
    return hasBullets() && BattleWorldController::instance()->State() == MetaBattleState::Idle &&
           (_remainingAttacks > 0 || variation() != Variation1);
}

void UIBattleShootButton::onClick() {
    if (State() != Active || !CanShoot()) return;
    // Counted before the change of state, whose event leads to Refresh(), which must show the new
    // number.
    if (variation() == Variation1) --_remainingAttacks;
    BattleWorldController::instance()->setState(MetaBattleState::Attack);
}

void UIBattleShootButton::onVideoSuccess() {
    if (State() != Ads) return;
    // Variation1 refills the count of shots; otherwise the video brings bullets and uses up one of
    // the allowed watches.
    if (variation() == Variation1) {
        _remainingAttacks = _attackLimit;
    } else {
        MetaMagazineController::instance()->grantLoadedBullets(
            RemoteService::getInt(RemoteKeys::meta_battle_rewarded_bullet_count_integer, 3));
        --_remainingAdWatches;
    }
    // The order matters: onClick() ignores any state but Active, so Refresh() has to lead out of
    // Ads first. If CanShoot() agrees, the shot then goes off without another click.
    Refresh();
    onClick();
    IsAnyRewardedWatched = true;
    _button->setInteractable(true);
}

} // namespace ys
