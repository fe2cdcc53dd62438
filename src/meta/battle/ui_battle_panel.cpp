/*
 * Runs the battle's screen as one routine, fight(), which fills the panel, waits for the battle to
 * reach Results, shows and reports the outcome, then waits for Finish and hands control back to
 * the world. Meanwhile each damaged area sends a flight of icons to the track; their arrival moves
 * it, and the track collects the rewards it passes. The outcome is read back from those rewards,
 * so it is drawn up only after the icons have landed. The leave button is a shortcut to Results.
 */
#include "engine/canvas/button.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "framework/audio/audio_player.h"
#include "framework/events/events.h"
#include "framework/haptics/haptic_manager.h"
#include "meta/battle/battle_rules.h"
#include "meta/battle/battle_world_controller.h"
#include "meta/battle/ui_battle_progress.h"
#include "meta/battle/ui_battle_result_panel.h"
#include "meta/battle/ui_battle_shoot_button.h"
#include "meta/building/building_area.h"
#include "meta/effects/ui_icon_spawner.h"
#include "meta/flow/meta_game_manager.h"
#include "meta/players/ui_emoji_bar.h"
#include "meta/world/settlement.h"
#include "meta/world/world_manager.h"
#include "progress/eras/casual_manager.h"
#include "progress/settlement/meta_so.h"
#include "run/levels/data_so.h"
#include "services/analytics/analytics_manager.h"

namespace ys {

/// The battle's screen. It draws the rewards onto the track, moves the track as damage is done, shows the result and
/// leads back to the player's own settlement.
class UIBattlePanel : public UIPanel {
public:
    void fields(Fields& f) override {
        UIPanel::fields(f);
        f("_dataSo", _dataSo)("_metaSo", _metaSo)("_battleProgress", _battleProgress);
        f("_battleShootButton", _battleShootButton)("_footer", _footer)("_emojiBar", _emojiBar);
        f("_finishBattleButton", _finishBattleButton)("_resultPanel", _resultPanel);
    }

    std::optional<MetaGameState> shownIn() const override { return MetaGameState::Fighting; }
    // Winning is a matter of loot, not of how much is destroyed: the summary of the track's
    // rewards must not be empty.
    bool IsWin() const { return !loot().empty(); }

private:
    static BattleWorldController& battle() { return *BattleWorldController::instance(); }
    UIRewardableProgressBar& track() const { return _battleProgress->track(); }
    std::vector<MetaBattleReward> loot() const { return summariseLoot(track().Rewards()); }

    void onAwake() override { _finishBattleButton->onClick.add(this, &UIBattlePanel::onFinishClicked); }

    void onEnable() override {
        addListener(Events::ON_META_BATTLE_STATE_CHANGED, &UIBattlePanel::onBattleStateChanged);
        addListener(Events::ON_META_BATTLE_AREA_DAMAGE, &UIBattlePanel::onAreaDamaged);
    }

    void onDisable() override { removeAllListeners(); }
    void OnShow() override { startOnce(fight()); }

    // The track is emptied before InitializeRewards() adds to it, since Builder() removes the
    // points it finds. The leave flag is reset so that one battle's early exit isn't reported for
    // the next.
    void prepare() {
        _resultPanel->object().setActive(false);
        track().Builder();
        _battleProgress->SetOpponentBar(battle().OpponentPlayerData.userItem);
        InitializeRewards();
        _emojiBar->Initialize();
        _battleShootButton->Initialize();
        _footer->Show(0.75f);
        _finishBattleButton->object().setActive(true);
        _isLeaveButtonClicked = false;
    }

    // Each row becomes a point at its targetProgress, unless drawReward() gives None; such a row
    // leaves no point on the track.
    void InitializeRewards() {
        for (const auto& row : CasualManager::instance()->BattleRewardJsonDatas()) {
            const MetaBattleReward reward = drawReward(row, _dataSo->level, _metaSo->IsShieldMaxed());
            if (reward.Type != MetaRewardType::None) track().AddReward(reward, row.targetProgress);
        }
    }

    Routine fight() {
        prepare();
        co_await until([] { return battle().State() == MetaBattleState::Results; });
        // After an early leave, the last shot's icons may still be on their way to a reward.
        co_await until([this] { return _iconsUnderWay == 0; });
        // Needs the icons landed: loot() reads the track, which the last of them may still move
        // past a reward.
        fillResult();
        reportResult();
        co_await _resultPanel->FadeIn();
        playAudio(IsWin());
        _resultPanel->SetCurrencies(battle().CollectedMetaCurrency, lootValue(loot(), MetaRewardType::Money));
        // Finish comes from the result panel's continue button.
        co_await until([] { return battle().State() == MetaBattleState::Finish; });

        const auto world = WorldManager::instance();
        battle().Clear();
        world->object().setActive(true);
        battle().object().setActive(false);
        MetaGameManager::instance()->setState(MetaGameState::None);
        world->SelectCurrentSettlement();
    }

    void onFinishClicked() {
        // Leaving works only between shots. The new state is what lets fight() go on to the
        // result.
        if (battle().State() != MetaBattleState::Idle) return;
        _isLeaveButtonClicked = true;
        battle().setState(MetaBattleState::Results);
    }

    void onBattleStateChanged(MetaBattleState state) {
        _finishBattleButton->object().setActive(state == MetaBattleState::Idle);
    }

    void onAreaDamaged(const Handle<BuildingArea>& area) {
        // Turns what is left into what is destroyed: a settlement at 0.7 gives the track a goal of
        // 0.3.
        start(flyIcons(area->GetPivotOfBuildings(), 1 - area->ParentSettlement->Progress()));
    }

    /// Each icon that arrives moves the track its share of the way to `destroyed`.
    Routine flyIcons(Vec3 source, float destroyed) {
        const float before = track().Progress();
        const int count = Random::range(16, 32);
        // Shared by the copies of onReached that the icons hold, so each arrival counts on from
        // the last, even when this routine has already ended.
        const auto reached = std::make_shared<int>(0);
        const Action onReached = guarded(this, [=, this] {
            // From 0.2 to 0.5 with 20 icons, the tenth arrival gives 0.35. The comparison below
            // keeps the track from moving back when icons of an earlier flight, with a lower goal,
            // land among those of a later one.
            const float progress = std::lerp(before, destroyed, float(++*reached) / float(count));
            if (track().Progress() < progress) track().setProgress(progress);
            AudioPlayer::PlaySFX(AudioFX::MetaCurrencyCollect);
            --_iconsUnderWay;
        });
        // The whole flight is counted before the first spawn. Counted one by one, the number could
        // touch 0 between two spawns and fight() would go on too early.
        _iconsUnderWay += count;
        // The tip of the fill is looked up anew for each icon, so later ones aim at where the
        // track has got to. At this pace 20 icons take half a second to leave.
        for (int i = 0; i < count; ++i) {
            UIIconSpawner::instance()
                ->Builder()
                .SetType(UIIconSpawner::IconType::MetaCurrency)
                .SetSourcePosition({Vec2(Camera::main()->worldToScreenPoint(source)), 0})
                .SetTargetPosition({track().GetCurrentProgressPosition(), 0})
                .SetSize(0.6f)
                .SetOnReached(onReached)
                .Spawn();
            co_await seconds(0.025f);
        }
    }

    void fillResult() {
        const MetaBattlePlayerData& opponent = battle().OpponentPlayerData;
        _resultPanel->Builder().InitBattleTypeShower(opponent.battleType, IsWin()).SetOpponentBar(opponent.userItem);
        // Money and meta currency are left to SetCurrencies(), which writes them in their own
        // fields.
        for (const auto& entry : loot())
            if (entry.Type != MetaRewardType::Money && entry.Type != MetaRewardType::MetaCurrency)
                _resultPanel->AddRewardItem(entry);
    }

    void reportResult() const {
        const BattleType type = battle().OpponentPlayerData.battleType;
        // A lost revenge is reported as "meta_revenge_battle_lose"; types other than the two named
        // here count as a plain "battle".
        const std::string kind = type == BattleType::Revenge         ? "revenge_battle"
                                 : type == BattleType::CounterAttack ? "counter_attack_battle"
                                                                     : "battle";
        AnalyticsManager::emptyEventWithParams(
            "meta_" + kind + (IsWin() ? "_win" : "_lose"),
            {{"remaining_bullet", int(_metaSo->magazineSaveDatas.size())},
             {"nuke_used", battle().RocketUseCount},
             {"finish_reason", _isLeaveButtonClicked ? "leave_button_clicked" : "no_bullet_left"},
             {"second_chance", _battleShootButton->IsAnyRewardedWatched ? "rewarded_claimed" : "none"}});
        const auto won = loot();
        AnalyticsManager::emptyEventWithParams("meta_battle_loot",
                                               {{"meta_currency", battle().CollectedMetaCurrency},
                                                {"shield", lootValue(won, MetaRewardType::Shield)},
                                                {"money", lootValue(won, MetaRewardType::Money)},
                                                {"skip_it", lootValue(won, MetaRewardType::Skipit)}});
    }

    static void playAudio(bool isWin) {
        AudioPlayer::PlaySFX(isWin ? AudioFX::MatchWon : AudioFX::MatchLost);
        HapticManager::Feedback(isWin ? HapticFeedbackType::FeedbackSuccess : HapticFeedbackType::FeedbackError);
    }

    Handle<DataSO> _dataSo;
    Handle<MetaSO> _metaSo;
    Handle<UIBattleProgress> _battleProgress;
    Handle<UIBattleShootButton> _battleShootButton;
    Handle<UIToggleable> _footer;
    Handle<UIEmojiBar> _emojiBar;
    Handle<Button> _finishBattleButton;
    Handle<UIBattleResultPanel> _resultPanel;
    bool _isLeaveButtonClicked = false;
    // Icons announced by flyIcons() that haven't landed yet, over all flights.
    int _iconsUnderWay = 0;
};

REGISTER(UIBattlePanel);

} // namespace ys
