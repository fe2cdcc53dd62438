#pragma once

#include "meta/effects/ui_icon_spawner.h"
#include "meta/flow/ui_panel.h"

namespace ys {

class UIShieldBroke;
struct MetaBattleReward;

/// Shows what a battle brings: bursts of icons that fly to their counters, and the panels for a won and a broken
/// shield.
class UICustomAnimationsShower : public Behaviour {
public:
    void fields(Fields& f) override;

    /// None while that panel is showing already.
    Handle<UIShieldBroke> ShowShieldBroken();
    /// `onComplete` runs as each icon lands.
    Routine SpawnIcons(UIIconSpawner::IconType iconType, Vec3 sourcePosition, Vec3 targetPosition, int count,
                       Action onComplete = {});

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onRewardReceived(const MetaBattleReward& reward);

    Handle<SceneObject> _targetMoneyIcon;
    Handle<SceneObject> _targetSkipitIcon;
    Handle<SceneObject> _targetMetaCurrencyIcon;
    std::vector<Handle<UIPanel>> _panels;
    PanelControl _panelControl;
};

} // namespace ys
