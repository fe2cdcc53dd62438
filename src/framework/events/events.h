/*
 * Binds each event text to the one payload type that it carries, so that the compiler checks
 * senders and handlers against the same constant. Behaviour and EventBus hand the text to the
 * Dispatcher as the lookup key and the type as a tag. The type is no part of the key: two
 * constants with one text but different types would share a table, and the Dispatcher would turn
 * away the handlers or deliveries that do not match an entry. Texts must therefore be unique.
 */
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/events/event.h"

#include <memory>
#include <string>

namespace ys {

// Payloads are only declared here; whoever sends or reads one includes its own header.
class BaseUltimateSO;
class BuildingArea;
class Collider;
class FooterNavMenuItem;
class GameManager;
class IEvolvable;
class LevelSO;
class PetSO;
class Scene;
class StairGate;
class UIBaseToast;
class UINewEraToast;
// A declaration is enough for the constants because EventName holds only a text. Sending takes the
// payload by value, which needs the full struct.
struct BasePopupClosedEventData;
struct BasePopupOpenEventData;
struct Collision;
struct DoorData;
struct LevelCompleteEventData;
struct LevelStageEventData;
struct MetaBattleReward;
struct ObstacleInfo;
struct ReceivedAttackSaveData;
struct UpgradeEventData;
// An enum class declared without a base has int beneath it and is already complete here. Its
// definition must keep int, or the two declarations conflict.
enum class BattlePassState;
enum class BuildingAreaState;
enum class GameState;
enum class InterstitialAdSource;
enum class JobScene;
enum class MetaBattleState;
enum class MetaGameState;
enum class NavigationMenuType;
enum class UpgradeType;

/// A row of the settlement's list of attacks, shared so that a listener can mark it as seen.
using ReceivedAttackRow = std::shared_ptr<ReceivedAttackSaveData>;

/// Every event of the game. A few texts differ from their constants, so never spell a name out. A handle in a payload
/// may be empty.
namespace Events {

// CollisionListener sends this and the next three upwards, so a listener on a parent hears the
// contacts of its children.
inline constexpr EventName<Collision> ON_COLLISION_ENTER{"ON_COLLISION_ENTER"};
inline constexpr EventName<Collision> ON_COLLISION_EXIT{"ON_COLLISION_EXIT"};
// TriggerArea sends the same payload type under the names in its own fields, so its contacts
// arrive here only if a field holds this text.
inline constexpr EventName<Handle<Collider>> ON_TRIGGER_ENTER{"ON_TRIGGER_ENTER"};
inline constexpr EventName<Handle<Collider>> ON_TRIGGER_EXIT{"ON_TRIGGER_EXIT"};
// A handler may take nothing, the handle, or the sender and the event; makeHandler picks the first
// of the forms nothing, sender and event, payload that the callable accepts.
inline constexpr EventName<Handle<GameManager>> LEVEL_LOADED{"LEVEL_LOADED"};
inline constexpr EventName<Handle<GameManager>> LEVEL_STARTED{"LEVEL_STARTED"};
// Without a type argument the payload is NoData. dispatchEvent has a short form for this; local
// and upward sends must pass {} as data.
inline constexpr EventName<> LEVEL_GAME_STARTED{"LEVEL_GAME_STARTED"};
inline constexpr EventName<> LEVEL_FAILED{"LEVEL_FAILED"};
inline constexpr EventName<LevelCompleteEventData> LEVEL_COMPLETED{"LEVEL_COMPLETED"};
// The text ends in START, the constant in STARTED.
inline constexpr EventName<> LEVEL_END_STARTED{"LEVEL_END_START"};
inline constexpr EventName<bool> ON_GAME_PAUSE{"ON_GAME_PAUSE"};
inline constexpr EventName<UpgradeType> ON_UPGRADE{"ON_UPGRADE"};
// The constant alone fixes the payload type, so sending 5 delivers 5.0f. A handler with an int
// parameter compiles too, but would receive 2.5 as 2.
inline constexpr EventName<float> ON_MONEY_CHANGED{"ON_MONEY_CHANGED"};
inline constexpr EventName<int> ON_LEADERBOARD_SCORE_CHANGED{"ON_LEADERBOARD_SCORE_CHANGED"};
inline constexpr EventName<> ON_LEADERBOARD_UPDATE{"ON_LEADERBOARD_UPDATE"};
inline constexpr EventName<DoorData> ON_DOOR_ENTER{"ON_DOOR_ENTER"};
inline constexpr EventName<int> ON_HIT_THE_CLOCK{"ON_HIT_THE_CLOCK"};
inline constexpr EventName<Handle<IEvolvable>> ON_MAGAZINE_TO_BAND{"ON_MAGAZINE_TO_BAND"};
inline constexpr EventName<GameState> ON_GAME_STATE_CHANGED{"ON_GAME_STATE_CHANGED"};
// Handlers get a const reference to one copy that serves the whole delivery, so none can change it
// for the next. The reference ends with the delivery.
inline constexpr EventName<ObstacleInfo> ON_HIT_OBSTACLE{"ON_HIT_OBSTACLE"};
inline constexpr EventName<> ON_GLOVE_UPGRADED{"ON_GLOVE_UPGRADED"};
inline constexpr EventName<> ON_MAGAZINE_UPGRADED{"ON_MAGAZINE_UPGRADED"};
// The text says CANNON where the constant says PET, and so does the next one. This matters
// wherever a name is stored as text, as in the fields of TriggerArea.
inline constexpr EventName<Handle<PetSO>> ON_NEW_PET_ADDED{"ON_NEW_CANNON_ADDED"};
inline constexpr EventName<Handle<PetSO>> ON_PET_UPGRADED{"ON_CANNON_UPGRADED"};
inline constexpr EventName<> ON_USE_DUAL_WEAPON{"ON_USE_DUAL_WEAPON"};
inline constexpr EventName<> ON_USE_TRIPLE_WEAPON{"ON_USE_TRIPLE_WEAPON"};
inline constexpr EventName<> ON_WEAPON_CHANGED{"ON_WEAPON_CHANGED"};
inline constexpr EventName<> ON_PERMANENTLY_YEAR_ADDED{"ON_PERMANENTLY_YEAR_ADDED"};
inline constexpr EventName<> ON_ADDITIONAL_YEAR_ADDED{"ON_ADDITIONAL_YEAR_ADDED"};
inline constexpr EventName<> ON_ARRIVE_ENDGAME_WEAPON{"ON_ARRIVE_ENDGAME_WEAPON"};
// Both stage events carry the same type, so one method can serve both. In the sender-and-event
// form, event.eventName tells which of them came.
inline constexpr EventName<LevelStageEventData> ON_LEVEL_STAGE_STARTED{"ON_LEVEL_STAGE_STARTED"};
inline constexpr EventName<LevelStageEventData> ON_LEVEL_STAGE_FINISHED{"ON_LEVEL_STAGE_FINISHED"};
inline constexpr EventName<Handle<StairGate>> ON_STAIRGATE_ENTERED{"ON_STAIRGATE_ENTERED"};
inline constexpr EventName<Handle<StairGate>> ON_STAIRGATE_EXIT{"ON_STAIRGATE_EXIT"};
inline constexpr EventName<Handle<PetSO>> ON_PET_EQUIP{"ON_PET_EQUIP"};
inline constexpr EventName<Handle<PetSO>> ON_PET_UNEQUIP{"ON_PET_UNEQUIP"};
// Separate from ON_PET_UPGRADED despite the similar constant and equal payload; hearing both takes
// two subscriptions.
inline constexpr EventName<Handle<PetSO>> ON_PET_LEVEL_UPGRADE{"ON_PET_LEVEL_UPGRADE"};
inline constexpr EventName<Handle<FooterNavMenuItem>> ON_NAVIGATION_MENU_TAB_SELECT{"ON_NAVIGATION_MENU_TAB_SELECT"};
inline constexpr EventName<Handle<UIBaseToast>> ON_TOAST_CLICK{"ON_TOAST_CLICK"};
inline constexpr EventName<Handle<UINewEraToast>> ON_NEW_ERA_UNLOCKED{"ON_NEW_ERA_UNLOCKED"};
// Carries the menu type, whereas ON_NAVIGATION_MENU_TAB_SELECT carries a handle to the item.
inline constexpr EventName<NavigationMenuType> ON_NAVIGATION_MENU_SELECT{"ON_NAVIGATION_MENU_SELECT"};
inline constexpr EventName<> GAME_STARTED{"GAME_STARTED"};
inline constexpr EventName<float> CHANGE_MONEY{"CHANGE_MONEY"};
inline constexpr EventName<> OPEN_ADMIN_PANEL{"OPEN_ADMIN_PANEL"};
inline constexpr EventName<int> RATE_US_SHOWED{"RATE_US_SHOWED"};
inline constexpr EventName<int> RATE_US_NOT_RATED{"RATE_US_NOT_RATED"};
inline constexpr EventName<int> RATE_US_RATED{"RATE_US_RATED"};
inline constexpr EventName<BasePopupOpenEventData> POPUP_DISPLAYED{"POPUP_DISPLAYED"};
inline constexpr EventName<BasePopupClosedEventData> POPUP_CLOSED{"POPUP_CLOSED"};
// The string is owned by the delivery, so a sender may pass a literal or a temporary. A handler
// that needs the text later must copy it.
inline constexpr EventName<std::string> REWARDED_TAPPED{"REWARDED_TAPPED"};
inline constexpr EventName<std::string> REWARDED_STARTED{"REWARDED_STARTED"};
inline constexpr EventName<std::string> REWARDED_SKIPPED{"REWARDED_SKIPPED"};
inline constexpr EventName<std::string> REWARDED_FAILED{"REWARDED_FAILED"};
inline constexpr EventName<std::string> REWARDED_COMPLETED{"REWARDED_COMPLETED"};
inline constexpr EventName<std::string> REWARDED_SHOW_REQUEST{"REWARDED_SHOW_REQUEST"};
inline constexpr EventName<std::string> REWARDED_DISPLAYED{"REWARDED_DISPLAYED"};
inline constexpr EventName<std::string> REWARDED_VIDEO_LOADED{"REWARDED_VIDEO_LOADED"};
inline constexpr EventName<std::string> REWARDED_IS_NOT_READY{"REWARDED_IS_NOT_READY"};
inline constexpr EventName<std::string> REWARDED_SDK_NOT_INITIALIZED{"REWARDED_SDK_NOT_INITIALIZED"};
// The interstitial events carry an enum, unlike the rewarded ones, so a handler that takes a
// string does not compile for them.
inline constexpr EventName<InterstitialAdSource> INTERSTITIAL_STARTED{"INTERSTITIAL_STARTED"};
inline constexpr EventName<InterstitialAdSource> INTERSTITIAL_COMPLETED{"INTERSTITIAL_COMPLETED"};
inline constexpr EventName<InterstitialAdSource> INTERSTITIAL_TAPPED{"INTERSTITIAL_TAPPED"};
inline constexpr EventName<InterstitialAdSource> INTERSTITIAL_VIDEO_LOADED{"INTERSTITIAL_VIDEO_LOADED"};
// The text says PURCHASED, not RECEIVED.
inline constexpr EventName<std::string> POPUP_ITEM_RECEIVED{"POPUP_ITEM_PURCHASED"};
inline constexpr EventName<UpgradeEventData> UPGRADE_BUTTON_UPGRADED{"UPGRADE_BUTTON_UPGRADED"};
inline constexpr EventName<Handle<LevelSO>> PREPARE_NEXT_LEVEL{"PREPARE_NEXT_LEVEL"};
inline constexpr EventName<int> SHOP_SKIPIT_TICKET_USE{"SHOP_SKIPIT_TICKET_USE"};
inline constexpr EventName<> ON_BANNER_LOAD{"ON_BANNER_LOAD"};
inline constexpr EventName<int> SEND_ENDGAME_WEAPON_EVENT{"SEND_ENDGAME_WEAPON_EVENT"};
inline constexpr EventName<> BULLET_DOOR_VALUE_LEVEL_UPGRADED{"BULLET_DOOR_VALUE_LEVEL_UPGRADED"};
inline constexpr EventName<> ON_UPDATE_NAV_MENU_NOTIFY{"ON_UPDATE_NAV_MENU_NOTIFY"};
// The text contains the name twice. Sender and listener meet because both use the constant; the
// name written once would be a different key.
inline constexpr EventName<> ON_LEVEL_PREFAB_LOADED{"ON_LEVEL_PREFAB_LOADEDON_LEVEL_PREFAB_LOADED"};
inline constexpr EventName<> ON_MONEY_BULLET_MONEY_UPDATE{"ON_MONEY_BULLET_MONEY_UPDATE"};
inline constexpr EventName<bool> ON_SLOW_MOTION_STATUS_CHANGED{"ON_SLOW_MOTION_STATUS_CHANGED"};
inline constexpr EventName<> ON_CHECK_WEAPONS_GOLDEN_STATE{"ON_CHECK_WEAPONS_GOLDEN_STATE"};
inline constexpr EventName<Handle<BaseUltimateSO>> ON_ULTIMATE_EQUIP{"ON_ULTIMATE_EQUIP"};
inline constexpr EventName<Handle<BaseUltimateSO>> ON_ULTIMATE_UNEQUIP{"ON_ULTIMATE_UNEQUIP"};
inline constexpr EventName<Handle<BaseUltimateSO>> ON_ULTIMATE_LEVEL_UPGRADE{"ON_ULTIMATE_LEVEL_UPGRADE"};
inline constexpr EventName<> ON_ULTIMATE_BUTTON_TUTORIAL{"ON_ULTIMATE_BUTTON_TUTORIAL"};
inline constexpr EventName<Handle<BaseUltimateSO>> ON_ULTIMATE_ACTIVATED_BY_TAPPING{"ON_ULTIMATE_ACTIVATED_BY_TAPPING"};
// The text ends in ACTIVE, not STATUS.
inline constexpr EventName<bool> ON_ULTIMATE_TUTORIAL_STATUS{"ON_ULTIMATE_TUTORIAL_ACTIVE"};
inline constexpr EventName<> ON_ULTIMATE_UI_BUTTON_TOUCH{"ON_ULTIMATE_UI_BUTTON_TOUCH"};
// Names are matched whole, so a listener here does not hear ON_ULTIMATE_ACTIVATED_BY_TAPPING,
// whose text merely begins the same way.
inline constexpr EventName<> ON_ULTIMATE_ACTIVATED{"ON_ULTIMATE_ACTIVATED"};
inline constexpr EventName<> ON_ULTIMATE_COMPLETED{"ON_ULTIMATE_COMPLETED"};
inline constexpr EventName<> ON_ULTIMATE_CANCELLED{"ON_ULTIMATE_CANCELLED"};
inline constexpr EventName<float> FIRE_RATE_COLLECTION_CHANGED{"FIRE_RATE_COLLECTION_CHANGED"};
inline constexpr EventName<MetaGameState> ON_META_GAME_STATE_CHANGED{"ON_META_GAME_STATE_CHANGED"};
inline constexpr EventName<MetaBattleState> ON_META_BATTLE_STATE_CHANGED{"ON_META_BATTLE_STATE_CHANGED"};
// The pointer is const for a handler but the row behind it is not: a mark set by one listener is
// seen by the later ones and by whoever else holds the row.
inline constexpr EventName<ReceivedAttackRow> ON_META_RECEIVED_ATTACK{"ON_META_RECEIVED_ATTACK"};
inline constexpr EventName<Handle<BuildingArea>> ON_META_BATTLE_AREA_DAMAGE{"ON_META_BATTLE_AREA_DAMAGE"};
inline constexpr EventName<MetaBattleReward> ON_META_BATTLE_REWARD_RECEIVED{"ON_META_BATTLE_REWARD_RECEIVED"};
inline constexpr EventName<int> ON_META_CURRENCY_CHANGED{"ON_META_CURRENCY_CHANGED"};
// A key of its own next to ON_META_CURRENCY_CHANGED. Both carry a plain int, so the compiler does
// not notice when one is used for the other.
inline constexpr EventName<int> ON_META_CURRENCY_CHANGED_AMOUNT{"ON_META_CURRENCY_CHANGED_AMOUNT"};
inline constexpr EventName<> ON_META_BUILDING_CURRENCY_CHANGED{"ON_META_BUILDING_CURRENCY_CHANGED"};
inline constexpr EventName<Vec3> ON_LEVEL_ROCKET_COLLECTED{"ON_LEVEL_ROCKET_COLLECTED"};
inline constexpr EventName<> ON_UI_COLLECTED_ROCKET_BULLET{"ON_UI_COLLECTED_ROCKET_BULLET"};
// The text says CHECK where the constant says SHOW, and lacks TOAST. It has the payload type of
// ON_META_RECEIVED_ATTACK but its own listeners.
inline constexpr EventName<ReceivedAttackRow> ON_SHOW_RECIEVE_ATTACKED_TOAST{"ON_CHECK_RECIEVE_ATTACKED"};
// The state comes without its area. A listener that must know the source needs the form with the
// sender.
inline constexpr EventName<BuildingAreaState> ON_BUILDING_AREA_STATE_CHANGED{"ON_BUILDING_AREA_STATE_CHANGED"};
inline constexpr EventName<> ON_MAGAZINE_SLOT_FULLED_TOAST{"ON_MAGAZINE_SLOT_FULLED_TOAST"};
inline constexpr EventName<> ON_META_ENTERENCE_IS_FIRST{"ON_META_ENTERENCE_IS_FIRST"};
inline constexpr EventName<BattlePassState> ON_BATTLEPASS_STATE_CHANGED{"ON_BATTLEPASS_STATE_CHANGED"};
inline constexpr EventName<> ON_BATTLEPASS_LEVEL_UP{"ON_BATTLEPASS_LEVEL_UP"};
inline constexpr EventName<> METADATA_LEVEL_START{"METADATA_LEVEL_START"};
inline constexpr EventName<> METADATA_LEVEL_COMPLETED{"METADATA_LEVEL_COMPLETED"};
inline constexpr EventName<bool> ON_OBJECTIVE_STATUS{"ON_OBJECTIVE_STATUS"};
inline constexpr EventName<> ON_OBJECTIVE_UPDATE{"ON_OBJECTIVE_UPDATE"};
inline constexpr EventName<> ON_OBJECTIVE_COMPLETED{"ON_OBJECTIVE_COMPLETED"};

// The framework's own.
inline constexpr EventName<bool> SETTINGS_SOUND_STATE_CHANED{"SETTINGS_SOUND_STATE_CHANED"};
// CHANED is spelled alike in constant and text. The text is the key, so renaming the constant
// alone leaves delivery as it is.
inline constexpr EventName<bool> SETTINGS_HAPTIC_STATE_CHANED{"SETTINGS_HAPTIC_STATE_CHANED"};
inline constexpr EventName<JobScene> ON_JOB_SCENE_CHANGE{"ON_JOB_SCENE_CHANGE"};
// Lookup compares texts exactly, so the mixed case is part of the key.
inline constexpr EventName<Handle<Scene>> SceneLoaded{"SceneLoaded"};

} // namespace Events
} // namespace ys
