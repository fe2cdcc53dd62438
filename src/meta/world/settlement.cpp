/*
 * Carries one settlement between its save record and its building areas, and turns area state into
 * totals, the next area to build and battle damage. Loading and saving both walk _buildingAreas in
 * order, so an area's position is its identity in the save. The totals are summed from the areas
 * on each call rather than cached, so a change to an area shows at once in Progress().
 */
#include "meta/world/settlement.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "framework/audio/audio_player.h"
#include "meta/attacks/flag_controller.h"
#include "meta/battle/settlement_shield.h"
#include "meta/building/building_area.h"
#include "meta/building/ui_currency_box.h"
#include "meta/flow/meta_ui_manager.h"
#include "meta/players/emoji_particle.h"

namespace ys {

REGISTER(SettlementSO);
REGISTER(Settlement);

void SettlementSO::fields(Fields& f) {
    f("title", title)("floorMaterial", floorMaterial)("lockedMaterial", lockedMaterial);
}

void Settlement::fields(Fields& f) {
    f("_buildingAreas", _buildingAreas)("_shieldController", _shieldController)("_flagController", _flagController);
    f("_emojiParticle", _emojiParticle)("_settlementCompleteParticle", _settlementCompleteParticle);
    f("_settlementSo", _settlementSo);
}

void Settlement::onAwake() {
    for (const auto& area : _buildingAreas) area->InitializeBindings(*this);
}

// An empty record has no entry for any area, so loadInOrder() sends every area to its own
// LoadDefault().
void Settlement::LoadDefault() {
    Load({});
}

void Settlement::Load(const SettlementSaveData& data) {
    loadInOrder(_buildingAreas, data.buildingAreas);
}

// Must add the areas in the order of _buildingAreas, because Load() matches them by position.
SettlementSaveData Settlement::GetSaveData() const {
    SettlementSaveData data;
    for (const auto& area : _buildingAreas) data.buildingAreas.add(area->GetSaveData());
    return data;
}

// Summed as int but returned as float, so that the division in Progress() keeps its fraction.
float Settlement::builtCurrency() const {
    int total = 0;
    for (const auto& area : _buildingAreas) total += area->CurrentMetaCurrency();
    return float(total);
}

float Settlement::TotalCurrencyRequirement() const {
    int total = 0;
    for (const auto& area : _buildingAreas) total += area->CurrencyRequirement();
    return float(total);
}

Handle<BuildingArea> Settlement::GetNextBuildingArea() const {
    for (const auto& area : _buildingAreas)
        if (area->Progress() < 1) return area;
    return nullptr;
}

// Compares addresses, so an area of a copied settlement gives -1 here.
int Settlement::GetBuildingAreaId(const BuildingArea& area) const {
    for (int id = 0; id < int(_buildingAreas.size()); ++id)
        if (_buildingAreas[id].get() == &area) return id;
    return -1;
}

void Settlement::OnSettlementSelected() {
    const auto boxes = MetaUIManager::instance()->CurrencyBoxController();
    // Without this the boxes of the settlement selected before would stay beside the new ones.
    boxes->Clear();
    for (const auto& area : _buildingAreas) {
        boxes->Create(*area);
        area->RefreshProgress();
    }
}

std::vector<Handle<BuildingArea>> Settlement::ReceiveDamage(int damage, bool autoRefresh) {
    auto targets = _buildingAreas;
    std::erase_if(targets, [](const auto& area) { return area->State() == BuildingAreaState::Locked; });
    const int count = int(targets.size());
    // Shuffles the copied list by swapping each place with a random one from the rest;
    // _buildingAreas keeps its build order.
    for (int i = 0; i < count - 1; ++i) std::swap(targets[i], targets[Random::range(i, count)]);

    std::vector<Handle<BuildingArea>> damagedAreas;
    for (const auto& area : targets) {
        if (damage < 1) break;
        // Must be worked out before the area's currency is overwritten. With damage 50 and areas
        // holding 30 and 40, the first drops to 0 and leaves 20 damage; the second drops to 20 and
        // damage becomes -20, which ends the loop.
        const int left = std::max(area->CurrentMetaCurrency() - damage, 0);
        damage -= area->CurrentMetaCurrency();
        area->FakeMetaCurrency = left;
        area->setCurrentMetaCurrency(left);
        area->setState(BuildingAreaState::Damaged);
        if (autoRefresh) area->RefreshProgress();
        damagedAreas.push_back(area);
    }
    return damagedAreas;
}

void Settlement::PlayEmojiParticle(const EmojiPackSO::EmojiData& emojiData) {
    _emojiParticle->Apply(emojiData);
    _emojiParticle->Play();
}

void Settlement::playSettlementCompleteParticle() {
    _settlementCompleteParticle->play();
}

void Settlement::testSettlementLevelUpEffects() {
    playSettlementCompleteParticle();
    AudioPlayer::PlaySFX(AudioFX::SettlementCompleted);
}

} // namespace ys
