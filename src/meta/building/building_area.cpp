/*
 * Holds the state and currency of one plot and drives its props, smoke and cost box from them.
 * Every change of state goes through setState, while the currency exists twice, as the real amount
 * and as the shown one that RefreshProgress draws. InitializeBindings has to run before Load,
 * because the cost may be worked out from the parent settlement and the buildings are picked from
 * the props there.
 */
#include "meta/building/building_area.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/particles/particle_system.h"
#include "framework/events/events.h"
#include "framework/pools/object_pooler.h"
#include "meta/building/building_area_prop.h"
#include "meta/building/ui_currency_box.h"
#include "meta/effects/explosions.h"
#include "meta/world/settlement.h"
#include "meta/world/world_manager.h"

namespace ys {

REGISTER(BuildingArea);

void BuildingArea::fields(Fields& f) {
    f("_props", _props)("_currencyRequirement", _currencyRequirement);
}

void BuildingArea::InitializeBindings(Settlement& settlement) {
    ParentSettlement = settlement;
    // Emptied first, so that binding again does not list a building twice.
    _buildings.clear();
    for (const auto& prop : _props) {
        prop->InitializeBindings(*this);
        if (const auto building = prop.as<Building>()) _buildings.push_back(building);
    }
}

// The smoke belongs to the pool and would otherwise hang over the opponent's settlement during a battle.
void BuildingArea::onEnable() {
    if (_state == BuildingAreaState::Damaged) SpawnFireSmoke();
}

void BuildingArea::onDisable() {
    // Has to come before DestroyFireSmoke, which lets go of the handle.
    if (_fireSmokeParticle) _fireSmokeParticle->clear();
    DestroyFireSmoke();
}

void BuildingArea::Load(const BuildingAreaSaveData& data) {
    // The saved currency is ignored here, as Finish fills both amounts up to the cost.
    if (data.state == BuildingAreaState::Finished) return Finish();
    setState(data.state);
    setCurrentMetaCurrency(data.currency);
    FakeMetaCurrency = data.currency;
    RefreshProgress();
}

void BuildingArea::setState(BuildingAreaState state) {
    _state = state;
    for (const auto& prop : _props) prop->setIsLocked(state == BuildingAreaState::Locked);
    // Listeners see the new state but still the old currency, since Unlock and Finish set the
    // amounts afterwards.
    dispatchEvent(Events::ON_BUILDING_AREA_STATE_CHANGED, state);
    DestroyFireSmoke();
    if (state == BuildingAreaState::Damaged) SpawnFireSmoke();
}

void BuildingArea::Unlock(bool withAnimation) {
    if (_state != BuildingAreaState::Locked) return;
    setState(BuildingAreaState::Unlocked);
    FakeMetaCurrency = _currentMetaCurrency = 0;
    if (withAnimation) {
        for (const auto& prop : _props) {
            if (prop.as<Building>())
                prop->unlock();
            else
                prop->ScaleUp();
        }
    }
    RefreshProgress();
}

void BuildingArea::Finish() {
    setState(BuildingAreaState::Finished);
    FakeMetaCurrency = _currentMetaCurrency = CurrencyRequirement();
    RefreshProgress();
}

void BuildingArea::RefreshProgress() {
    for (const auto& building : _buildings) building->SetMaterialProgress(FakeProgress());
    if (!CurrencyBox) return;
    if (FakeProgress() < 1 && _state != BuildingAreaState::Locked)
        CurrencyBox->Show();
    else
        CurrencyBox->Hide();
    CurrencyBox->setText(formatText("{0:0}", std::int64_t(CurrencyRequirement()) - FakeMetaCurrency));
}

int BuildingArea::CurrencyRequirement() const {
    // A cost set in the content wins over the formula, since only 0 means that it is still to be
    // worked out.
    if (_currencyRequirement == 0) _currencyRequirement = GetCurrencyRequirement();
    return _currencyRequirement;
}

// Ids 0 and 0 give 100; area 2 of settlement 1 gives 2 * 125 + 200 = 450.
int BuildingArea::GetCurrencyRequirement() const {
    const int area = ParentSettlement->GetBuildingAreaId(*this);
    const int settlement = WorldManager::instance()->GetSettlementId(*ParentSettlement);
    return area * (settlement * 25 + 100) + settlement * 100 + 100;
}

// Averages the positions and centres but takes the tallest height, so heights of 2 and 5 give 5.
// The result is kept, so the first call must come after the bindings are made and the buildings
// have awoken, which is when they set Height.
const BuildingArea::Measures& BuildingArea::measured() const {
    if (_measures) return *_measures;
    if (_buildings.empty()) throw std::logic_error("[BuildingArea] " + object().path() + " has no building");
    Measures mean;
    for (const auto& building : _buildings) {
        mean.pivot += building->object().position() / float(_buildings.size());
        mean.center += building->centerOfBuilding() / float(_buildings.size());
        mean.height = std::max(mean.height, building->Height);
    }
    return _measures.emplace(mean);
}

void BuildingArea::SpawnFireSmoke() {
    // Lets go of the smoke already there, so that a plot holds one at most.
    DestroyFireSmoke();
    _fireSmokeParticle = ObjectPooler::Spawn<ParticleSystem>("Particle/FireSmoke", GetPivotOfBuildings());
    if (_fireSmokeParticle) _fireSmokeParticle->play();
}

void BuildingArea::DestroyFireSmoke() {
    if (_fireSmokeParticle) _fireSmokeParticle->stop();
    _fireSmokeParticle = nullptr;
}

void BuildingArea::SpawnNukeExplosion() {
    spawnNukeExplosion(GetCenterOfBuildings());
}

void BuildingArea::SpawnNormalExplosion() {
    spawnNormalExplosion(GetCenterOfBuildings());
}

void BuildingArea::spawnBuildingPropUnlockVFX() {
    for (const auto& building : _buildings) building->spawnBuildingPropUnlockVFX();
}

void BuildingArea::PunchScaleBuildings() {
    for (const auto& building : _buildings) building->PunchScaleOld();
}

// Waits for the props in turn. Animations that run side by side are not added up, but each idle
// prop still costs at least a frame.
Routine BuildingArea::WaitForAnimations() {
    for (const auto& prop : _props) co_await prop->WaitForAnimations();
}

} // namespace ys
