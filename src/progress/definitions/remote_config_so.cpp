/*
 * Answers each question about the end game's walls and the bullet doors from one of two sources.
 * Every getter first asks overridden(); if that holds, it returns the debug member as it stands,
 * otherwise it reads the remote value with a built-in fallback. Row counts pass through
 * remoteRows, which bounds them, and the door variation is checked before it becomes an enum
 * value.
 */
#include "progress/definitions/remote_config_so.h"

#include "engine/content/fields.h"
#include "framework/remote/remote_service.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace ys {

REGISTER(RemoteConfigSO);

namespace {

/// The end game is built while the level loads, so a mistyped count must not be able to keep it loading for ever.
int remoteRows(std::string_view key, int fallback) {
    // Both ends are allowed: 0 and 1000 pass, while -1 and 1001 give the fallback.
    constexpr int mostRows = 1000;
    const int rows = RemoteService::getInt(key, fallback);
    if (rows >= 0 && rows <= mostRows) return rows;
    Log::warning("[RemoteConfigSO] {} is not between 0 and {}; using {}.", key, mostRows, fallback);
    return fallback;
}

} // namespace

void RemoteConfigSO::fields(Fields& f) {
    f("isDebugMode", isDebugMode)("debug_wall_incremental_count_integer", debug_wall_incremental_count_integer);
    f("debug_wall_initial_count_integer", debug_wall_initial_count_integer);
    f("debug_wall_value_incremental_float", debug_wall_value_incremental_float);
    f("debug_wall_value_gun_factor_float", debug_wall_value_gun_factor_float);
    f("debug_wall_exponential_calculation_boolean", debug_wall_exponential_calculation_boolean);
    f("debug_wall_value_exponential_float", debug_wall_value_exponential_float);
    f("debug_wall_max_line_integer", debug_wall_max_line_integer);
    f("debug_bullet_door_variation_integer", debug_bullet_door_variation_integer);
}

// Both switches are needed: the flag travels with the asset, the setting belongs to the running
// program.
bool RemoteConfigSO::overridden() const {
    return isDebugMode && Settings::getBool("editorMode");
}

// The range check covers remote values only, so a debug count is used however large it is.
int RemoteConfigSO::wall_incremental_count_integer() const {
    if (overridden()) return debug_wall_incremental_count_integer;
    return remoteRows(RemoteKeys::wall_incremental_count_integer, 5);
}

int RemoteConfigSO::wall_initial_count_integer() const {
    if (overridden()) return debug_wall_initial_count_integer;
    return remoteRows(RemoteKeys::wall_initial_count_integer, 20);
}

bool RemoteConfigSO::wall_exponential_calculation_boolean() const {
    if (overridden()) return debug_wall_exponential_calculation_boolean;
    return RemoteService::getBool(RemoteKeys::wall_exponential_calculation_boolean, false);
}

float RemoteConfigSO::wall_value_incremental_float() const {
    if (overridden()) return debug_wall_value_incremental_float;
    return RemoteService::getFloat(RemoteKeys::wall_value_incremental_float, 8);
}

float RemoteConfigSO::wall_value_gun_factor_float() const {
    if (overridden()) return debug_wall_value_gun_factor_float;
    return RemoteService::getFloat(RemoteKeys::wall_value_gun_factor_float, 0.25f);
}

float RemoteConfigSO::wall_value_exponential_float() const {
    if (overridden()) return debug_wall_value_exponential_float;
    return RemoteService::getFloat(RemoteKeys::wall_value_exponential_float, 0.25f);
}

// The defaults differ by source: 100 from the remote side, 40 in the debug member.
int RemoteConfigSO::wall_max_line_integer() const {
    if (overridden()) return debug_wall_max_line_integer;
    return remoteRows(RemoteKeys::wall_max_line_integer, 100);
}

BulletDoorType RemoteConfigSO::bullet_door_variation_integer() const {
    if (overridden()) return debug_bullet_door_variation_integer;
    const int variation = RemoteService::getInt(RemoteKeys::bullet_door_variation_integer, 0);
    // Casting an unlisted number such as 3 would make a BulletDoorType that matches no enumerator,
    // so such values become Default.
    return variation == 1 || variation == 2 ? BulletDoorType(variation) : BulletDoorType::Default;
}

} // namespace ys
