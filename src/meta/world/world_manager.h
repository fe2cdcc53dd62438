#pragma once

#include "engine/tween/tween.h"
#include "framework/singletons/singleton.h"

namespace ys {

class FloorController;
class Material;
class MetaSO;
class Settlement;

/// Owns the chain of settlements: loads and saves them, knows the current one and sends the camera along. A
/// settlement's place in the chain is its id, also in the save.
class WorldManager : public BaseSingleton<WorldManager> {
public:
    void fields(Fields& f) override;

    void Initialize();
    void LoadWorld();
    void SaveWorld();

    /// Gives the camera's move; none when that settlement is selected already.
    Tween SelectSettlement(int id);
    Tween SelectCurrentSettlement() { return SelectSettlement(CurrentSettlementId()); }
    /// Makes the first unfinished settlement current, and unlocks its next area.
    void CheckSettlement();
    bool CanBuild() const;

    int SettlementCount() const { return int(_settlements.size()); }
    /// As saved; GetCurrentSettlementId() is limited to the chain.
    int CurrentSettlementId() const;
    int GetCurrentSettlementId() const { return GetSettlementId(*GetCurrentSettlement()); }
    /// An id outside the chain gives the nearest.
    Handle<Settlement> GetSettlementById(int id) const;
    Handle<Settlement> GetCurrentSettlement() const { return GetSettlementById(CurrentSettlementId()); }
    /// -1 for one that is not in the chain.
    int GetSettlementId(const Settlement& settlement) const;
    /// Such as "2. Dusty Gulch".
    std::string numberedTitle(int id) const;

    const std::shared_ptr<Material>& SharedBuildingMaterial() const { return _sharedBuildingMaterial; }

private:
    Handle<MetaSO> _metaSo;
    std::vector<Handle<Settlement>> _settlements;
    Handle<SceneObject> _cameraTarget;
    Handle<FloorController> _floorController;
    std::shared_ptr<Material> _sharedBuildingMaterial;
    float _cameraMoveDuration = 1; // seconds
    Tween _cameraTargetTweener;
    int _selectedSettlementId = -1;
};

} // namespace ys
