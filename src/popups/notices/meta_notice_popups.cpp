/*
 * Shows notices about the settlement on top of a base popup that does the opening and closing.
 * Buttons are wired in onAwake, and a choice to go to the settlement closes the popup first and
 * then sends an event, which leaves the move itself to the listeners. Both show overrides open the
 * base popup and then write to state kept outside the class, where other code can read that the
 * notice was given.
 */
#include "engine/canvas/button.h"
#include "engine/content/fields.h"
#include "framework/events/events.h"
#include "meta/bridge/runner_meta_integrations.h"
#include "popups/base/base_rewarded_popup.h"
#include "progress/settlement/meta_so.h"
#include "run/levels/level_manager.h"
#include "ui/buttons/skip_button_ui.h"
#include "ui/navigation/navigation_menu_type.h"
#include "ui/toasts/slide_toasts.h"

namespace ys {

/// Tells, once, that the settlement has opened, and offers to go there.
class MetaUnlockedPopup : public BaseRewardedPopup {
public:
    using BaseRewardedPopup::show;

    void fields(Fields& f) override {
        BaseRewardedPopup::fields(f);
        f("_metaSo", _metaSo)("_goBaseButton", _goBaseButton)("_backButton", _backButton);
    }

    void show(Action onComplete, Action onSkipped) override {
        BaseRewardedPopup::show(std::move(onComplete), std::move(onSkipped));
        _metaSo->isMetaPopupShow = true;
    }

private:
    void onAwake() override {
        BaseRewardedPopup::onAwake();
        _goBaseButton->onClick.add(this, &MetaUnlockedPopup::OnGoBaseButton);
        _backButton->onClick.add(this, &MetaUnlockedPopup::OnBackButton);
    }

    void OnGoBaseButton() {
        // Closes with CONFIRM where the back button gives SKIPPED, so the base can tell the two
        // answers apart.
        hide(BasePopupCloseReason::CONFIRM);
        dispatchEvent(Events::ON_NAVIGATION_MENU_SELECT, NavigationMenuType::Meta);
    }

    void OnBackButton() { hide(BasePopupCloseReason::SKIPPED); }

    Handle<MetaSO> _metaSo;
    Handle<Button> _goBaseButton;
    Handle<Button> _backButton;
};

/// Tells that the revolver is full. Its button counts as a tap on the toast that tells the same.
class MetaFullMagazinPopup : public BaseRewardedPopup, public SkipButtonDelegate {
public:
    using BaseRewardedPopup::show;

    void fields(Fields& f) override {
        BaseRewardedPopup::fields(f);
        f("_goToBaseButton", _goToBaseButton)("_skipBtn", _skipBtn);
    }

    void initialize() override {
        BaseRewardedPopup::initialize();
        // Hands over this popup as the delegate, so that a click on the skip button arrives in
        // onSkipButtonClick.
        _skipBtn->initialize(this);
    }

    void show(Action onComplete, Action onSkipped) override {
        BaseRewardedPopup::show(std::move(onComplete), std::move(onSkipped));
        // The accessor gives a reference, so this stores the level of the latest showing over that
        // of the one before.
        RunnerMetaIntegrations::lastShownFullMagazineSlotToastLevel() = LevelManager::instance()->level();
        _skipBtn->showWithDelay();
    }

    void onSkipButtonClick(SkipButtonUI&) override { hide(BasePopupCloseReason::PLAYER_CLOSE); }

private:
    void onAwake() override {
        BaseRewardedPopup::onAwake();
        _goToBaseButton->onClick.add(this, &MetaFullMagazinPopup::onClickGoToBase);
    }

    void onClickGoToBase() {
        hide(BasePopupCloseReason::CONFIRM);
        // Listeners ask only for the toast's class, so it never wakes.
        const auto carrier = SceneObject::create("FullMagazineToast", &object());
        // Must come before addComponent: a component added to an active object would wake at once.
        carrier->setActive(false);
        const Handle<UIBaseToast> toast = carrier->addComponent<UIFullMagazineToast>();
        dispatchEvent(Events::ON_TOAST_CLICK, toast);
        // The carrier lives for the dispatch alone, so a listener must not keep the toast it was
        // given.
        carrier->destroy();
    }

    Handle<Button> _goToBaseButton;
    Handle<SkipButtonUI> _skipBtn;
};

/// Has no behaviour of its own, and nothing opens it.
class MetaRecieveAttackPopup : public BaseRewardedPopup {};

REGISTER(MetaUnlockedPopup);
REGISTER(MetaFullMagazinPopup);
REGISTER(MetaRecieveAttackPopup);

} // namespace ys
