#pragma once

#include "framework/data/base_data_asset.h"
#include "progress/records/rows.h"
#include "ui/navigation/navigation_menu_type.h"

namespace ys {

/// The saved pets, ultimates and footer badges.
class BackpackSO : public BaseDataAsset {
public:
    struct PetSaveData {
        std::string id;
        int level = 1;
        bool isClaimed = false;
        bool offerEnabled = false;

        void fields(Fields& f);
    };

    struct UltimateSaveData {
        std::string id;
        int level = 1;
        std::int64_t lastUseTime = 0; // local date ticks; the cooldown counts from here
        bool isClaimed = false;
        bool isPurchased = false;
        bool offerEnabled = false;

        void fields(Fields& f);
        bool isUnlocked() const { return isClaimed || isPurchased; }
    };

    void fields(Fields& f) override;
    int getSaveDataOrderId() const override { return 3; }
    std::string saveName() const override { return "VelnoCore.BackpackSO"; }
    void reset() override;

    // These give no row for an empty id, and save when they make one.
    std::shared_ptr<PetSaveData> GetOrCreatePetSaveDataById(std::string_view id);
    /// Without an id, the selected pet's row.
    std::shared_ptr<PetSaveData> GetOrCreateCurrentPetSaveData(std::string_view petId = {});
    std::shared_ptr<UltimateSaveData> GetOrCreateUltimateSaveDataById(std::string_view id);
    std::shared_ptr<UltimateSaveData> GetOrCreateCurrentUltimateSaveData();

    bool hasSelectedUltimate() const { return !selectedUltimateId.empty(); }
    bool hasAnyUnlockedUltimate() const;

    Rows<PetSaveData> petSaveDatas;
    Rows<UltimateSaveData> ultimateSaveDatas;
    std::vector<NavigationMenuType> notifyedMenuList;
    std::string selectedPetId; // blank for none
    std::string selectedUltimateId;
    bool weaponOfferEnabled = false;
    int lastSeenWeaponYear = -1; // the latest year in which a level was completed
};

using PetSaveData = BackpackSO::PetSaveData;
using UltimateSaveData = BackpackSO::UltimateSaveData;

} // namespace ys
