/*
 * Wires an upgrade panel and a skip button, both found among the popup's children on awake, into a
 * rewarded popup. Each show sets the panel up again and brings the skip button in after a delay.
 * The button reports its click through SkipButtonDelegate, which hides the popup as SKIPPED.
 */
#include "engine/content/registry.h"
#include "popups/base/base_rewarded_popup.h"
#include "ui/buttons/skip_button_ui.h"
#include "ui/upgrades/upgrade_button_panel_ui.h"

namespace ys {

/// Hosts the upgrade panel, which sells by itself. It stays open until the player declines.
class RangeAndIncomeOfferPopup : public BaseRewardedPopup, public SkipButtonDelegate {
public:
    void initialize() override {
        BaseRewardedPopup::initialize();
        // Uses the handles that onAwake() looks up, so awake has to come before this.
        _upgradeButtonPanelUI->initialize();
        _skipBtn->initialize(this);
    }

    using BasePopup::show;
    void show(Action onComplete, Action onSkipped) override {
        BaseRewardedPopup::show(std::move(onComplete), std::move(onSkipped));
        _upgradeButtonPanelUI->initialize();
        _skipBtn->showWithDelay();
    }

    void onSkipButtonClick(SkipButtonUI&) override { hide(BasePopupCloseReason::SKIPPED); }

private:
    void onAwake() override {
        BaseRewardedPopup::onAwake();
        _upgradeButtonPanelUI = getComponentInChildren<UpgradeButtonPanelUI>(Search::All);
        _skipBtn = getComponentInChildren<SkipButtonUI>(Search::All);
    }

    Handle<UpgradeButtonPanelUI> _upgradeButtonPanelUI;
    Handle<SkipButtonUI> _skipBtn;
};

REGISTER(RangeAndIncomeOfferPopup);

} // namespace ys
