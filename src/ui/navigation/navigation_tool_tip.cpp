/*
 * Finds the requested tab in a list, places the bubble by it and scales it in; a timer or the
 * start of a run scales it out again. show and hide share two tweens, and each kills what is still
 * running before it starts its own.
 */
#include "ui/navigation/navigation_tool_tip.h"

#include "engine/content/fields.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/events/events.h"
#include "run/flow/game_state.h"
#include "ui/navigation/base_navigation_menu_item.h"

namespace ys {

REGISTER(NavigationToolTip);

void NavigationToolTip::fields(Fields& f) {
    f("_container", _container)("_toolTipText", _toolTipText)("_lifeTime", _lifeTime)("_toolTipItems", _toolTipItems);
}

void NavigationToolTip::onEnable() {
    addListener(Events::ON_GAME_STATE_CHANGED, [this](GameState state) {
        if (state == GameState::GamePlay) hide();
    });
}

void NavigationToolTip::show(NavigationMenuType menuType) {
    const auto found =
        std::ranges::find_if(_toolTipItems, [&](const auto& item) { return item && item->menuType() == menuType; });
    // Nothing has changed yet when this throws.
    if (found == _toolTipItems.end()) throw std::out_of_range("NavigationToolTip: the tab is not listed");
    const INavToolTip& tab = **found;
    object().setPosition(tab.transform().position() + tab.toolTipOffset());
    _container->setActive(true);
    _toolTipText->setText(tab.toolTipMessage());
    // A hide still under way must not finish, or its callback would switch off the bubble just
    // shown.
    _scaleTween.kill();
    _scaleTween = tweenScale(*_container, 1, 0.2f).from(Vec3(0.05f)).ease(Ease::OutBack);
    // A second show restarts the time: with 2 seconds, one at 1.5 keeps the bubble until 3.5.
    _hideTween.kill();
    _hideTween = delayedCall(this, _lifeTime, [this] { hide(); });
}

void NavigationToolTip::hide() {
    _hideTween.kill();
    _scaleTween.kill();
    _scaleTween = tweenScale(*_container, 0.5f, 0.2f).ease(Ease::InBack).onComplete([bubble = _container] {
        bubble->setActive(false);
    });
}

} // namespace ys
