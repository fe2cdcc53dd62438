/*
 * Shows the stats for the current year and a box for each timed item that is still running.
 * Enabling the panel creates the boxes and disabling it destroys them, while the stat numbers
 * change only when Refresh is called. Each box shares its item's save data, rewrites its texts
 * once a second in a routine, and pulses the time text on every update.
 */
#include "ui/backpack/ui_player_stats.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "progress/inventory/inventory_items.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/inventory_so.h"
#include "progress/time/server_time.h"
#include "ui/widgets/ui_formatable_text.h"

namespace ys {

REGISTER(UIItemStatInfoBox);
REGISTER(UIPlayerStats);

void UIItemStatInfoBox::fields(Fields& f) {
    f("_titleTextObject", _titleTextObject)("_timeTextObject", _timeTextObject)("_iconImage", _iconImage);
    f("_alphaAnimationValue", _alphaAnimationValue)("_alphaAnimationSpeed", _alphaAnimationSpeed);
}

// Stopping the old routine first keeps a single refresh loop when a box is given another item. The
// item must not be null, since Refresh reads it unchecked.
void UIItemStatInfoBox::Initialize(std::shared_ptr<ItemSaveData> item) {
    _itemSaveData = std::move(item);
    stopAllRoutines();
    start(refreshEverySecond());
}

Routine UIItemStatInfoBox::refreshEverySecond() {
    for (;;) {
        Refresh();
        co_await seconds(1);
    }
}

void UIItemStatInfoBox::Refresh() {
    const ItemSaveData& item = *_itemSaveData;
    _iconImage->setSprite(item.ItemSo->icon);
    _titleTextObject->SetTextValues(item.ItemSo->title);
    // An item that runs out while its box is shown stays at zero, so it reads "0 seconds left..."
    // and not a negative time.
    const TimeSpan left = std::max(item.FinishTime() - ServerTime::nowOrDeviceTime(), TimeSpan{});
    _timeTextObject->SetTextValues(item.IsUnlimited() ? "Forever" : GetRemainingTimeString(left) + " left...");
}

// Minutes are dropped once there is a full day, and seconds appear only near the end: 1 day 20
// hours 5 minutes gives "1 day 20 hours", 2 hours 5 minutes gives both parts, and 45 seconds gives
// "45 seconds". A zero span still yields "0 seconds", so the result is not empty.
std::string UIItemStatInfoBox::GetRemainingTimeString(TimeSpan span) {
    std::vector<std::string> parts;
    const auto add = [&](int count, std::string_view unit) {
        parts.push_back(formatText("{0} {1}{2}", count, unit, count == 1 ? "" : "s"));
    };
    if (span.days() >= 1) add(span.days(), "day");
    if (span.hours() >= 1) add(span.hours(), "hour");
    if (span.minutes() >= 1 && span.days() == 0) add(span.minutes(), "minute");
    if (span.totalMinutes() <= 1) add(span.seconds(), "second");
    return join(parts, " ");
}

void UIItemStatInfoBox::onUpdate() {
    // Moves the sine from -1..1 to 0..1, so the alpha swings between minValue and maxValue.
    const float pulse = (std::sin(Time::now() * _alphaAnimationSpeed) + 1) / 2;
    _timeTextObject->setAlpha(std::lerp(_alphaAnimationValue.minValue, _alphaAnimationValue.maxValue, pulse));
}

void UIPlayerStats::fields(Fields& f) {
    f("_inventorySo", _inventorySo)("_itemStatTemplate", _itemStatTemplate)("_yearTextObject", _yearTextObject);
    f("_fireRateTextObject", _fireRateTextObject)("_fireRangeTextObject", _fireRangeTextObject);
    f("_firePowerTextObject", _firePowerTextObject)("_itemStatsContainer", _itemStatsContainer);
}

RectTransform& UIPlayerStats::rectTransform() const {
    return RectTransform::of(object());
}

void UIPlayerStats::Refresh() {
    const int year = InventoryManager::getYearAtLevel();
    _yearTextObject->setText(toText(year));
    _fireRateTextObject->setText(toText(InventoryManager::getFireRateForStats()));
    _fireRangeTextObject->setText(formatNumber(InventoryManager::getRangeAtLevel(), "0.##"));
    _firePowerTextObject->setText(formatNumber(InventoryManager::getCurrentFirePower(year), "0.##"));
}

void UIPlayerStats::CreateItemStats() {
    for (const auto& item : _inventorySo->items) {
        // Box refreshes read ItemSo unchecked, so entries without one must be left out here, along
        // with those that have run out.
        if (!item->ItemSo || item->FinishTime() <= ServerTime::nowOrDeviceTime()) continue;
        _itemStats.push_back(instantiate(_itemStatTemplate, _itemStatsContainer));
        _itemStats.back()->Initialize(item);
    }
}

void UIPlayerStats::ClearItemStats() {
    // The exchange empties the list before anything is destroyed, so a later call does not meet
    // the same boxes again.
    for (const auto& box : std::exchange(_itemStats, {}))
        if (box) box->object().destroy();
}

} // namespace ys
