/*
 * Finds the menu controls that the tutorial steps point at. A step's onActive returns the
 * rectangle of its target, and some steps first run onPreActivationCustomLogic to scroll the page
 * or open a popup, passing on or calling onComplete when the step may go ahead. Targets are looked
 * up afresh in the scene each time, through the helpers below where steps share them. Where a
 * target is missing, most steps stop with fail and a message naming the step.
 */
#include "popups/tutorial/menu_steps.h"

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "progress/definitions/pet_so.h"
#include "progress/inventory/inventory_manager.h"
#include "run/ultimates/base_ultimate_so.h"
#include "ui/backpack/equipment_cards.h"
#include "ui/backpack/nav_backpack_content.h"
#include "ui/backpack/navigation_item_popup.h"
#include "ui/navigation/footer_nav_menu.h"
#include "ui/widgets/ui_tabs.h"

namespace ys {

REGISTER(TouchBackpackButtonStep);
REGISTER(TouchHomeButtonStep);
REGISTER(TouchCloseButtonStep);
REGISTER(TouchEquipmentsButtonStep);
REGISTER(TouchPetStatsButtonStep);
REGISTER(TouchUltimateStatsButtonStep);
REGISTER(TouchWeaponStatsButtonStep);
REGISTER(TouchEquipButtonStep);
REGISTER(ShowPlayerStatsStep);

namespace {

// The result is dereferenced unchecked, so a step that uses it needs the backpack page to exist in
// the scene.
NavBackpackContent& backpack() {
    return *findObject<NavBackpackContent>(Search::All);
}

// Null if no item popup is found or it holds no equip button, so a caller has to test it or know
// that it is there.
Handle<IEquipButtonSelectable> shownEquipButton() {
    const auto popup = findObject<NavigationItemPopup>();
    return popup ? popup->object().getComponentInChildren<IEquipButtonSelectable>() : nullptr;
}

/// Brings it into view, too: the player may have scrolled the list before the tutorial began.
RectTransform& viewButtonOf(const UICategoryBackpackItem& card) {
    RectTransform& button = RectTransform::of(card.ViewButton()->object());
    const auto list = card.object().getComponentInParent<ScrollView>();
    const Rect window = list->viewport().worldRect(), box = button.worldRect();
    // Scrolls if any part of the button lies outside the window vertically. With a window from 0
    // to 100, a button at 90 with height 20 ends at 110 and is brought in.
    if (box.y < window.y || box.y + box.height > window.y + window.height) {
        // Ends leftover momentum, which could carry the list away from the position set next.
        list->stopMovement();
        list->setNormalizedPosition(list->positionCentring(button));
    }
    return button;
}

} // namespace

RectTransform& TouchBackpackButtonStep::onActive() {
    const auto footer = findObject<FooterNavMenu>();
    const auto tab = footer ? footer->GetTabByType(NavigationMenuType::Backpack) : nullptr;
    if (!tab) fail("[TouchBackpackButtonStep::onActive] Something is wrong!");
    return RectTransform::of(tab->object());
}

RectTransform& TouchHomeButtonStep::onActive() {
    const auto footer = findObject<FooterNavMenu>();
    if (!footer) fail("[TouchHomeButtonStep::onActive] FooterNavMenu is null!");
    const auto tab = footer->GetTabByType(NavigationMenuType::Home);
    if (!tab) fail("[TouchHomeButtonStep::onActive] FooterNavMenuItem is null!");
    return RectTransform::of(tab->object());
}

RectTransform& TouchCloseButtonStep::onActive() {
    const auto popup = findObject<NavigationItemPopup>();
    if (!popup) fail("[TouchCloseButtonStep::onActive] NavigationItemPopup is null!");
    return popup->closeButtonRectTranfsform();
}

RectTransform& TouchEquipmentsButtonStep::onActive() {
    return backpack().equipmentsTab()->rectTransform();
}

RectTransform& TouchPetStatsButtonStep::onActive() {
    for (const auto& item : backpack().petsCategory()->Items()) {
        const auto card = item.as<UICategoryPetItem>();
        // Looking up a pet that has no record yet creates one. The first card in list order that
        // is claimed or has its offer enabled is the target.
        const auto record = InventoryManager::backpackSo().GetOrCreatePetSaveDataById(card->petSO()->id);
        if (record->isClaimed || record->offerEnabled) return viewButtonOf(*card);
    }
    fail("[TouchPetStatsButtonStep::onActive] petCategory.items has no element!");
}

void TouchUltimateStatsButtonStep::fields(Fields& f) {
    TutorialItemStepSO::fields(f);
    f("scrollBottomToTopDuration", scrollBottomToTopDuration);
}

void TouchUltimateStatsButtonStep::onPreActivationCustomLogic(Action onComplete) {
    // The callback goes along with the scroll, so this step does not report itself ready here.
    backpack().ScrollToUltimates(scrollBottomToTopDuration, std::move(onComplete));
}

RectTransform& TouchUltimateStatsButtonStep::onActive() {
    for (const auto& item : backpack().ultimatesCategory()->Items()) {
        const auto card = item.as<UICategoryUltimateItem>();
        // Only a claimed ultimate will do; unlike with pets, an enabled offer is not considered.
        if (InventoryManager::backpackSo().GetOrCreateUltimateSaveDataById(card->ultimateSO()->id)->isClaimed)
            return viewButtonOf(*card);
    }
    fail("[TouchUltimateStatsButtonStep::onActive] ultimateCategory.items has no element!");
}

void TouchWeaponStatsButtonStep::fields(Fields& f) {
    TutorialItemStepSO::fields(f);
    f("weaponIndex", weaponIndex);
}

RectTransform& TouchWeaponStatsButtonStep::onActive() {
    NavBackpackContent& page = backpack();
    if (page.categories().empty())
        fail("[TouchWeaponStatsButtonStep::onActive] backpackContent.categories has no element!");
    // The page opens on the tab on which it was left.
    if (page.weaponsTab()->State() != UITabState::Active) page.SelectTab(NavBackpackContent::weaponsIndex);
    // Takes the first category as the weapons, so the order of the page's categories matters here.
    const auto& cards = page.categories().front()->Items();
    if (cards.empty()) fail("[TouchWeaponStatsButtonStep::onActive] firstCategory.items has no element!");
    // The index is clamped to the cards there are: of five cards, 9 gives the last and -1 the
    // first. The check for an empty list must come first, as the upper bound would be -1.
    return viewButtonOf(*cards[clamp(weaponIndex, 0, int(cards.size()) - 1)].as<UICategoryBackpackItem>());
}

void TouchEquipButtonStep::fields(Fields& f) {
    TutorialItemStepSO::fields(f);
    f("equipButtonType", equipButtonType);
}

void TouchEquipButtonStep::onPreActivationCustomLogic(Action onComplete) {
    // Any type other than Pet is treated as an ultimate.
    const bool isPet = equipButtonType == EquipButtonType::Pet;
    const auto& cards = (isPet ? backpack().petsCategory() : backpack().ultimatesCategory())->Items();
    if (cards.empty())
        fail(isPet ? "[TouchEquipButtonStep::onActive] UICategoryPetItem petCategory.items has no child!"
                   : "[TouchEquipButtonStep::onActive] UICategoryUltimateItem ultimateCategory.items has no child!");

    const auto card = cards.front().as<UICategoryEquipmentItem>();
    // An equipped item is taken off and its popup opened, so that there is something to equip. In
    // any other state nothing is opened here, and the popup must already be showing.
    if (card->State() == UICategoryContentItemState::Equipped) {
        card->Unequip();
        card->GetItemPopupBuilder().Show(false);
    }
    // Without a button the step ends itself and onComplete is not called, which is what lets
    // onActive use the button unchecked.
    shownEquipButton() ? onComplete() : deactivate();
}

RectTransform& TouchEquipButtonStep::onActive() {
    return shownEquipButton()->rectTransform();
}

void ShowPlayerStatsStep::fields(Fields& f) {
    TutorialItemStepSO::fields(f);
    f("scrollBottomToTopAnimation", scrollBottomToTopAnimation);
    f("scrollBottomToTopDuration", scrollBottomToTopDuration)("waitButtonDuration", waitButtonDuration);
}

void ShowPlayerStatsStep::onPreActivationCustomLogic(Action onComplete) {
    // A duration of 0 with no callback puts the page at its starting point for the scroll below.
    backpack().ScrollTopToBottom(0, {});
    // The callback is copied into the lambda because it is needed after this method has returned.
    // The page is looked up again then, not held through the wait.
    _delayTween = delayedCall(transform(), waitButtonDuration, [this, onComplete] {
        backpack().ScrollBottomToTop(scrollBottomToTopDuration, scrollBottomToTopAnimation, onComplete);
    });
}

RectTransform& ShowPlayerStatsStep::onActive() {
    const auto stats = backpack().object().getComponentInChildren<IPlayerStatsSelectable>();
    if (!stats)
        fail(
            "[ShowPlayerStatsStep::onActive] _backpack.GetComponentInChildren<IPlayerStatsSelectable>() returns null!");
    return stats->rectTransform();
}

} // namespace ys
