/*
 * Gives compile-time names to the texts under which remote values are looked up. A reader passes a
 * constant on to the remote table or to CustomJsonUtility, and the text, not the constant's name,
 * is what the table is searched for. A misspelt constant fails to compile, while a wrong text
 * compiles and leaves the reader with its default. The constants hold no state, and their order
 * has no effect.
 */
#pragma once

#include <string_view>

/// The keys of the remote configuration. The last word names the type of the value; each reader gives its own default.
namespace ys::RemoteKeys {

using Key = std::string_view;

// Availability, first level, last level and interval form a set, but the table stores each on its
// own. Part of a set can be remote while the rest falls back: a remote first level of 20 can meet
// a reader's default last level of 10.
inline constexpr Key double_shoot_rewarded_popup_availability_boolean =
    "double_shoot_rewarded_popup_availability_boolean";
inline constexpr Key double_shoot_rewarded_popup_level_first_integer =
    "double_shoot_rewarded_popup_level_first_integer";
inline constexpr Key double_shoot_rewarded_popup_level_last_integer = "double_shoot_rewarded_popup_level_last_integer";
// RemoteConfig puts no range on a number, so an interval of 0 or below reaches the reader as it
// is. Code that divides by an interval has to rule out 0 first.
inline constexpr Key double_shoot_rewarded_popup_level_interval_integer =
    "double_shoot_rewarded_popup_level_interval_integer";
inline constexpr Key magazine_rewarded_popup_availability_boolean = "magazine_rewarded_popup_availability_boolean";
inline constexpr Key magazine_rewarded_popup_level_first_integer = "magazine_rewarded_popup_level_first_integer";
inline constexpr Key magazine_rewarded_popup_level_last_integer = "magazine_rewarded_popup_level_last_integer";
inline constexpr Key magazine_rewarded_popup_level_interval_integer = "magazine_rewarded_popup_level_interval_integer";
inline constexpr Key cannonpet_rewarded_popup_availability_boolean = "cannonpet_rewarded_popup_availability_boolean";
inline constexpr Key cannonpet_rewarded_popup_level_first_integer = "cannonpet_rewarded_popup_level_first_integer";
inline constexpr Key cannonpet_rewarded_popup_level_last_integer = "cannonpet_rewarded_popup_level_last_integer";
inline constexpr Key cannonpet_rewarded_popup_level_interval_integer =
    "cannonpet_rewarded_popup_level_interval_integer";
// The same set of four as for the popups above, with the interval declared before the last level.
// Lookups go by text, so the place in the list plays no part.
inline constexpr Key bullet_door_rewarded_popup_availability_boolean =
    "bullet_door_rewarded_popup_availability_boolean";
inline constexpr Key bullet_door_rewarded_popup_level_first_integer = "bullet_door_rewarded_popup_level_first_integer";
inline constexpr Key bullet_door_rewarded_popup_level_interval_integer =
    "bullet_door_rewarded_popup_level_interval_integer";
inline constexpr Key bullet_door_rewarded_popup_level_last_integer = "bullet_door_rewarded_popup_level_last_integer";
inline constexpr Key interstitial_first_level_integer = "interstitial_first_level_integer";
inline constexpr Key interstitial_availability_wall_boolean = "interstitial_availability_wall_boolean";
inline constexpr Key interstitial_availability_finishline_boolean = "interstitial_availability_finishline_boolean";
// GetFloat reads "90", "90.0" and "9e1" as the same number. With a unit behind it, as in "90s", a
// character is left over after the digits, and the reader gets its default.
inline constexpr Key interstitial_rewarded_timer_float = "interstitial_rewarded_timer_float";
inline constexpr Key interstitial_timer_float = "interstitial_timer_float";
inline constexpr Key interstitial_availability_claim_boolean = "interstitial_availability_claim_boolean";
inline constexpr Key reward_bar_rotation_speed_float = "reward_bar_rotation_speed_float";
// A decimal comma changes the size of a float without any error: "0,75" loses its comma as a
// thousands separator and is read as 75, where "0.75" gives 0.75.
inline constexpr Key reward_bar_multiplier_low_float = "reward_bar_multiplier_low_float";
inline constexpr Key reward_bar_multiplier_mid_float = "reward_bar_multiplier_mid_float";
inline constexpr Key reward_bar_multiplier_high_float = "reward_bar_multiplier_high_float";
// The glove popup has an interval and a percentage but no keys of its own for availability, first
// level or last level, unlike the sets above.
inline constexpr Key glove_rewarded_popup_percentage_incremental_integer =
    "glove_rewarded_popup_percentage_incremental_integer";
inline constexpr Key glove_rewarded_popup_level_interval_integer = "glove_rewarded_popup_level_interval_integer";
inline constexpr Key gun_year_offer_rewarded_popup_value_integer = "gun_year_offer_rewarded_popup_value_integer";
inline constexpr Key gun_year_offer_rewarded_popup_availability_boolean =
    "gun_year_offer_rewarded_popup_availability_boolean";
inline constexpr Key gun_year_offer_rewarded_popup_level_first_integer =
    "gun_year_offer_rewarded_popup_level_first_integer";
inline constexpr Key gun_year_offer_rewarded_popup_level_interval_integer =
    "gun_year_offer_rewarded_popup_level_interval_integer";
inline constexpr Key gun_year_offer_rewarded_popup_level_last_integer =
    "gun_year_offer_rewarded_popup_level_last_integer";
inline constexpr Key upgrade_income_percentage_integer = "upgrade_income_percentage_integer";
inline constexpr Key reward_initial_float = "reward_initial_float";
// Minimum and maximum are independent entries, and nothing here or in RemoteConfig puts them in
// order. With a remote minimum of 5 and a reader's default maximum of 3, the reader gets 5 and 3.
inline constexpr Key reward_incremental_min_float = "reward_incremental_min_float";
inline constexpr Key reward_incremental_max_float = "reward_incremental_max_float";
inline constexpr Key wall_value_incremental_float = "wall_value_incremental_float";
// The upgrade costs come in pairs, an initial and an incremental value for each upgrade. GetInt
// does not strip thousands separators as GetFloat does, so "1,000" reaches parseInt with its comma
// still in it.
inline constexpr Key upgrade_cost_fire_rate_initial_integer = "upgrade_cost_fire_rate_initial_integer";
inline constexpr Key upgrade_cost_fire_rate_incremental_integer = "upgrade_cost_fire_rate_incremental_integer";
inline constexpr Key upgrade_cost_range_initial_integer = "upgrade_cost_range_initial_integer";
inline constexpr Key upgrade_cost_range_incremental_integer = "upgrade_cost_range_incremental_integer";
inline constexpr Key upgrade_cost_year_initial_integer = "upgrade_cost_year_initial_integer";
inline constexpr Key upgrade_cost_year_incremental_integer = "upgrade_cost_year_incremental_integer";
inline constexpr Key upgrade_cost_income_initial_integer = "upgrade_cost_income_initial_integer";
inline constexpr Key upgrade_cost_income_incremental_integer = "upgrade_cost_income_incremental_integer";
inline constexpr Key upgrade_cost_fire_power_initial_integer = "upgrade_cost_fire_power_initial_integer";
inline constexpr Key upgrade_cost_fire_power_incremental_integer = "upgrade_cost_fire_power_incremental_integer";
// RemoteConfig::Get returns a text just as it is stored, since it has no form to check. The
// default then covers a missing key alone, and a malformed list has to be caught by the code that
// takes it apart.
inline constexpr Key level_list_680_text = "level_list_680_text";
inline constexpr Key level_list_exception_value_integer = "level_list_exception_value_integer";
inline constexpr Key clock_year_amount_integer = "clock_year_amount_integer";
inline constexpr Key clock_shoot_interval_float = "clock_shoot_interval_float";
inline constexpr Key rolling_bullet_factor_integer = "rolling_bullet_factor_integer";
inline constexpr Key rate_us_popup_level_interval_integer = "rate_us_popup_level_interval_integer";
inline constexpr Key rate_us_popup_level_first_integer = "rate_us_popup_level_first_integer";
inline constexpr Key ios_fake_rate_us_availability_boolean = "ios_fake_rate_us_availability_boolean";
inline constexpr Key door_health_factor_float = "door_health_factor_float";
inline constexpr Key fake_claim_button_boolean = "fake_claim_button_boolean";
inline constexpr Key admin_panel_boolean = "admin_panel_boolean";
inline constexpr Key fire_rate_max_factor_integer = "fire_rate_max_factor_integer";
inline constexpr Key fire_range_max_factor_integer = "fire_range_max_factor_integer";
inline constexpr Key upgrade_year_factor_integer = "upgrade_year_factor_integer";
// Not the same entry as bullet_door_value_json or bullet_door_value_new_json further down. The
// three are looked up separately, and a value set under one leaves the others as they were.
inline constexpr Key bullet_door_values_text = "bullet_door_values_text";
inline constexpr Key money_door_max_value_integer = "money_door_max_value_integer";
inline constexpr Key protected_door_health_chain_integer = "protected_door_health_chain_integer";
inline constexpr Key protected_door_health_brick_integer = "protected_door_health_brick_integer";
inline constexpr Key protected_door_health_wood_integer = "protected_door_health_wood_integer";
inline constexpr Key protected_door_health_vault_integer = "protected_door_health_vault_integer";
inline constexpr Key protected_door_health_cement_integer = "protected_door_health_cement_integer";
inline constexpr Key cannon_firerate_values_text = "cannon_firerate_values_text";
inline constexpr Key upgrade_year_stats_factor_integer = "upgrade_year_stats_factor_integer";
inline constexpr Key wall_value_gun_factor_float = "wall_value_gun_factor_float";
inline constexpr Key wall_value_exponential_float = "wall_value_exponential_float";
// The text differs from the constant's name: the lookup is for magazine_protected_box_ice_integer,
// and a value stored under the constant's name is not found by it. The text is the part that has
// to match the remote side.
inline constexpr Key magazine_protected_ice_health_integer = "magazine_protected_box_ice_integer";
inline constexpr Key magazine_protected_box_health_integer = "magazine_protected_box_health_integer";
inline constexpr Key magazine_protected_shield_health_integer = "magazine_protected_shield_health_integer";
inline constexpr Key wall_incremental_count_integer = "wall_incremental_count_integer";
inline constexpr Key wall_initial_count_integer = "wall_initial_count_integer";
inline constexpr Key wall_max_line_integer = "wall_max_line_integer";
inline constexpr Key camera_fog_boolean = "camera_fog_boolean";
// A document read through TryParseRemote takes the place of the built-in one as a whole. The two
// are not merged, so the remote text has to carry everything and not just the changed fields. If
// reading it throws, the built-in document is used in full.
inline constexpr Key glove_stats_json = "glove_stats_json";
inline constexpr Key double_shoot_fire_rate_factor_float = "double_shoot_fire_rate_factor_float";
inline constexpr Key triple_shoot_fire_rate_factor_float = "triple_shoot_fire_rate_factor_float";
inline constexpr Key bullet_door_shoot_factor_integer = "bullet_door_shoot_factor_integer";
inline constexpr Key upgrade_year_power_factor_float = "upgrade_year_power_factor_float";
inline constexpr Key fire_rate_calculation_limit_float = "fire_rate_calculation_limit_float";
inline constexpr Key end_game_enemy_value_json = "end_game_enemy_value_json";
inline constexpr Key end_game_new_boolean = "end_game_new_boolean";
inline constexpr Key fire_rate_calculation_changer_boolean = "fire_rate_calculation_changer_boolean";
inline constexpr Key fire_rate_calculation_factors_text = "fire_rate_calculation_factors_text";
inline constexpr Key wall_exponential_calculation_boolean = "wall_exponential_calculation_boolean";
inline constexpr Key skipit_interstitial_availability_claim_boolean = "skipit_interstitial_availability_claim_boolean";
inline constexpr Key skipit_max_number_of_use_integer = "skipit_max_number_of_use_integer";
// The spelling in the text is part of the key. If one letter is changed here and not on the remote
// side, the lookup misses and readers go on with their defaults.
inline constexpr Key triple_shoot_avaliability_boolean = "triple_shoot_avaliability_boolean";
inline constexpr Key shop_data_json = "shop_data_json";
// Nothing in the table chooses by platform. The Android and iOS entries are ordinary separate
// keys, and the calling code decides which one to read.
inline constexpr Key notifications_android_json = "notifications_android_json";
inline constexpr Key notifications_ios_json = "notifications_ios_json";
inline constexpr Key upgrade_fire_power_button_availability_boolean = "upgrade_fire_power_button_availability_boolean";
inline constexpr Key upgrade_fire_power_button_value_float = "upgrade_fire_power_button_value_float";
inline constexpr Key bullet_door_value_json = "bullet_door_value_json";
inline constexpr Key bullet_door_value_new_json = "bullet_door_value_new_json";
inline constexpr Key bullet_door_variation_integer = "bullet_door_variation_integer";
inline constexpr Key fire_rate_per_second_max_integer = "fire_rate_per_second_max_integer";
inline constexpr Key player_fire_rate_limit_float = "player_fire_rate_limit_float";
inline constexpr Key weapon_list_text = "weapon_list_text";
inline constexpr Key leaderboard_list_json = "leaderboard_list_json";
inline constexpr Key boss_gate_level_first_integer = "boss_gate_level_first_integer";
inline constexpr Key boss_money_earn_initial_float = "boss_money_earn_initial_float";
inline constexpr Key boss_money_earn_incremental_float = "boss_money_earn_incremental_float";
inline constexpr Key turret_fire_power_integer = "turret_fire_power_integer";
inline constexpr Key turret_fire_rate_integer = "turret_fire_rate_integer";
inline constexpr Key turret_fire_range_integer = "turret_fire_range_integer";
// A remote text that is just the JSON word null counts as a failure in readRemote, which then
// turns to the built-in document.
inline constexpr Key era_data_json = "era_data_json";
inline constexpr Key pets_data_json = "pets_data_json";
inline constexpr Key ultimates_data_json = "ultimates_data_json";
inline constexpr Key end_game_stickmanwall_run_distance_integer = "end_game_stickmanwall_run_distance_integer";
inline constexpr Key end_game_stickmanwall_run_towards_distance_integer =
    "end_game_stickmanwall_run_towards_distance_integer";
// Has no type word at the end, so the type shows only in the getter that its reader calls.
inline constexpr Key ulti_fire_rate_x = "ulti_fire_rate_x";
inline constexpr Key footer_menu_offset_android_float = "footer_menu_offset_android_float";
inline constexpr Key footer_menu_offset_ios_float = "footer_menu_offset_ios_float";
inline constexpr Key banner_availability_boolean = "banner_availability_boolean";
inline constexpr Key leaderboard_active_availability_boolean = "leaderboard_active_availability_boolean";
inline constexpr Key leaderboard_show_league_change_boolean = "leaderboard_show_league_change_boolean";
inline constexpr Key leaderboard_ladder_interval_integer = "leaderboard_ladder_interval_integer";
inline constexpr Key rewards_chest_data_json = "rewards_chest_data_json";
inline constexpr Key calendar_data_json = "calendar_data_json";
inline constexpr Key seasonal_theme_integer = "seasonal_theme_integer";
inline constexpr Key console_log_enabled_boolean = "console_log_enabled_boolean";
inline constexpr Key console_log_limit_integer = "console_log_limit_integer";
// The type word is a convention for people. Nothing checks it against the getter that is called,
// so reading a float key with GetInt compiles.
inline constexpr Key console_log_types_string = "console_log_types_string";
inline constexpr Key tutorial_availability_boolean = "tutorial_availability_boolean";
inline constexpr Key tutorial_weapon_required_min_level_integer = "tutorial_weapon_required_min_level_integer";
inline constexpr Key tutorial_pet_required_min_level_integer = "tutorial_pet_required_min_level_integer";
inline constexpr Key tutorial_ultimate_required_min_level_integer = "tutorial_ultimate_required_min_level_integer";
inline constexpr Key tutorial_ultimate_usage_required_min_level_integer =
    "tutorial_ultimate_usage_required_min_level_integer";
inline constexpr Key tutorial_returning_user_level_interval_integer = "tutorial_returning_user_level_interval_integer";
inline constexpr Key ultimate_usage_count_integer = "ultimate_usage_count_integer";
inline constexpr Key ultimate_rewarded_availability_boolean = "ultimate_rewarded_availability_boolean";
inline constexpr Key meta_battle_rewards_data_json = "meta_battle_rewards_data_json";
inline constexpr Key meta_level_first_integer = "meta_level_first_integer";
inline constexpr Key meta_battle_variation_integer = "meta_battle_variation_integer";
inline constexpr Key meta_battle_rewarded_bullet_count_integer = "meta_battle_rewarded_bullet_count_integer";
inline constexpr Key meta_shield_after_attack_count_integer = "meta_shield_after_attack_count_integer";
// GetFloat does not clamp: "1.5" arrives as 1.5 and "-0.2" as -0.2. Code that needs a value from 0
// to 1 has to limit it itself.
inline constexpr Key meta_shield_probability_float = "meta_shield_probability_float";
inline constexpr Key meta_shield_probability_decrease_float = "meta_shield_probability_decrease_float";
inline constexpr Key end_game_meta_currency_value_integer = "end_game_meta_currency_value_integer";
inline constexpr Key end_game_meta_currency_wall_first_integer = "end_game_meta_currency_wall_first_integer";
inline constexpr Key end_game_meta_currency_wall_interval_integer = "end_game_meta_currency_wall_interval_integer";
inline constexpr Key end_game_meta_currency_wall_factor_float = "end_game_meta_currency_wall_factor_float";
inline constexpr Key end_game_meta_currency_triple_boolean = "end_game_meta_currency_triple_boolean";
// Readers of one key each pass a default of their own. Two places with different defaults agree
// while the key is set and part as soon as it is missing, so a default has to be changed in all of
// them together.
inline constexpr Key meta_availability_boolean = "meta_availability_boolean";
inline constexpr Key meta_rocket_availability_boolean = "meta_rocket_availability_boolean";
inline constexpr Key meta_rocket_level_first_integer = "meta_rocket_level_first_integer";
inline constexpr Key meta_rocket_level_interval_integer = "meta_rocket_level_interval_integer";
inline constexpr Key meta_revenge_required_money_integer = "meta_revenge_required_money_integer";
// The three keys from here on and meta_receive_attack_health_ratio_float below spell their second
// word differently. A search through the keys for one spelling misses the other.
inline constexpr Key meta_recieve_attack_offline_hour_float = "meta_recieve_attack_offline_hour_float";
inline constexpr Key meta_recieve_attack_max_count_integer = "meta_recieve_attack_max_count_integer";
// A per cent sign is not part of the number form, so "50%" gives the reader's default. One half is
// written "0.5", ".5" or "5e-1".
inline constexpr Key meta_recieve_attack_success_rate_float = "meta_recieve_attack_success_rate_float";
// Differs from meta_enemy_attack_float only in the type word. That word belongs to the key, so
// these are two entries that can both be set at once, and the constant a reader uses decides which
// one counts for it.
inline constexpr Key meta_enemy_attack_text = "meta_enemy_attack_text";
inline constexpr Key meta_enemy_attack_float = "meta_enemy_attack_float";
inline constexpr Key meta_bullet_damage_text = "meta_bullet_damage_text";
inline constexpr Key meta_bullet_damage_settlement_factor_float = "meta_bullet_damage_settlement_factor_float";
inline constexpr Key meta_battle_reward_factor_float = "meta_battle_reward_factor_float";
inline constexpr Key meta_rocket_damage_text = "meta_rocket_damage_text";
inline constexpr Key meta_receive_attack_health_ratio_float = "meta_receive_attack_health_ratio_float";
inline constexpr Key meta_notification_time_float = "meta_notification_time_float";
inline constexpr Key meta_full_magazine_toast_interval_integer = "meta_full_magazine_toast_interval_integer";
inline constexpr Key meta_full_magazine_toast_max_shown_count_integer =
    "meta_full_magazine_toast_max_shown_count_integer";
inline constexpr Key meta_full_magazine_popup_count_text = "meta_full_magazine_popup_count_text";
inline constexpr Key glove_offer_popup_level_multiplier_integer = "glove_offer_popup_level_multiplier_integer";
// Looked up apart from shop_data_json, so setting one of the two documents leaves the other as it
// was.
inline constexpr Key shop_segment_data_json = "shop_segment_data_json";
inline constexpr Key popup_segment_data_json = "popup_segment_data_json";

} // namespace ys::RemoteKeys
