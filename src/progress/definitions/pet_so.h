#pragma once

#include "engine/canvas/sprite.h"
#include "engine/scene/template.h"
#include "framework/data/base_data_asset.h"

namespace ys {

class BasePetController;

struct PetLevelJsonData {
    float cost = 0;     // of reaching this level
    float fireRate = 0; // volleys in ten seconds

    void fields(Fields& f);
};

/// A row of the document "pets_data_json".
struct PetJsonData {
    std::string id;
    std::string name;
    std::string description;
    std::vector<PetLevelJsonData> levelDatas;

    void fields(Fields& f);
    /// Levels count from 1; one outside the table gives the nearest row.
    const PetLevelJsonData& GetLevelJsonDataByLevel(int level) const;
};

/// A turret that rides beside the weapon.
class PetSO : public BaseDataAsset {
public:
    void fields(Fields& f) override;
    /// The rate of a pet without a row in the pet table.
    float getFireRate() const;

    std::string id;
    int level = 0;                           // its place in the remote list of fire rates
    Template<BasePetController> petTemplate; // "template" in content
    Template<> groundVFX;
    Sprite sprite;
    float fireRate = 0;
    /// Attached by CasualManager.
    std::optional<PetJsonData> jsonData;
};

} // namespace ys
