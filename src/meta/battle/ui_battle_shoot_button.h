#pragma once

#include "ui/widgets/base_state_behaviour.h"

namespace ys {

class Button;
class MetaSO;
class Text;
class UIBaseVideoButton;
class UIFormatableText;

enum class BattleShootButtonState { Active, Ads, Locked };

/// Fires the shots, and sells more for a video: in Variation1 a few more shots of the bullets at hand, in Variation2
/// new bullets once the revolver is empty.
class UIBattleShootButton : public BaseStateBehaviour<BattleShootButtonState> {
public:
    void fields(Fields& f) override;

    /// For a new battle.
    void Initialize();
    void Refresh();
    bool CanShoot() const;

    bool IsAnyRewardedWatched = false;

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;
    void OnStateChanged(BattleShootButtonState oldState, BattleShootButtonState newState) override;
    void onClick();
    void onVideoSuccess();
    void offer(BattleShootButtonState state, std::string text);
    void lock(std::string_view text);
    bool hasBullets() const;

    Handle<MetaSO> _metaSo;
    Handle<Button> _button;
    Handle<UIBaseVideoButton> _rewardedButton;
    Handle<UIFormatableText> _activeText;
    Handle<UIFormatableText> _remainingShootsText;
    Handle<Text> _lockedText;
    int _attackLimit = 3; // Variation1: shots for each video
    int _adsLimit = 1;    // Variation2: videos in a battle
    int _remainingAttacks = 0;
    int _remainingAdWatches = 0;
};

} // namespace ys
