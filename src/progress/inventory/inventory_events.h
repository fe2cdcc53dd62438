#pragma once

#include "framework/events/events.h"
#include "progress/inventory/inventory_manager.h"

namespace ys {

/// Sends an event from the inventory manager's object. In a scene without one it reaches nobody.
template <class Event, class... Payload>
void dispatchFromInventory(const Event& event, const Payload&... payload) {
    if (const auto manager = InventoryManager::instance()) manager->dispatchEvent(event, payload...);
}

} // namespace ys
