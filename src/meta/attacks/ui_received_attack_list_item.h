#pragma once

#include "engine/core/signal.h"
#include "progress/settlement/meta_so.h"
#include "ui/buttons/ui_base_video_button.h"
#include "ui/widgets/base_state_behaviour.h"

namespace ys {

class MathSO;
class UIFormatableText;
class UINotifyBadge;
class UIPlayerAvatar;

/// Money pays for a strike only with this many bullets; a video or a ticket fills the revolver up to it.
inline constexpr int bulletsForStrike = 3;

/// Sells the one strike that answers an attack. Its state is the kind of that strike.
class UIReceivedAttackListItemButton : public BaseStateBehaviour<BattleType> {
public:
    void fields(Fields& f) override;

    void setCost(int cost);
    bool IsBattleFinished() const { return _isBattleFinished; }
    /// A finished button shows that in place of its pay control.
    void setIsBattleFinished(bool finished);

    /// Comes before `onClick` when a video or a ticket paid.
    Signal<> onRewardedSuccess;
    /// The strike is paid; true when with money.
    Signal<bool> onClick;

private:
    void onAwake() override;
    void HideAllStates() override;
    void ShowState(BattleType state) override;
    bool OnCustomValidate() const;
    void onPaid(VideoStatus status);

    std::vector<StateData> _battleFinishedStateDatas;
    Handle<UIBaseVideoButton> _videoButton;
    std::vector<Handle<UIFormatableText>> _formatableTexts; // show the cost
    bool _isBattleFinished = false;
};

/// One attack of the list: who it was, what happened, and the way to strike back.
class UIReceivedAttackListItem : public BaseStateBehaviour<BattleType> {
public:
    void fields(Fields& f) override;
    void Initialize(std::shared_ptr<ReceivedAttackSaveData> record);

private:
    void onAwake() override;
    void OnStateChanged(BattleType oldState, BattleType newState) override;
    void OnRewardedSuccess();
    void OnBattleButtonClicked(bool paidWithMoney);

    Handle<MathSO> _mathSo;
    Handle<UINotifyBadge> _notifyBadge;
    Handle<UIPlayerAvatar> _playerAvatar;
    Handle<Text> _playerNameTextObject, _descriptionTextObject;
    Handle<UIReceivedAttackListItemButton> _button;
    std::shared_ptr<ReceivedAttackSaveData> _data;
    int _addedBulletCount = 0;
};

} // namespace ys
