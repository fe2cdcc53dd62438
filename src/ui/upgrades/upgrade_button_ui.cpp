/*
 * Dresses one upgrade tile in the icon, background, price and embedded video button that fit its
 * state. Level and cost reach the labels through updateData(), while updateButton() does the
 * switching between states. Clicks on the tile's own Button and on the embedded video button both
 * end in press(), which plays a punch and then informs the delegate. initialize() links that video
 * button to this tile, so it has to run before those clicks can arrive.
 */
#include "ui/upgrades/upgrade_button_ui.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/util/app_utility.h"
#include "progress/inventory/inventory_manager.h"
#include "services/analytics/analytics_manager.h"

namespace ys {

REGISTER(UpgradeButtonUI);

void UpgradeButtonInfo::fields(Fields& f) {
    f("name", name)("state", state)("icon", icon);
}

void UpgradeButtonUI::fields(Fields& f) {
    f("_type", _type)("_state", _state)("_infos", _infos)("_logicIcon", _logicIcon)("_logicText", _logicText);
    f("_levelText", _levelText)("_costText", _costText)("_videoButtonUI", _videoButtonUI)("_moneyIcon", _moneyIcon);
    f("_bg", _bg)("_bgDeactiveSprite", _bgDeactiveSprite);
    f("_scaleFactor", _scaleFactor)("_animationDuration", _animationDuration);
}

void UpgradeButtonUI::onLoaded() {
    // Kept because updateButton() overwrites the sprite while Deactive and needs this one to
    // restore the look.
    if (_bg) _bgSprite = _bg->sprite();
}

void UpgradeButtonUI::onEnable() {
    getComponent<Button>()->onClick.add(this, &UpgradeButtonUI::press);
}

void UpgradeButtonUI::onDisable() {
    getComponent<Button>()->onClick.removeAll(this);
    // Rewinding puts the scale back, so a tile disabled in mid-punch doesn't reappear enlarged.
    _punchTweener.rewindAndKill();
}

void UpgradeButtonUI::initialize(Handle<UpgradeButtonDelegate> delegate) {
    _delegate = delegate;
    _videoButtonUI->initialize(this);
    _logicText->setText(enumName(_type));
}

void UpgradeButtonUI::setState(UpgradeState state, float cost) {
    // A new cost under an unchanged state goes unnoticed here; updateDataWithState() refreshes in
    // either case.
    if (state != _state) updateButton(state, cost);
}

void UpgradeButtonUI::updateDataWithState(int level, float cost, UpgradeState state) {
    updateData(level, cost);
    updateButton(state, cost);
}

void UpgradeButtonUI::updateData(int level, float cost) {
    _levelText->setText("Level " + toText(level));
    _costText->setText(AppUtility::AbbreviateNumber(cost, true));
}

void UpgradeButtonUI::updateButton(UpgradeState state, float cost) {
    // Searched from the back, so the last row wins when a state is listed twice.
    const auto info = std::ranges::find(_infos.rbegin(), _infos.rend(), state, &UpgradeButtonInfo::state);
    if (info == _infos.rend())
        throw std::out_of_range(
            fmt::format("[{0}::upgradeButton] Key: '{1}' could not be found!", object().name(), enumName(state)));
    // Stored after the lookup, so a throw leaves the old state in place.
    _state = state;
    _logicIcon->setSprite(info->icon);
    // None swaps the icon and leaves background, price and video button as the previous state had
    // them.
    if (state == UpgradeState::None) return;

    const bool isOff = state == UpgradeState::Deactive;
    const bool showsCost = isOff || state == UpgradeState::Active;
    getComponent<Button>()->setInteractable(!isOff);
    _bg->setSprite(isOff ? _bgDeactiveSprite : _bgSprite);
    _moneyIcon->object().setActive(showsCost);
    _costText->object().setActive(showsCost);
    _videoButtonUI->object().setActive(!showsCost);

    if (isOff) {
        AnalyticsManager::eventAdIsNotReady(enumName(_type), "upgrade");
        _videoButtonUI->updateData(cost, VideoStatus::NoAvailableAds, 0, false);
    } else if (state == UpgradeState::Skipit) {
        _videoButtonUI->updateData(cost, VideoStatus::SkipIt, InventoryManager::skipItCount(),
                                   InventoryManager::isSkipItUnlimited());
    } else {
        // Active and Ads are what is left here, so showsCost tells them apart.
        _videoButtonUI->updateData(cost, showsCost ? VideoStatus::SoftCurrency : VideoStatus::Ads, 0, false);
    }
}

void UpgradeButtonUI::press() {
    // Without the rewind, a quick second press would punch from a scale that is already enlarged.
    _punchTweener.rewindAndKill();
    _punchTweener = punchScale(object(), Vec3(_scaleFactor), _animationDuration / 2, 1, 0);
    onClick();
    if (_delegate) _delegate->onButtonClick(*this, _type);
}

} // namespace ys
