#pragma once

#include "framework/events/behaviour.h"
#include "popups/tutorial/tutorial_selectable.h"

namespace ys {

class Button;
class Image;
class Text;
class UltimateManager;

/// The run's button of the selected ultimate. It shows the time that is left of a use, then the cooldown, and while
/// that lasts may offer a video that ends it.
class UltimateUI : public Behaviour, public ITutorialSelectable {
public:
    enum class UltimateState { NotAvailable, Ready, Duration, Cooldown };

    void fields(Fields& f) override;
    RectTransform& rectTransform() const override;

    /// The video is offered until the button has been used `usageCount` times.
    void initialize(UltimateManager& manager, Handle<BaseUltimateSO> ultimateSO, bool rewardedAvailability,
                    int usageCount);
    /// None takes the button away.
    void changeUltimate(Handle<BaseUltimateSO> ultimateSO);
    void onUltimateStarted(const BaseUltimateSO& ultimate);
    void onUltimateFinished();

    bool hasSelectedUltimate() const;
    float cooldownRatio() const;
    bool isCooldownActive() const { return cooldownRatio() > 0; }

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;
    void onClick();

    void show();
    void hide();
    void setShown(bool shown);
    /// Replaces whichever display runs.
    void display(Routine routine);
    Routine runCooldown();
    Routine runDuration(float duration);
    void updateWidgets();
    void setState(UltimateState state, bool offerRefill = false);

    Handle<SceneObject> _content;
    Handle<Image> _radialProgress;
    Handle<Image> _ultimateImage;
    Handle<Image> _durationProgress;
    Handle<Text> _cooldownText;
    Handle<SceneObject> _rewardedPanel;
    Handle<SceneObject> _readyGlow;

    Handle<BaseUltimateSO> _ultimateSO;
    Handle<UltimateManager> _ultimateManager;
    Handle<Button> _btn;
    RoutineHandle _display;
    UltimateState _state = UltimateState::NotAvailable;
    int _usageCount = 0;
    int _usageUltiCount = 0;
    bool _isShown = false;
    bool _rewardedAvailability = false;
    bool _shouldShowRewarded = false;
};

/// Marks the place where an ultimate is started.
class UltimateActivationUI : public Component {};

} // namespace ys
