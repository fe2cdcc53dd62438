/*
 * Raises the lower edge of a panel to make room for the advertising banner. Enabling the panel
 * subscribes it to level, meta game and banner events, which all lead to RecalculateRectTransform;
 * disabling it drops the subscriptions. The flag for a loaded banner is static, so all panels
 * share it and it outlasts any one of them.
 */
#include "ui/layout/ui_safe_area.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/registry.h"
#include "engine/input/screen.h"
#include "framework/events/events.h"
#include "framework/remote/remote_service.h"
#include "platform/log.h"
#include "progress/inventory/inventory_items.h"
#include "progress/inventory/inventory_manager.h"
#include "services/ads/px_advertisement_manager.h"

#include <cmath>

namespace ys {

REGISTER(UISafeArea);

void UISafeArea::onEnable() {
    addListener(Events::LEVEL_LOADED, &UISafeArea::RecalculateRectTransform);
    addListener(Events::ON_META_GAME_STATE_CHANGED, &UISafeArea::RecalculateRectTransform);
    addListener(Events::ON_BANNER_LOAD, [this] {
        isBannerReady = true;
        RecalculateRectTransform();
    });
    RecalculateRectTransform(); // a panel that is switched on later has missed those events
}

void UISafeArea::RecalculateRectTransform() {
    RectTransform& rect = RectTransform::of(object());
    // With no banner yet, or for an owner of the no-ads item, the lower left corner returns to the
    // parent's, which also undoes an earlier lift.
    if (!isBannerReady || InventoryManager::HasInventoryItem<NoAdsItemSO>()) {
        rect.setAnchorMin({0, 0});
        rect.setOffsetMin({0, 0});
        return;
    }
    // The banner's height is divided by the canvas scale before the offset is added: 150 at a
    // scale of 1.5 gives 100, and the default of -32 leaves a lift of 68. The panel needs a Canvas
    // above it.
    const float offset = RemoteService::getFloat(RemoteKeys::footer_menu_offset_android_float, -32);
    const float height = PXAdvertisementManager::Instance().GetBannerHeight();
    // Whatever the tuning says, the content keeps the screen's bottom and most of its height.
    const float lift = std::fmin(std::fmax(offset + height / getComponentInParent<Canvas>()->scaleFactor(), 0.f),
                                 float(Screen::height()) / 4);
    // A height of 0 leaves the edge where it was.
    if (height > 0) rect.setOffsetMin({rect.offsetMin().x, lift});
    Log::info("[UISafeArea::RecalculateRectTransform] Banner Height = {0}", height);
}

} // namespace ys
