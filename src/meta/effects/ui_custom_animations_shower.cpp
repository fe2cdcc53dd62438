/*
 * Turns a battle reward event into what the player sees: a shield opens a panel, while the
 * currencies start a coroutine that launches icons one after another toward their counter. It
 * listens while the component is enabled. The panel control is built in onStart, which has to run
 * before a shield panel can be opened.
 */
#include "meta/effects/ui_custom_animations_shower.h"

#include "engine/content/fields.h"
#include "framework/events/events.h"
#include "meta/battle/meta_battle_reward.h"
#include "meta/battle/ui_shield_effects.h"

namespace ys {

REGISTER(UICustomAnimationsShower);

using IconType = UIIconSpawner::IconType;

void UICustomAnimationsShower::fields(Fields& f) {
    f("_targetMoneyIcon", _targetMoneyIcon)("_targetSkipitIcon", _targetSkipitIcon);
    f("_targetMetaCurrencyIcon", _targetMetaCurrencyIcon)("_panels", _panels);
}

void UICustomAnimationsShower::onStart() {
    _panelControl = PanelControl(_panels);
    _panelControl.HidePanelsImmediately();
}

void UICustomAnimationsShower::onEnable() {
    addListener(Events::ON_META_BATTLE_REWARD_RECEIVED, &UICustomAnimationsShower::onRewardReceived);
}

Handle<UIShieldBroke> UICustomAnimationsShower::ShowShieldBroken() {
    return _panelControl.TogglePanel<UIShieldBroke>(true);
}

void UICustomAnimationsShower::onRewardReceived(const MetaBattleReward& reward) {
    constexpr int burstSize = 30;
    // Positions are read now and passed by value, because the routine runs on over later frames
    // while the reward is only a reference.
    const auto burst = [&](IconType type, const SceneObject& counter, int count) {
        start(SpawnIcons(type, reward.SourceRectTransform->object().position(), counter.position(), count));
    };
    switch (reward.Type) {
    case MetaRewardType::Shield: _panelControl.TogglePanel<UIShieldCollected>(true); break;
    case MetaRewardType::Money:
    case MetaRewardType::Money2x: burst(IconType::Money, *_targetMoneyIcon, burstSize); break;
    // Here the value sets the number of icons, so 5 sends 5; the other bursts have a fixed size.
    case MetaRewardType::Skipit:
    case MetaRewardType::Skipit2x: burst(IconType::Skipit, *_targetSkipitIcon, toInt(reward.Value)); break;
    case MetaRewardType::MetaCurrency: burst(IconType::MetaCurrency, *_targetMetaCurrencyIcon, burstSize); break;
    case MetaRewardType::None: break;
    }
}

Routine UICustomAnimationsShower::SpawnIcons(IconType iconType, Vec3 sourcePosition, Vec3 targetPosition, int count,
                                             Action onComplete) {
    for (int i = 0; i < count; ++i) {
        UIIconSpawner::instance()
            ->Builder()
            .SetType(iconType)
            .SetSourcePosition(sourcePosition)
            .SetTargetPosition(targetPosition)
            .SetSize(iconType == IconType::MetaCurrency ? 0.6f : 1)
            .SetOnReached(onComplete)
            .Spawn();
        // Spaces the icons out: 30 of them leave over about 0.75 seconds. The routine ends shortly
        // after the last launch, without waiting for the landings.
        co_await seconds(0.025f);
    }
}

} // namespace ys
