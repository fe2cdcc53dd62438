#pragma once

#include "engine/routines/routine.h"
#include "meta/world/savable.h"
#include "progress/settlement/meta_so.h"

namespace ys {

class Building;
class BuildingAreaProp;
class ParticleSystem;
class Settlement;
class UICurrencyBox;

/// One plot of a settlement, built up with meta currency and emptied by attacks. It needs at least one Building.
class BuildingArea : public Savable<BuildingAreaSaveData> {
public:
    void fields(Fields& f) override;
    void InitializeBindings(Settlement& settlement);

    void LoadDefault() override { Load({}); }
    void Load(const BuildingAreaSaveData& data) override;
    BuildingAreaSaveData GetSaveData() const override { return {_state, _currentMetaCurrency}; }

    BuildingAreaState State() const { return _state; }
    /// Runs the whole change, also for the state that it is in.
    void setState(BuildingAreaState state);
    /// Only when it is locked.
    void Unlock(bool withAnimation);
    void Finish();
    /// Brings the buildings and the cost box up to the shown currency.
    void RefreshProgress();

    int CurrentMetaCurrency() const { return _currentMetaCurrency; }
    /// Limited to the cost.
    void setCurrentMetaCurrency(int amount) { _currentMetaCurrency = clamp(amount, 0, CurrencyRequirement()); }
    int CurrencyRequirement() const;
    int GetCurrencyRequirement() const;
    float Progress() const { return float(_currentMetaCurrency) / float(CurrencyRequirement()); }
    float FakeProgress() const { return float(FakeMetaCurrency) / float(CurrencyRequirement()); }

    // Measured once, in the world.
    Vec3 GetPivotOfBuildings() const { return measured().pivot; }
    Vec3 GetCenterOfBuildings() const { return measured().center; }
    float GetMaxBuildingHeight() const { return measured().height; }

    void SpawnFireSmoke();
    void DestroyFireSmoke();
    void SpawnNukeExplosion();
    void SpawnNormalExplosion();
    void spawnBuildingPropUnlockVFX();
    void PunchScaleBuildings();
    virtual Routine WaitForAnimations();

    /// What is shown as built. It lags behind the real amount while the spent units are in flight.
    int FakeMetaCurrency = 0;
    Handle<UICurrencyBox> CurrencyBox;
    Handle<Settlement> ParentSettlement;

private:
    struct Measures {
        Vec3 pivot, center;
        float height = 0;
    };

    void onEnable() override;
    void onDisable() override;
    const Measures& measured() const;

    std::vector<Handle<BuildingAreaProp>> _props;
    std::vector<Handle<Building>> _buildings; // those of the props
    mutable int _currencyRequirement = 0;     // 0 until it is worked out; a field, so that a copy keeps it
    BuildingAreaState _state = BuildingAreaState::Locked;
    int _currentMetaCurrency = 0;
    mutable std::optional<Measures> _measures;
    Handle<ParticleSystem> _fireSmokeParticle;
};

} // namespace ys
