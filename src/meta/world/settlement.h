#pragma once

#include "engine/content/data_asset.h"
#include "meta/world/savable.h"
#include "progress/settlement/meta_so.h"
#include "progress/settlement/player_packs.h"

namespace ys {

class BuildingArea;
class EmojiParticle;
class FlagController;
class ParticleSystem;
class SettlementShieldController;

/// A settlement's name and surroundings.
class SettlementSO : public DataAsset {
public:
    void fields(Fields& f) override;

    std::string title;
    std::shared_ptr<Material> floorMaterial;
    std::shared_ptr<Material> lockedMaterial; // worn by the props of locked areas
};

/// One settlement: its areas in the order in which they are built, and the damage that they take. A battle is fought
/// on a copy, which keeps the original's costs.
class Settlement : public Savable<SettlementSaveData> {
public:
    void fields(Fields& f) override;

    void LoadDefault() override;
    void Load(const SettlementSaveData& data) override;
    SettlementSaveData GetSaveData() const override;

    Handle<SettlementSO> Data() const { return _settlementSo; }
    Handle<ys::FlagController> FlagController() const { return _flagController; }
    Handle<SettlementShieldController> ShieldController() const { return _shieldController; }
    const std::vector<Handle<BuildingArea>>& Areas() const { return _buildingAreas; }

    float Progress() const { return builtCurrency() / TotalCurrencyRequirement(); }
    float TotalCurrencyRequirement() const;
    float TotalNeedCurrency() const { return TotalCurrencyRequirement() - builtCurrency(); }
    /// The first that is not fully built; none when all are.
    Handle<BuildingArea> GetNextBuildingArea() const;
    /// -1 for an area of another settlement.
    int GetBuildingAreaId(const BuildingArea& area) const;

    /// Moves the cost boxes here.
    void OnSettlementSelected();
    /// Empties unlocked areas in random order until the damage is used up, and gives those that it touched.
    std::vector<Handle<BuildingArea>> ReceiveDamage(int damage, bool autoRefresh);

    void PlayEmojiParticle(const EmojiPackSO::EmojiData& emojiData);
    void playSettlementCompleteParticle();
    void testSettlementLevelUpEffects();

private:
    void onAwake() override;
    float builtCurrency() const;

    std::vector<Handle<BuildingArea>> _buildingAreas;
    Handle<SettlementShieldController> _shieldController;
    Handle<ys::FlagController> _flagController;
    Handle<EmojiParticle> _emojiParticle;
    Handle<ParticleSystem> _settlementCompleteParticle;
    Handle<SettlementSO> _settlementSo;
};

} // namespace ys
