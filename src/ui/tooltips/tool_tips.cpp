/*
 * Fills two kinds of tooltip, one with a list of rewards and one with a plain text. The base
 * manager has addContainerItem() called while the box is active and before it is measured, so the
 * content has to be complete when that call returns. The same container serves again for the next
 * show, hence each fill replaces the one before.
 */
#include "ui/tooltips/tool_tips.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/text/text.h"
#include "platform/log.h"
#include "progress/rewards/rewards_manager.h"

namespace ys {

REGISTER(ChestToolTipContainerItem);
REGISTER(ChestToolTipContainer);
REGISTER(ChestToolTipManager);
REGISTER(TextToolTipContainer);
REGISTER(TextToolTipManager);

void ChestToolTipContainerItem::fields(Fields& f) {
    f("_itemImage", _itemImage)("_quantityText", _quantityText);
}

void ChestToolTipContainerItem::setData(const BaseRewardItemSO& item, const std::string& value) {
    _itemImage->setSprite(item.GetIcon());
    _quantityText->setText(item.GetFormattedValue(value));
}

void ChestToolTipContainer::fields(Fields& f) {
    f("_parent", _parent)("_itemTemplate", _itemTemplate);
}

void ChestToolTipContainer::addContainerItem(const std::vector<RewardItemJsonData>& rewards) {
    // At once, as the box is measured before this frame ends.
    for (const auto& row : _createdItem) row->object().destroyImmediately();
    _createdItem.clear();

    for (const RewardItemJsonData& reward : rewards) {
        const auto item = RewardsManager::instance()->GetRewardItemById(reward.scriptItemId);
        if (!item) {
            Log::warning("[ChestToolTipContainer] Unknown reward '{}'", reward.scriptItemId);
            // An unknown id costs no more than its own row: of three rewards with one unknown, two
            // rows appear.
            continue;
        }
        const auto row = instantiate(_itemTemplate, _parent);
        // From the second fill on the template is inactive, so the copy is switched on explicitly.
        row->object().setActive(true);
        row->setData(*item, reward.value);
        _createdItem.push_back(row);
    }
    // Reached for an empty list too, so the sample row does not show among the rewards.
    _itemTemplate->object().setActive(false);
}

void ChestToolTipManager::fields(Fields& f) {
    f("_lifeTime", _lifeTime)("_containerTemplate", _containerTemplate);
}

void TextToolTipContainer::fields(Fields& f) {
    f("_messageText", _messageText);
}

void TextToolTipContainer::addContainerItem(const std::string& text) {
    _messageText->setText(text);
}

void TextToolTipManager::fields(Fields& f) {
    f("_lifeTime", _lifeTime)("_containerTemplate", _containerTemplate);
}

} // namespace ys
