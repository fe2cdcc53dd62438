#pragma once

#include "framework/data/base_data_asset.h"

namespace ys {

enum class BulletDoorType { Default, Variation1, Variation2 };

/// The remote tuning of the end game's walls and of the bullet doors, with overrides for trying values out. Those count
/// only where the setting "editorMode" is on, so an asset left in debug mode does not reach players.
class RemoteConfigSO : public BaseDataAsset {
public:
    void fields(Fields& f) override;

    int wall_incremental_count_integer() const;
    int wall_initial_count_integer() const;
    bool wall_exponential_calculation_boolean() const;
    float wall_value_incremental_float() const;
    float wall_value_gun_factor_float() const;
    float wall_value_exponential_float() const;
    int wall_max_line_integer() const;
    BulletDoorType bullet_door_variation_integer() const;

    bool isDebugMode = false;
    int debug_wall_incremental_count_integer = 5;
    int debug_wall_initial_count_integer = 20;
    float debug_wall_value_incremental_float = 8;
    float debug_wall_value_gun_factor_float = 0.25f;
    bool debug_wall_exponential_calculation_boolean = false;
    float debug_wall_value_exponential_float = 0.25f;
    int debug_wall_max_line_integer = 40;
    BulletDoorType debug_bullet_door_variation_integer = BulletDoorType::Default;

private:
    bool overridden() const;
};

} // namespace ys
