#pragma once

#include "framework/events/behaviour.h"
#include "services/ads/ad_types.h"
#include "ui/buttons/video_status.h"

#include <memory>

namespace ys {

class Button;
class DataSO;
class LifeTimeEventSO;
class Text;

/// A button that is paid with money, else with tickets, else with a video. It decides which once a second, shows the
/// objects of that status and takes the payment; its host listens to `onSuccess` and gives the reward.
class UIBaseVideoButton : public Behaviour {
public:
    struct StatusReferenceData {
        VideoStatus status = VideoStatus::SoftCurrency;
        std::vector<Handle<SceneObject>> targetObjects;

        void fields(Fields& f);
    };

    void fields(Fields& f) override;

    VideoStatus Status() const { return _status; }
    void setStatus(VideoStatus status);
    const std::string& LimitDataTag() const { return _limitDataTag; }
    void setLimitDataTag(std::string tag) { _limitDataTag = std::move(tag); }
    const std::string& MoneyTransactionSource() const { return _moneyTransactionSource; }
    void setMoneyTransactionSource(std::string source) { _moneyTransactionSource = std::move(source); }
    void SetRewardedProperties(RewardedAdCategory category, RewardedAdSource source, std::string requestReason);

    virtual void OnClick();
    /// Whether a click could be paid now.
    virtual bool Validate();
    /// Shows the current status.
    virtual void Refresh();
    /// Decides the status anew.
    virtual void RefreshStatus();
    void ResetLimits();
    void DisableAllStatus();

    double Cost = 0;
    bool IsVideoInProgress = false;

    /// With `_useCustomValidate`: while it answers true, the button is offered as for money.
    std::function<bool()> onCustomValidate;
    /// Tells how the click was paid.
    Signal<VideoStatus> onSuccess;
    /// The old and the new status, after every refresh.
    Signal<VideoStatus, VideoStatus> onStatusChanged;

protected:
    void onEnable() override;
    void onStart() override { RefreshStatus(); }
    void onDisable() override;
    virtual void OnStatusChanged(VideoStatus oldStatus, VideoStatus newStatus);

    Handle<Button> _button;

private:
    auto GetRewardedButtonData() const;
    bool canPayWithMoney() const;
    bool canPayWithTickets() const;
    bool isVideoLimitReached() const;
    void payWithMoney();
    void payWithVideo();
    void payWithTickets();
    Routine watchStatus();

    bool _useCustomValidate = false;
    bool _useCost = false;
    std::string _costTextFormat;
    /// Without it the button takes no payment of any kind: the host does.
    bool _useRewardedVideo = false;
    RewardedAdCategory _rewardedAdCategory = RewardedAdCategory::Upgrade;
    RewardedAdSource _rewardedAdSource = RewardedAdSource::NormalLevel;
    std::string _rewardedRequestReason;
    bool _useSkipit = false;
    int _skipItCost = 1;
    std::string _skipItTextFormat;
    /// The key of the usage counters, which last for one level; the object's name when blank.
    std::string _limitDataTag;
    bool _enableRewardedLimit = false;
    int _rewardedLimit = 0;
    bool _enableSkipItLimit = false;
    int _skipItLimit = 0;
    bool _sendMoneyTransactionEvent = false;
    std::string _moneyTransactionSource;
    Handle<LifeTimeEventSO> _lifeTimeEventSo;
    Handle<DataSO> _dataSo;
    Handle<Text> _costText, _skipItText;
    std::vector<StatusReferenceData> _statusReferenceDatas;

    VideoStatus _status = VideoStatus::SoftCurrency;
    RoutineHandle _statusRoutine;
};

} // namespace ys
