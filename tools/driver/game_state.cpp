/*
 * Adds the game's own figures to the state. Each group is written only if the object behind it
 * exists, so the function works in any scene and leaves the other members as writeState set them.
 */
#include "driver/commands.h"
#include "engine/content/field_types.h"
#include "framework/loading/scene_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stats/instant_data.h"
#include "run/flow/game_manager.h"
#include "run/player/player_controller.h"

namespace ys {
namespace {

void writeGameState(Writer state) {
    if (const auto loader = SceneManager::instance()) state["loading"].set(loader->isLoading());
    // Level and money need only the inventory, so they are reported even where there is no game
    // manager.
    if (InventoryManager::instance()) {
        state["level"].set(InventoryManager::level());
        state["money"].set(InventoryManager::money());
        state["tickets"].set(InventoryManager::skipItCount());
    }
    const auto manager = GameManager::instance();
    if (!manager) return;
    state["gameState"].set(enumName(GameManager::gameState()));
    state["canStart"].set(manager->isAvailableToStart);
    state["year"].set(InstantData::year());
    state["fireInterval"].set(InstantData::fireRate());
    state["range"].set(InstantData::fireRange());
    // The power depends on the year of the player's weapon, so it is written only when there is a
    // player.
    if (const auto player = GameManager::playerController) {
        state["power"].set(InventoryManager::firePower(player->playerWeaponYear()));
        writeValue(state["player"], player->object().position());
    }
}

[[maybe_unused]] const bool registered = registerStateSource(writeGameState);

} // namespace
} // namespace ys
