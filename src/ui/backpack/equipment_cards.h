#pragma once

#include "services/ads/ad_types.h"
#include "services/analytics/analytics_events.h"
#include "ui/backpack/ui_category_backpack_item.h"

namespace ys {

class BaseUltimateSO;
class PetSO;
struct UltimateData;

/// The card of something that an era brings, and that is then equipped and levelled up.
class UICategoryEquipmentItem : public UICategoryBackpackItem {
public:
    void fields(Fields& f) override;
    virtual void Equip() = 0;
    virtual void Unequip() = 0;

protected:
    /// `kind` begins the names of its analytics events.
    explicit UICategoryEquipmentItem(std::string kind) : _kind(std::move(kind)) {}

    virtual const std::string& itemId() const = 0;
    virtual bool isSelected() const = 0;
    /// The number in the item's saved row.
    virtual int& savedLevel() const = 0;
    virtual void announceLevelUp() = 0;

    /// Finds the last era whose `idOfEra` is this item's id.
    void findEra(std::string EraJsonData::*idOfEra);
    void showOwnership(bool isClaimed, bool isOffered);
    /// Without a next level's cost the item is at its last.
    void addButtons(NavigationItemPopup& popup, std::optional<float> nextCost, RewardedAdCategory category,
                    std::string reason);
    void report(std::string_view action, AnalyticsParams details = {}) const;
    std::string claimStatusName() const;

private:
    void onEnable() override;
    void onDisable() override;
    void OnViewButtonClicked() override;
    void OnButtonClicked();
    void toggle(std::string place);
    void levelUp(VideoStatus paidWith);

    std::string _kind;
    Handle<Button> _button;
    std::string _eraTitle;
};

class UICategoryPetItem : public UICategoryEquipmentItem {
public:
    UICategoryPetItem() : UICategoryEquipmentItem("pet") {}
    void fields(Fields& f) override;
    Handle<PetSO> petSO() const { return _petSo; }
    void setPetSO(Handle<PetSO> pet);
    void Equip() override;
    void Unequip() override;
    NavigationItemPopup& GetItemPopupBuilder() override;

private:
    const std::string& itemId() const override;
    bool isSelected() const override;
    int& savedLevel() const override;
    void announceLevelUp() override;
    void Initialize();
    void Refresh() override;
    void claim() override;
    void fillStats(UIStatsShower& stats) const override;

    Sprite _fireRateSprite;
    Handle<PetSO> _petSo;
};

class UICategoryUltimateItem : public UICategoryEquipmentItem {
public:
    UICategoryUltimateItem() : UICategoryEquipmentItem("ultimate") {}
    Handle<BaseUltimateSO> ultimateSO() const { return _ultimateSo; }
    void setUltimateSO(Handle<BaseUltimateSO> ultimate);
    void Equip() override;
    void Unequip() override;
    NavigationItemPopup& GetItemPopupBuilder() override;

private:
    const std::string& itemId() const override;
    bool isSelected() const override;
    int& savedLevel() const override;
    void announceLevelUp() override;
    void Initialize();
    void Refresh() override;
    void claim() override;
    void fillStats(UIStatsShower& stats) const override;
    /// The row that many levels above the saved one; the last row serves for all later levels.
    const UltimateData& levelRow(int ahead) const;

    Handle<BaseUltimateSO> _ultimateSo;
};

} // namespace ys
