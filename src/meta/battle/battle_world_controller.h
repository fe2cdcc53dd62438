#pragma once

#include "engine/routines/routine.h"
#include "engine/tween/tween.h"
#include "framework/singletons/singleton.h"
#include "progress/settlement/player_packs.h"

namespace ys {

class DataSO;
class MetaMagazineBullet;
class MetaSO;
class Settlement;
class UIShieldBroke;
struct MetaBattleReward;

enum class MetaBattleState {
    None,
    Idle,    ///< Waiting for the player to shoot.
    Attack,  ///< A shot is under way.
    Results, ///< The result is on screen.
    Finish,  ///< The player has left the result.
};

/// A battle against a made-up opponent, whose settlement is a copy of one of the player's own. It fires the shots, pays
/// for damage and rewards, and decides when the battle is over. Its object is active only during a battle.
class BattleWorldController : public BaseSingleton<BattleWorldController> {
public:
    void fields(Fields& f) override;

    /// Builds the opponent's settlement and ends in Idle. Without an opponent it does nothing.
    Routine Initialize(std::optional<MetaBattlePlayerData> opponentData);
    void Clear();

    MetaBattleState State() const { return _state; }
    void setState(MetaBattleState state);
    Handle<Settlement> OpponentSettlement() const { return _opponentSettlement; }

    void SelectEmoji(const EmojiPackSO::EmojiData& data);
    void TestShieldBroke();

    MetaBattlePlayerData OpponentPlayerData;
    /// How the coming revenge or counter-attack was paid.
    bool IsEntrancePaidWithMoney = false;
    /// No video for free bullets is left.
    bool IsShootButtonDone = false;
    float CollectedMetaCurrency = 0;
    float RocketUseCount = 0;

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onRewardReceived(const MetaBattleReward& reward);
    void reportStart() const;

    Routine shoot();
    Routine hitShield(Handle<MetaMagazineBullet> bullet);
    Routine hitSettlement(Handle<MetaMagazineBullet> bullet);
    /// Spends the bullet in an explosion.
    void detonate(MetaMagazineBullet& bullet, Vec3 position);
    Tween breakShield();
    bool isOver() const;

    Handle<MetaSO> _metaSo;
    Handle<DataSO> _dataSo;
    float _shieldDownDuration = 1; // seconds
    MetaBattleState _state = MetaBattleState::None;
    Handle<Settlement> _opponentSettlement;
    Handle<UIShieldBroke> _shieldBrokePanel; // when the latest shot showed it
};

} // namespace ys
