/*
 * Replays unseen attacks in a single coroutine: domes go up on the settlement, a banner plays, and
 * then the attacks follow one another with a flag, a popover and sometimes an emoji. Attacks that
 * get no flag are merely counted and summed up in a closing text. The notification is removed and
 * the world saved after the loop, when the records have been marked as seen, and the footer comes
 * last. Continuing clears the domes and popovers and leaves the state.
 */
#include "engine/canvas/button.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "framework/audio/audio_player.h"
#include "framework/haptics/haptic_manager.h"
#include "framework/pools/object_pooler.h"
#include "meta/attacks/flag_controller.h"
#include "meta/battle/settlement_shield.h"
#include "meta/battle/ui_shield_effects.h"
#include "meta/flow/meta_game_manager.h"
#include "meta/flow/meta_ui_manager.h"
#include "meta/players/emoji_particle.h"
#include "meta/widgets/ui_popover.h"
#include "meta/world/settlement.h"
#include "meta/world/world_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/settlement/meta_so.h"
#include "ui/navigation/navigation_menu_type.h"

namespace ys {

/// Plays back, on the player's own settlement, the attacks that came in since the last visit.
class UIReceivedAttackPanel : public UIPanel {
public:
    void fields(Fields& f) override {
        UIPanel::fields(f);
        f("_metaSo", _metaSo)("_bannerBg", _bannerBg)("_bannerBody", _bannerBody)("_footer", _footer);
        f("_moreAttacksTextObject", _moreAttacksTextObject)("_continueButton", _continueButton);
        f("_bannerShowDuration", _bannerShowDuration)("_bannerHideDelay", _bannerHideDelay);
        f("_bannerHideDuration", _bannerHideDuration)("_showFlagDuration", _showFlagDuration);
        f("_hideFlagDuration", _hideFlagDuration)("_popoverShowDuration", _popoverShowDuration);
        f("_popoverHideDuration", _popoverHideDuration);
    }

    std::optional<MetaGameState> shownIn() const override { return MetaGameState::ReceivedAttacks; }

private:
    static Settlement& settlement() { return *WorldManager::instance()->GetCurrentSettlement(); }

    // The flag tells only whether an attack got through, so a broken shield gets the same kind as
    // a looting; the popover text tells them apart.
    static PlayerFlagType GetFlagTypeByAttackType(MetaAttackType attackType) {
        switch (attackType) {
        case MetaAttackType::Failed: return PlayerFlagType::Failed;
        case MetaAttackType::BrokeShield:
        case MetaAttackType::Success: return PlayerFlagType::Loot;
        }
        throw std::out_of_range("metaAttackType");
    }

    void onAwake() override { _continueButton->onClick.add(this, &UIReceivedAttackPanel::OnContinueClicked); }
    void OnShow() override { startOnce(replayAll()); }

    Routine replayAll() {
        // These parts may still be visible from an earlier showing, so they are hidden before the
        // banner brings them in.
        for (const auto& part : {_bannerBg, _bannerBody, _footer}) part->object().setActive(false);
        const auto attacks = _metaSo->GetUnseenReceivedAttacks();
        settlement().FlagController()->Initialize();
        // The shields that the attacks broke are up at first.
        int domes = _metaSo->currentShieldCount;
        // The comparison adds 1 or 0. With 1 shield left and 2 broken ones unseen, 3 domes go up,
        // and showOutcome brings one down for each broken shield it plays.
        for (const auto& attack : attacks) domes += attack->attackType == MetaAttackType::BrokeShield;
        for (int i = 0; i < domes; ++i) settlement().ShieldController()->Create();
        co_await showBanner();

        int unshown = 0;
        for (const auto& attack : attacks) {
            // Set before it is known whether a flag is available, so attacks that are only counted
            // at the end are marked as seen too.
            attack->isSeen = true;
            Handle<PlayerFlag> flag;
            // The flag comes back through the pointer as soon as the call returns, while the tween
            // is still to be awaited. An empty handle means that none was given for this attack.
            const Tween planting = settlement().FlagController()->ShowFlag(GetFlagTypeByAttackType(attack->attackType),
                                                                           _showFlagDuration, &flag);
            if (!flag) {
                ++unshown;
                continue;
            }
            // Set before the planting is awaited, so the attacker's avatar is already on the flag
            // while it appears.
            flag->setAvatar(_metaSo->avatarPackSo->GetAvatar(attack->avatarId));
            co_await planting;
            // An empty tween counts as false, and the loop then moves straight on to the next
            // flag. A broken shield is the one outcome that makes it wait.
            if (const Tween outcome = showOutcome(*attack, *flag)) co_await outcome;
        }

        // With 5 unseen attacks and 3 flags, this reads 2 more; at 0 the text stays hidden.
        _moreAttacksTextObject->setText(formatText("And {0} more attacks\nreceived", unshown));
        _moreAttacksTextObject->object().setActive(unshown > 0);
        InventoryManager::removeNavMenuNotifyFrom(NavigationMenuType::Meta);
        // Saved after the loop, which is where the records get their seen marks.
        WorldManager::instance()->SaveWorld();
        co_await _footer->Show(1);
    }

    Routine showBanner() {
        // Runs beside the banner instead of delaying it: with the default durations, the sound and
        // the vibration come half a second into the background's 1.5 second entrance.
        delayedCall(this, 0.5f, [] {
            AudioPlayer::PlaySFX(AudioFX::ReceivedAttackToBase);
            HapticManager::Feedback(HapticFeedbackType::FeedbackError);
        });
        co_await _bannerBg->Show(_bannerShowDuration);
        co_await _bannerBody->Show(_bannerShowDuration);
        co_await seconds(_bannerHideDelay);
        // Not awaited, so background and body leave together and the body's tween alone holds up
        // the replay. With the defaults, the banner takes 1.5 + 1.5 + 1 + 1 = 5 seconds.
        _bannerBg->Hide(_bannerHideDuration);
        co_await _bannerBody->Hide(_bannerHideDuration);
    }

    /// Gives what the next attack has to wait for, if anything.
    Tween showOutcome(const ReceivedAttackSaveData& attack, PlayerFlag& flag) {
        const auto ui = MetaUIManager::instance();
        const Vec3 place = flag.object().position();
        // The popover sits at -32 in y from the flag's screen position. The shield effect adds 160
        // to this same point and so ends up at +128.
        const Vec2 point = Vec2(Camera::main()->worldToScreenPoint(place)) - Vec2(0, 32);
        UIPopover& popover = ui->PopoverController()->Create(point)->Builder().SetTitle(attack.playerName);
        const Tween shown = popover.Show(_popoverShowDuration);
        const auto hideLater = [&](float duration) {
            // These callbacks run after this method has returned, so the duration is captured by
            // value. The popover stays for one second after it is fully shown, then hides.
            shown.onComplete([&popover, duration] {
                delayedCall(popover, 1, [&popover, duration] { popover.Hide(duration); }).scaled();
            });
        };

        // Leaves before the emoji is looked up, so a failed attack never shows one.
        if (attack.attackType == MetaAttackType::Failed) {
            popover.SetBody("FAILED");
            hideLater(_popoverHideDuration);
            return {};
        }
        if (const auto* emoji = _metaSo->emojiPackSo->GetData(attack.emojiType)) SpawnEmoji(place, *emoji);
        if (attack.attackType == MetaAttackType::Success) {
            popover.SetBody(formatText(R"(LOOTED {0} <sprite="essence" name="essence">)", attack.lootValue));
            // No hiding is scheduled here: the popover stays until OnContinueClicked clears it.
            return {};
        }
        popover.SetBody(R"(BROKE A SHIELD <sprite="shield" name="Shield">)");
        hideLater(0.5f);
        ui->ShieldEffectController()->Create(point + Vec2(0, 160), 0.75f, 0.5f);
        settlement().ShieldController()->HideLast(0.75f);
        // The dome falls while the flag hides, and the flag's tween is what the replay waits for
        // before the next attack.
        return flag.Hide(_hideFlagDuration);
    }

    static void SpawnEmoji(Vec3 position, const EmojiPackSO::EmojiData& emojiData) {
        const auto emoji = ObjectPooler::Spawn<EmojiParticle>("Particle/Emoji", position);
        // Without a particle from the pool only the emoji is lost; the rest of the outcome plays
        // on.
        if (!emoji) return;
        emoji->Apply(emojiData);
        emoji->Play();
    }

    void OnContinueClicked() {
        settlement().ShieldController()->Clear();
        MetaUIManager::instance()->PopoverController()->Clear();
        MetaGameManager::instance()->setState(MetaGameState::None);
    }

    Handle<MetaSO> _metaSo;
    Handle<UIToggleable> _bannerBg, _bannerBody, _footer;
    Handle<Text> _moreAttacksTextObject;
    Handle<Button> _continueButton;
    // Seconds.
    float _bannerShowDuration = 1.5f;
    float _bannerHideDelay = 1;
    float _bannerHideDuration = 1;
    float _showFlagDuration = 1;
    float _hideFlagDuration = 0.75f;
    float _popoverShowDuration = 0.5f;
    float _popoverHideDuration = 0.33f;
};

REGISTER(UIReceivedAttackPanel);

} // namespace ys
