/*
 * Applies the saved records to the chain of settlements, then moves the camera target and turns
 * the floor as the selection changes. Two ids are kept apart: the current settlement lives in the
 * save data, while _selectedSettlementId only tells what the view was last sent to. Initialize()
 * has to run first, since it loads the records that a save would otherwise replace.
 */
#include "meta/world/world_manager.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/render/material.h"
#include "engine/tween/transform_tweens.h"
#include "framework/save/encrypted_database.h"
#include "meta/building/building_area.h"
#include "meta/world/floor_controller.h"
#include "meta/world/settlement.h"

namespace ys {

REGISTER(WorldManager);

void WorldManager::fields(Fields& f) {
    f("_metaSo", _metaSo)("_settlements", _settlements)("_cameraTarget", _cameraTarget);
    f("_floorController", _floorController)("_sharedBuildingMaterial", _sharedBuildingMaterial);
    f("_cameraMoveDuration", _cameraMoveDuration);
}

void WorldManager::Initialize() {
    // No settlement has this id, so the first selection of a real one is not skipped as a repeat.
    _selectedSettlementId = -1;
    LoadWorld();
    // The scene opens on the player's own settlement, rather than flying there past all the earlier ones.
    _cameraTarget->setPosition(GetCurrentSettlement()->object().position());
    _floorController->SetMaterial(GetCurrentSettlement()->Data()->floorMaterial);
}

void WorldManager::LoadWorld() {
    loadInOrder(_settlements, _metaSo->settlementSaveDatas);
    SaveWorld();
}

// Rebuilds the whole list from the live settlements, so the records must have been loaded into
// them before.
void WorldManager::SaveWorld() {
    _metaSo->settlementSaveDatas.clear();
    for (const auto& settlement : _settlements) _metaSo->settlementSaveDatas.add(settlement->GetSaveData());
    EncryptedDatabase::SaveGame();
}

Tween WorldManager::SelectSettlement(int id) {
    if (id == _selectedSettlementId) return {};
    const auto settlement = GetSettlementById(id);
    settlement->OnSettlementSelected();
    // The earlier move is stopped first, or two tweens would pull the same target.
    _cameraTargetTweener.kill();
    _cameraTargetTweener = tweenMove(*_cameraTarget, settlement->object().position(), _cameraMoveDuration);

    // The floor turns longer than the camera moves: 1.75 seconds for a move of 1 second.
    const float turnDuration = _cameraMoveDuration * 1.75f;
    if (id < _selectedSettlementId)
        _floorController->GoBack(settlement->Data()->floorMaterial, turnDuration);
    else
        _floorController->GoForward(settlement->Data()->floorMaterial, turnDuration);
    _selectedSettlementId = id;
    return _cameraTargetTweener;
}

// Only the first settlement with an unfinished area is handled. If settlement 0 is complete and 1
// is not, 1 becomes current. When all are complete the current id stays, and the world is still
// saved.
void WorldManager::CheckSettlement() {
    for (int id = 0; id < SettlementCount(); ++id) {
        const auto area = _settlements[id]->GetNextBuildingArea();
        if (!area) continue;
        _metaSo->currentSettlementId = id;
        SelectSettlement(id);
        area->Unlock(false);
        break;
    }
    SaveWorld();
}

bool WorldManager::CanBuild() const {
    return _metaSo->currentMetaCurrency > 0 && GetCurrentSettlement()->GetNextBuildingArea();
}

int WorldManager::CurrentSettlementId() const {
    return _metaSo->currentSettlementId;
}

// With five settlements, id 9 gives the one at 4. An empty chain makes at() throw.
Handle<Settlement> WorldManager::GetSettlementById(int id) const {
    return _settlements.at(clamp(id, 0, SettlementCount() - 1));
}

int WorldManager::GetSettlementId(const Settlement& settlement) const {
    for (int id = 0; id < SettlementCount(); ++id)
        if (_settlements[id].get() == &settlement) return id;
    return -1;
}

std::string WorldManager::numberedTitle(int id) const {
    return formatText("{0}. {1}", id + 1, GetSettlementById(id)->Data()->title);
}

} // namespace ys
