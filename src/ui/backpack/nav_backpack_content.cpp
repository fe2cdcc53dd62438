/*
 * Fills the backpack's two tabs, keeps the owned counts beside their categories up to date and
 * scrolls their lists. A selection made through SelectTab() comes back from the tab view as
 * onSelectTab(), which builds the equipment once, or starts showCurrentEra() to wait for the
 * weapons and scroll to the player's era. The weapons are built by a routine whose only record of
 * progress is the size of _eras, so it can be stopped and started again. _categories gathers what
 * the counters cover, and _scrollTween is shared by the animated scrolls, so that a new one
 * replaces the last.
 */
#include "ui/backpack/nav_backpack_content.h"

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/format.h"
#include "engine/tween/canvas_tweens.h"
#include "framework/events/events.h"
#include "popups/tutorial/tutorial_manager.h"
#include "progress/definitions/game_data.h"
#include "progress/eras/casual_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "ui/backpack/equipment_cards.h"
#include "ui/backpack/navigation_item_popup.h"
#include "ui/backpack/player_previewer.h"
#include "ui/backpack/ui_category_weapon_item.h"
#include "ui/backpack/ui_player_stats.h"
#include "ui/widgets/custom_layout_rebuilder.h"
#include "ui/widgets/ui_tabs.h"

namespace ys {

REGISTER(NavBackpackContent);

namespace {

constexpr float headroom = 160; // left in view above a category that is scrolled to
constexpr float autoScrollSeconds = 0.33f;

const std::vector<EraJsonData>& eraTable() {
    return CasualManager::instance()->EraJsonDatas();
}

ScrollView& listOf(const UITab& tab) {
    return *tab.ContentObject()->getComponentInChildren<ScrollView>(Search::All);
}

/// How far a list must be scrolled to have the category at its top edge.
float topOf(const UICategory& category) {
    // The position is taken as the category's centre, with lower categories further below zero. At
    // y = -900 and a height of 400 the top edge is at 900 - 200 = 700.
    const RectTransform& rect = category.rectTransform();
    return std::abs(rect.anchoredPosition().y) - rect.sizeDelta().y / 2;
}

float endOf(const ScrollView& list) {
    // Content of 3000 in a viewport of 1200 ends at 1800. Content that fits gives 0, which keeps
    // the range of the clamps valid.
    return std::max(list.content()->size().y - list.viewport().size().y, 0.f);
}

// Leaves _scrollTween alone, so a caller must kill a running tween or replace it through scroll(),
// or the tween would move the list away again.
void jump(ScrollView& list, float to) {
    list.stopMovement();
    list.content()->setAnchoredPosition({list.content()->anchoredPosition().x, clamp(to, 0.f, endOf(list))});
}

void refreshCounter(const UICategory& category) {
    const auto& cards = category.Items();
    // Three owned cards out of eight read "3/8"; a card counts as owned when it is Active or
    // Equipped.
    category.DescriptionObject()->setText(
        formatText("{0}/{1}\n<size=35%><color=#7A0214><material=\"plain\">Unlocked</material></color></size>",
                   std::ranges::count_if(cards, [](const auto& card) { return card->isOwned(); }), cards.size()));
}

} // namespace

void NavBackpackContent::fields(Fields& f) {
    f("_playerStats", _playerStats)("_tabView", _tabView)("_weaponsTab", _weaponsTab);
    f("_equipmentsTab", _equipmentsTab)("_itemPopup", _itemPopup)("_petsCategory", _petsCategory);
    f("_ultimatesCategory", _ultimatesCategory)("_playerPreviewer", _playerPreviewer);
    f("_categoryTemplate", _categoryTemplate)("_weaponItemTemplate", _weaponItemTemplate);
    f("_petItemTemplate", _petItemTemplate)("_ultimateItemTemplate", _ultimateItemTemplate);
    f("_useAsyncLoad", _useAsyncLoad)("_asyncDelay", _asyncDelay);
}

void NavBackpackContent::onEnable() {
    addListener(Events::ON_PERMANENTLY_YEAR_ADDED, [this] {
        _playerStats->Refresh();
        refreshCountersSoon();
    });
    addListener(Events::ON_NEW_PET_ADDED, &NavBackpackContent::refreshCountersSoon);
    addListener(Events::ON_PET_UPGRADED, &NavBackpackContent::refreshCountersSoon);
    addListener(Events::ON_ULTIMATE_EQUIP, &NavBackpackContent::refreshCountersSoon);
    _tabView->onSelectTab.add(this, [this](int index, UITab&) { onSelectTab(index); });
}

void NavBackpackContent::onDisable() {
    removeAllListeners();
    // onEnable() adds this listener again, so it has to go whenever the page is disabled.
    _tabView->onSelectTab.removeAll(this);
}

void NavBackpackContent::OnContentShow() {
    // Only the first show picks a tab; later ones keep the tab the player left open.
    if (!std::exchange(_isInitialized, true)) SelectTab(weaponsIndex);
    resumeWeapons();
    _playerPreviewer->regeneratePlayer();
    _playerStats->Refresh();
    refreshCounters(); // the start year may have risen on the start menu
}

void NavBackpackContent::OnContentHide() {
    _playerPreviewer->hide();
}

void NavBackpackContent::SelectTab(int index) {
    _tabView->SelectTab(index);
}

void NavBackpackContent::onSelectTab(int index) {
    // Ends a showCurrentEra() that is still waiting, so that it does not scroll after another tab
    // was chosen. The build itself is a separate routine and goes on.
    _selection.stop();
    if (index == equipmentsIndex && !std::exchange(_isEquipmentsInitialized, true)) buildEquipments();
    if (index == weaponsIndex) _selection = start(showCurrentEra());
    refreshCounters();
}

Routine NavBackpackContent::showCurrentEra() {
    resumeWeapons();
    // The category positions are of use only once all eras stand and the layout has been rebuilt.
    co_await _weaponsBuild;
    // Checked after the wait, so that a tutorial begun during the build also keeps the list from
    // being scrolled.
    const auto tutorials = TutorialManager::registeredInstance();
    if (tutorials && tutorials->hasActiveTutorial()) co_return;
    // Eras are compared by address, so both pointers must lead into the same table. If no era is
    // found, nothing matches and the list stays where it is.
    const EraJsonData* current = CasualManager::instance()->GetEraByYear(InventoryManager::getYearAtLevel());
    for (const auto& category : _eras)
        if (category->Era == current) scroll(listOf(*_weaponsTab), topOf(*category) - headroom, autoScrollSeconds, {});
}

/// Leaving the page ends the build, so it goes on from where it stood.
void NavBackpackContent::resumeWeapons() {
    // Two builds at once would both append to _eras, hence the check for a running one. On the
    // first show this is reached both from showCurrentEra() and from OnContentShow().
    if (_eras.size() < eraTable().size() && !_weaponsBuild.running()) _weaponsBuild = start(buildWeapons());
}

Routine NavBackpackContent::buildWeapons() {
    // The next row is read from _eras on every pass: a build stopped after three eras goes on with
    // row 3.
    while (_eras.size() < eraTable().size()) {
        buildEra(eraTable()[_eras.size()]);
        if (_useAsyncLoad) co_await seconds(_asyncDelay);
    }
    CustomLayoutRebuilder::ForceRebuildChildrenLayoutImmediate(&object());
    // Routines that wait for the build are held until the frame ends, after the rebuilt layout.
    co_await endOfFrame();
}

template <class Card>
Card& NavBackpackContent::addCard(const Template<Card>& card, UICategory& category) {
    const Handle<Card> copy = instantiate(card, &category.Content()->object());
    copy->ItemPopup = _itemPopup;
    category.Add(copy);
    return *copy;
}

void NavBackpackContent::buildEra(const EraJsonData& era) {
    const auto category = instantiate(_categoryTemplate, _weaponsTab->ContentObject()->Root());
    category->setTitle(era.title);
    category->Era = &era;
    const auto [first, end] = CasualManager::instance()->GetWeaponEraYearRange(era);
    // The end of the range is excluded, but the highest weapon year is included. For a range of
    // 1900 to 1950, a step of 10 and a highest year of 1930, the cards are 1900, 1910, 1920 and
    // 1930.
    for (int year = first; year < end && year <= GameData::GetMaxWeaponYear(); year += GameData::yearsPerWeapon)
        addCard(_weaponItemTemplate, *category).setWeaponSO(GameData::getWeaponByYear(year));
    // Both lists are needed: _eras drives the build and the scrolling, _categories the counters.
    _eras.push_back(category);
    _categories.push_back(category);
    refreshCounter(*category);
}

// Must run only once, because a second run would add the cards again; onSelectTab() guards it with
// a flag. If the weapons are still being built, the two categories land between eras in
// _categories.
void NavBackpackContent::buildEquipments() {
    _categories.insert(_categories.end(), {_petsCategory, _ultimatesCategory});
    for (const EraJsonData& era : eraTable()) {
        if (const auto pet = era.hasPet() ? GameData::getPetDataById(era.cannonId) : nullptr)
            addCard(_petItemTemplate, *_petsCategory).setPetSO(pet);
        if (const auto ultimate = era.hasUltimate() ? GameData::GetUltimateDataById(era.ultimateId) : nullptr)
            addCard(_ultimateItemTemplate, *_ultimatesCategory).setUltimateSO(ultimate);
    }
    CustomLayoutRebuilder::ForceRebuildChildrenLayoutImmediate(&object());
}

void NavBackpackContent::refreshCounters() {
    for (const auto& category : _categories) refreshCounter(*category);
}

/// After the cards, which hear the same events.
void NavBackpackContent::refreshCountersSoon() {
    delayedCall(this, 0, [this] { refreshCounters(); });
}

// The target is clamped when the call is made: with an end of 1800, 5000 becomes 1800 and -160
// becomes 0. The tween is returned so that the caller can still set its easing.
Tween NavBackpackContent::scroll(ScrollView& list, float to, float duration, Action onCompleted) {
    _scrollTween.kill();
    list.stopMovement();
    return _scrollTween = tweenAnchoredY(*list.content(), clamp(to, 0.f, endOf(list)), duration)
                              .onComplete(std::move(onCompleted));
}

// The equipment tab should have been selected before, since that is what puts the cards into the
// category.
void NavBackpackContent::ScrollToUltimates(float duration, Action onCompleted) {
    scroll(listOf(*_equipmentsTab), topOf(*_ultimatesCategory) - headroom, duration, std::move(onCompleted));
}

void NavBackpackContent::ScrollBottomToTop(float duration, Ease ease, Action onCompleted) {
    if (_eras.empty()) return onCompleted ? onCompleted() : void();
    ScrollView& list = listOf(*_weaponsTab);
    // Starts with the last built era at the top edge, or at the end of the list if that comes
    // first.
    jump(list, topOf(*_eras.back()));
    scroll(list, topOf(*_eras.front()) - headroom, duration, std::move(onCompleted)).ease(ease);
}

void NavBackpackContent::ScrollTopToBottom(float duration, Ease ease, Action onCompleted) {
    ScrollView& list = listOf(*_weaponsTab);
    if (!_eras.empty() && duration > 0) {
        jump(list, topOf(*_eras.front()));
        scroll(list, endOf(list), duration, std::move(onCompleted)).ease(ease);
        return;
    }
    // jump() does not stop a running tween, which would otherwise overwrite the new position.
    _scrollTween.kill();
    // Stops short of the end by the headroom: with an end of 1800 the list stands at 1640, and a
    // list that fits stays at 0.
    jump(list, endOf(list) - headroom);
    if (onCompleted) onCompleted();
}

} // namespace ys
