/*
 * Announces a new era and hands out what it unlocks. A change of year in the menu queues the toast
 * if the era's index has risen; when its turn comes, `reveal` fills in the title, unlocks the
 * era's pet and ultimate, and adds a row for each. Rows live for one showing: `Hide` destroys them
 * once the toast is out of sight. The unlocks belong to the builder, so they happen when the toast
 * appears and not when the year changes.
 */
#include "ui/toasts/ui_new_era_toast.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/text/text.h"
#include "engine/tween/canvas_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/save/encrypted_database.h"
#include "popups/base/popup_manager.h"
#include "progress/definitions/game_data.h"
#include "progress/definitions/pet_so.h"
#include "progress/eras/casual_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stats/instant_data.h"
#include "run/flow/game_manager.h"
#include "run/ultimates/base_ultimate_so.h"
#include "run/ultimates/ultimate_manager.h"

namespace ys {

REGISTER(UINewEraToast);
REGISTER(UIToastUltimateItem);

void UIToastUltimateItem::fields(Fields& f) {
    f("_titleTextObject", _titleTextObject)("_descriptionTextObject", _descriptionTextObject)("_iconImage", _iconImage);
}

const std::string& UIToastUltimateItem::Title() const {
    return _titleTextObject->text();
}

void UIToastUltimateItem::setTitle(std::string_view text) {
    _titleTextObject->setText(text);
}

const std::string& UIToastUltimateItem::Description() const {
    return _descriptionTextObject->text();
}

void UIToastUltimateItem::setDescription(std::string_view text) {
    _descriptionTextObject->setText(text);
}

Sprite UIToastUltimateItem::Icon() const {
    return _iconImage->sprite();
}

void UIToastUltimateItem::setIcon(Sprite sprite) {
    _iconImage->setSprite(sprite);
}

void UINewEraToast::fields(Fields& f) {
    UIBaseToast::fields(f);
    f("_itemTemplate", _itemTemplate)("_button", _button)("_background", _background);
    f("_confettiBackground", _confettiBackground)("_canvasGroup", _canvasGroup);
    f("_titleTextObject", _titleTextObject)("_itemsParent", _itemsParent);
}

void UINewEraToast::onEnable() {
    InstantData::addListener(this, &UINewEraToast::onYearChanged);
    _button->onClick.add(this, [this] { reportClick(); });
}

void UINewEraToast::onDisable() {
    InstantData::removeListener(this);
    _button->onClick.removeAll(this);
}

void UINewEraToast::onYearChanged(int oldYear, int newYear) {
    if (oldYear < GameData::firstYear || !_isInitialized || GameManager::gameState() != GameState::Menu) return;
    // Both start at -1, below any valid index.
    int oldIndex = -1, newIndex = -1;
    CasualManager::instance()->GetEraByYear(oldYear, &oldIndex);
    const EraJsonData* era = CasualManager::instance()->GetEraByYear(newYear, &newIndex);
    // Only a rise counts, and a jump makes one toast: going from index 1 to 3 announces era 3
    // alone. The era is copied into the builder, which may run much later.
    if (newIndex > oldIndex)
        ToastManager::instance()->Enqueue<UINewEraToast>([era = *era](UINewEraToast& toast) { toast.reveal(era); });
}

void UINewEraToast::reveal(const EraJsonData& era) {
    InventoryManager::addNavMenuNotifyTo(NavigationMenuType::Backpack);
    _titleTextObject->setText(era.title);
    AudioPlayer::PlaySFX(AudioFX::EraUnlockReveal);
    if (era.hasPet()) unlockPet(era.cannonId);
    if (era.hasUltimate()) unlockUltimate(era.ultimateId);
    // Must follow the unlocks, since they add the rows. An era that adds none shows the confetti
    // background in place of the list.
    _confettiBackground->setActive(_items.empty());
    _itemsParent->setActive(!_items.empty());
}

void UINewEraToast::unlockPet(const std::string& id) {
    const auto pet = GameData::getPetDataById(id);
    // An unknown id adds no row and opens no popup.
    if (!pet) return;
    // Without JSON data the id itself stands in as the pet's name.
    addRow("Pet", pet->jsonData ? pet->jsonData->name : id, pet->sprite);
    InventoryManager::backpackSo().GetOrCreatePetSaveDataById(id)->offerEnabled = true;
    InventoryManager::currentRun().collectedPetSO = pet;

    // Blocks the start before the popup is requested. All three callbacks lift the block, so it
    // does not matter which of them the popup calls.
    GameManager::instance()->isAvailableToStart = false;
    const Action allowStart = [] { GameManager::instance()->isAvailableToStart = true; };
    PopupManager::instance()->requestPopup(PopupType::PetPurchaseOnEraUnlock, allowStart, allowStart, allowStart);
    EncryptedDatabase::SaveGame();
}

void UINewEraToast::unlockUltimate(const std::string& id) {
    const auto ultimate = GameData::GetUltimateDataById(id);
    if (!ultimate) return;
    addRow("Ultimate", ultimate->title, ultimate->icon);

    BackpackSO& backpack = InventoryManager::backpackSo();
    const auto saved = backpack.GetOrCreateUltimateSaveDataById(id);
    // Asked before this ultimate is marked as claimed, so that it cannot count itself. If another
    // is already unlocked, this one is only put on offer.
    if (UltimateManager::instance()->hasAnyUnlockedUltimate()) {
        saved->offerEnabled = true;
    } else { // the first one is a gift
        saved->isClaimed = true;
        // The choice goes into both the saved backpack and the running manager, which keeps the
        // two in step.
        backpack.selectedUltimateId = id;
        UltimateManager::instance()->selectUltimate(id);
    }
    EncryptedDatabase::SaveGame();
}

void UINewEraToast::addRow(std::string_view title, std::string_view description, Sprite icon) {
    const auto row = _items.emplace_back(instantiate(_itemTemplate, _itemsParent));
    row->setTitle(title);
    row->setDescription(description);
    row->setIcon(icon);
}

void UINewEraToast::destroyRows() {
    for (const auto& row : _items) row->object().destroy();
    _items.clear();
}

void UINewEraToast::Show(bool withAnimation) {
    UIBaseToast::Show(withAnimation);
    _background->setEnabled(true);
    // Full opacity is set first, so a showing without animation is visible even after an earlier
    // fade to 0.
    _canvasGroup->alpha = 1;
    if (withAnimation) _sequence = tweenFade(*_canvasGroup, 1, 0.33f).from(0.f);
}

void UINewEraToast::Hide(bool withAnimation) {
    finishAnimation();
    // Shared by both ways of hiding. `ToastManager` finishes a pending exit before it runs the
    // builder; otherwise this would destroy the rows just added for the next era.
    const auto putAway = [this] {
        _background->setEnabled(false);
        _container->setActive(false);
        destroyRows();
    };
    // Hiding without animation, as on start, sends no `ON_NEW_ERA_UNLOCKED`.
    if (!withAnimation) return putAway();
    _sequence = tweenFade(*_canvasGroup, 0, 0.5f).from(1.f).onComplete([this, putAway] {
        putAway();
        // Sent after the rows are gone and the container is off, so listeners find the toast
        // already put away.
        dispatchEvent(Events::ON_NEW_ERA_UNLOCKED, this);
    });
}

} // namespace ys
