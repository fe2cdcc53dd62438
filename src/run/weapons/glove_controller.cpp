/*
 * Requests the glove model for the current glove level and side, and swaps it in once its template
 * is handed over. Both setGloveType and the upgrade event lead to createTheHand, and putOn
 * completes the request. The waiting flag spans the two, so that overlapping requests do not
 * produce several hands.
 */
#include "run/weapons/glove_controller.h"

#include "engine/content/fields.h"
#include "engine/render/mesh_renderer.h"
#include "progress/definitions/game_data.h"
#include "progress/inventory/inventory_manager.h"
#include "run/flow/game_manager.h"
#include "run/ultimates/ultimate_kinds.h"
#include "run/ultimates/ultimate_manager.h"
#include "run/weapons/weapon_controller.h"

namespace ys {

REGISTER(GloveController);
REGISTER(GloveHolder);

void GloveHolder::fields(Fields& f) {
    f("_localPosition", _localPosition);
}

void GloveController::onEnable() {
    addListener(Events::ON_GLOVE_UPGRADED, [this] {
        if (GameManager::gameState() != GameState::GameOver) createTheHand();
    });
}

void GloveController::setGloveType(GloveType type) {
    _gloveType = type;
    createTheHand();
}

void GloveController::createTheHand() {
    // The exchange raises the flag and tells whether it was already up; putOn lowers it again.
    if (std::exchange(_isWaitingToCreate, true)) return;
    GameData::getGloveObject(InventoryManager::gloveLevel(), _gloveType, this,
                             [this](const Template<>& hand) { putOn(instantiate(hand, &object())); });
}

void GloveController::putOn(Handle<SceneObject> hand) {
    if (_currentHandObject) _currentHandObject->destroy();
    _currentHandObject = hand;
    _isWaitingToCreate = false;

    // A hand that arrives during the money bullet ultimate missed the gilding of the weapon, so it
    // gets the gold material here. A glove without a weapon above it keeps its own look.
    const auto weapon = getComponentInParent<WeaponController>();
    if (!weapon || !UltimateManager::IsUltimateActive<MoneyBulletUltimateSO>()) return;
    weapon->finish().setGloveMaterials(hand->getComponentsInChildren<MeshRenderer>(),
                                       UltimateManager::BringUltimate<MoneyBulletUltimateSO>()->goldMaterial);
}

} // namespace ys
