#pragma once

#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"

namespace ys {

class INavToolTip;
class Text;
enum class NavigationMenuType;

/// The bubble that explains a locked tab for a few seconds.
class NavigationToolTip : public Behaviour {
public:
    void fields(Fields& f) override;
    /// Throws for a tab that is not listed.
    void show(NavigationMenuType menuType);

private:
    void onEnable() override;
    void onStart() override { _container->setActive(false); }
    void onDisable() override { removeAllListeners(); }
    void hide();

    Handle<SceneObject> _container;
    Handle<Text> _toolTipText;
    float _lifeTime = 2; // seconds
    std::vector<Handle<INavToolTip>> _toolTipItems;
    Tween _hideTween, _scaleTween;
};

} // namespace ys
