/*
 * Turns a glove's getters into ItemStats and fills the comparison rows from two such sets.
 * presentGlove() asks the inventory for both gloves at once, draws the further one, and has each
 * row pick its own stat through operator[].
 */
#include "popups/upgrades/attribute_info.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "progress/definitions/glove_so.h"
#include "progress/inventory/inventory_manager.h"

namespace ys {

ItemStats ItemStats::of(GloveSO& glove) {
    return {float(glove.getFireRate()), glove.getFirePower(), float(glove.getFireRange())};
}

float ItemStats::operator[](UnlockItemPopupType type) const {
    switch (type) {
    case UnlockItemPopupType::FireRate: return fireRate;
    case UnlockItemPopupType::Power: return firePower;
    case UnlockItemPopupType::Range: return fireRange;
    // A row left at None compares 0 with 0, and so counts as equal.
    default: return 0;
    }
}

void UnlockItemPopupAttributeInfo::fields(Fields& f) {
    f("type", type)("currentValueText", currentValueText)("targetValueText", targetValueText)("row", row);
}

void UnlockItemPopupAttributeInfo::compare(const ItemStats& current, const ItemStats& target) const {
    currentValueText->setText(formatText("+{0}", current[type]));
    targetValueText->setText(formatText("+{0}", target[type]));
    if (target[type] == current[type]) targetValueText->setColor(Color::rgb(0xffffff));
    if (target[type] > current[type]) targetValueText->setColor(Color::rgb(0x9ADA00));
}

void presentGlove(int levelsAhead, Handle<Image> image, const std::vector<UnlockItemPopupAttributeInfo>& rows) {
    const auto [current, next] = InventoryManager::getGloveProgress(levelsAhead);
    // Tested before anything is drawn, so when either glove is lacking the picture and the rows
    // stay as they were.
    if (!current || !next) return;
    next->setSpriteToImage(image);
    // For example, a row of type Range with 5 now and 7 in the offer shows both numbers and turns
    // the second one green.
    for (const auto& row : rows) row.compare(ItemStats::of(*current), ItemStats::of(*next));
}

} // namespace ys
