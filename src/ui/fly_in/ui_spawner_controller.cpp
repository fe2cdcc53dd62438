/*
 * Looks up the spawner for a reward kind in a list set in content, so that callers can start a
 * fly-in without holding the spawner.
 */
#include "ui/fly_in/ui_spawner_controller.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "ui/fly_in/ui_spawners.h"

namespace ys {

REGISTER(UISpawnerController);

void UISpawnerItem::fields(Fields& f) {
    f("type", type)("spawner", spawner);
}

void UISpawnerController::fields(Fields& f) {
    f("_spawners", _spawners);
}

void UISpawnerController::spawn(SpawnerType type) {
    const auto controller = registeredInstance();
    if (!controller) return;
    // If a kind has several rows, the first one is used.
    const auto row = std::ranges::find(controller->_spawners, type, &UISpawnerItem::type);
    if (row != controller->_spawners.end()) row->spawner->onSpawn();
}

} // namespace ys
