#pragma once

#include "framework/singletons/singleton.h"
#include "popups/base/base_rewarded_popup.h"

namespace ys {

class Button;
class DataSO;

class UIRateUsStar : public Component {
public:
    void fields(Fields& f) override;
    void setChecked(bool isChecked);

private:
    void onAwake() override { setChecked(false); }

    Handle<Image> _onImage;
};

/// Asks for one to five stars.
class UIRateUsPopup : public BaseRewardedPopup {
public:
    void fields(Fields& f) override;
    using BasePopup::show;
    void show(Action onComplete, Action onSkipped) override;

    /// Counts from 1; 0 is no choice.
    void onStarClicked(int starNumber);
    void onRatePressed();
    void onClosePressed();

private:
    void onAwake() override;

    std::vector<Handle<UIRateUsStar>> _stars;
    Handle<Button> _rateButton, _closeButton;
    int _currentStars = 0;
};

/// After a good rating, opens the store page (the setting "storeAddress") and stops the asking for good.
class RateUsManager : public SingletonDontDestroy<RateUsManager> {
public:
    void fields(Fields& f) override;

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onRated(int stars);
    void showStore();
    void ratedSoDoNotShowThisPopupAgain();

    Handle<DataSO> _dataSO;
};

} // namespace ys
