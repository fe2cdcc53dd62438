/*
 * Sends what happens in the game to Marlune, and milestone levels also to the attribution and
 * app-event services. While the component is enabled, four groups of bus listeners turn events
 * into names and parameters, which go out through the static senders or straight to Marlune.
 * Parameter lists are joined by an operator that refuses a repeated name, then copied value by
 * value into Params. Level reports and named events take their level from getLevel, which allows
 * for the counter having moved on; ad_is_not_ready and battle reward transactions use the raw
 * counter.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/content/fields.h"
#include "engine/core/enums.h"
#include "engine/core/format.h"
#include "meta/battle/meta_battle_reward.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "popups/base/popup_events.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/settlement/meta_so.h"
#include "progress/shop/offer_meta_data_holder.h"
#include "progress/stats/instant_data.h"
#include "progress/time/life_time_event_manager.h"
#include "run/flow/game_manager.h"
#include "run/levels/data_so.h"
#include "run/levels/level_manager.h"
#include "services/ads/ad_types.h"
#include "services/analytics/event_sinks.h"
#include "services/publisher/marlune.h"
#include "ui/navigation/footer_nav_menu_item.h"

#include <algorithm>

namespace ys {

REGISTER(AnalyticsManager);

namespace {

constexpr std::string_view originalLevelId = "original_level_id";
// Saved in the player's preferences, so the spelling has to stay: under a changed key, players who
// already sent the toast landing would send it again.
constexpr std::string_view metaEntranceKey = "META_ENTERANCE_EVENT_ONE_TIME";

/// Each has a token "Level_<n>", and those of a player's first day also "Level_<n>_DayZero".
constexpr std::array milestoneLevels{10, 20, 30, 40, 50, 70, 100, 150, 200};
// Has to be a subset of milestoneLevels, because reportMilestone returns before it looks here. A
// level added to this list alone would send nothing.
constexpr std::array dayZeroLevels{20, 30, 50, 70, 100};

int levelCounter() {
    return loadAsset<DataSO>("records/data")->level;
}

MetaSO& settlement() {
    return *loadAsset<MetaSO>("records/meta");
}

// Appends `more` after `first` and keeps the order, which matters because an event keeps only the
// first values of each kind. A name found in both lists, or twice in `more`, throws before
// anything is sent; repeats already inside `first` are not looked for.
AnalyticsParams operator+(AnalyticsParams first, const AnalyticsParams& more) {
    for (const auto& entry : more) {
        if (std::ranges::count(first, entry.first, &AnalyticsParams::value_type::first) > 0)
            throw std::invalid_argument("The event parameter '" + entry.first + "' is given twice.");
        first.push_back(entry);
    }
    return first;
}

AnalyticsParams ammunition() {
    return {{"bullet_count", settlement().GetBulletCount(MetaMagazineBulletType::Normal)},
            {"nuke_count", settlement().GetBulletCount(MetaMagazineBulletType::Rocket)}};
}

AnalyticsParams metaCurrency() {
    return {{"meta_currency", settlement().Currency()}};
}

// The parameter `send` has the type of Marlune::LevelStarted, so the level start and the end-game
// start can share this body only while both calls have the same signature.
void reportLevelStart(std::string_view name, decltype(Marlune::LevelStarted) send) {
    const int level = AnalyticsManager::getLevel();
    send(level, originalLevelId, Params::New().Set("year", double(InstantData::year())));
    Log::info("[ANALYTICS EVENT]: {}: {} year: {}", name, level, InstantData::year());
}

// Level 20 sends the token named "Level_20", then "Level_20_DayZero" through the life time manager
// if there is one, and last the app event "lvl20". Level 10 has no day-zero token, and level 25
// sends nothing. Each name needs its token in the settings.
void reportMilestone(int level) {
    if (std::ranges::count(milestoneLevels, level) == 0) return;
    const std::string tokenName = fmt::format("Level_{}", level);
    Attribution::trackEvent(AttributionTokens::get(tokenName));
    Log::info("[NEW ANALYTICS EVENT]: [Attribution] {}", tokenName);
    if (const auto lifeTime = LifeTimeEventManager::instance();
        lifeTime && std::ranges::count(dayZeroLevels, level) > 0)
        lifeTime->dayZeroLevelEvent(AttributionTokens::get(tokenName + "_DayZero"));

    const std::string name = fmt::format("lvl{}", level);
    AppEvents::logEvent(name);
    Log::info("[NEW ANALYTICS EVENT]: {}", name);
}

// The result goes straight before the popup type, so a popup closed for another reason is reported
// under its bare type name. A skipped shop offer counts as dismissed; other skipped popups count
// as a skipped rewarded ad.
std::string closePrefix(const BasePopupClosedEventData& popup) {
    if (popup.outcome == BasePopupCloseReason::WATCHED_ADS) return "rw_ad_impression_";
    if (popup.outcome != BasePopupCloseReason::SKIPPED) return "";
    return popup.popupType == PopupType::ShopOffer ? "popup_dismissed_" : "rw_skipped_";
}

std::string_view locationOf(GameState state) {
    switch (state) {
    case GameState::Menu: return "level_start_scene";
    case GameState::GamePlay: return "level";
    case GameState::EndGame_Default: return "level_end_game";
    default: return "level_end";
    }
}

void reportFirstLanding(const char* source) {
    AnalyticsManager::eventWithParams("meta_first_landing", AnalyticsParams{{"source", source}} + ammunition());
}

// Both money types report the same currency name, and reward types other than these and
// MetaCurrency send no transaction. The balance is read when the event arrives, so it includes the
// reward only if that was paid out before.
void reportBattleReward(const MetaBattleReward& reward) {
    const auto send = [&](std::string_view currency, std::int64_t balance) {
        Marlune::Transaction(currency, levelCounter(), toInt64(reward.Value), balance, "meta_battle_reward");
    };
    if (reward.Type == MetaRewardType::Money || reward.Type == MetaRewardType::Money2x)
        send("money", toInt64(InventoryManager::money()));
    if (reward.Type == MetaRewardType::MetaCurrency) send("meta_currency", settlement().Currency());
}

} // namespace

// With the counter at 8, the end game reports 7, the level just finished. Game over straight from
// GamePlay reports 8, since the finish line was not reached, while game over from any other state
// reports 7. A calendar level takes nothing off.
int AnalyticsManager::getLevel() {
    const GameState state = GameManager::gameState();
    // The counter advances when the end game starts, and never on a calendar level.
    const bool pastFinish = state == GameState::EndGame_Default ||
                            (state == GameState::GameOver && GameManager::PrevGameState() != GameState::GamePlay);
    return levelCounter() - (pastFinish && !LevelManager::isCalendarLevel() ? 1 : 0);
}

// The event goes out even when the key or value is empty; only the parameter is left out.
void AnalyticsManager::customEvent(std::string_view eventName, std::string_view eventKey, std::string_view eventValue) {
    Params params;
    if (!eventKey.empty() && !eventValue.empty()) params.Set(eventKey, eventValue);
    Marlune::Event(eventName, getLevel(), params);
    Log::info("[ANALYTICS EVENT]: {},{}: {}", eventName, eventKey, eventValue);
}

void AnalyticsManager::emptyEventWithParams(std::string_view eventName, const AnalyticsParams& parList) {
    Params params;
    for (const auto& entry : parList)
        std::visit([&](const auto& value) { params.Set(entry.first, value); }, entry.second.value);
    Marlune::Event(eventName, getLevel(), params);
    Log::info("[ANALYTICS EVENT]: eventName: '{}' Params: '{}'", eventName, toJson(params));
}

// The year goes first so that it cannot be crowded out by the caller's values. The caller must not
// pass "year" itself, or the join throws and the event is not sent.
void AnalyticsManager::eventWithParams(std::string_view eventName, const AnalyticsParams& parList) {
    emptyEventWithParams(eventName, AnalyticsParams{{"year", InstantData::year()}} + parList);
}

// The names added here, including the ammunition counts and "meta_currency", are reserved: a
// caller that repeats one gets an exception. The caller's own values come last and so are the
// first to be dropped when a kind is full.
void AnalyticsManager::metaEventWithParams(std::string_view eventName, const AnalyticsParams& parList) {
    const MetaSO& meta = settlement();
    const AnalyticsParams base{{"current_base_level", meta.currentSettlementId},
                               {"base_status", meta.GetCurrentBaseStatus()},
                               {"shield_count", meta.currentShieldCount}};
    eventWithParams(eventName, base + ammunition() + metaCurrency() + parList);
}

// Uses the raw counter, so during the end game of an ordinary level it reports one more than
// getLevel does.
void AnalyticsManager::eventAdIsNotReady(std::string_view type, std::string_view areaType) {
    const double time = LifeTimeEventManager::CurrentLifeTimeSecond();
    Marlune::Event("ad_is_not_ready", levelCounter(),
                   Params::New().Set("type", type).Set("area", areaType).Set("time", time));
}

void AnalyticsManager::onEnable() {
    listenToLevels();
    listenToPopups();
    listenToAds();
    listenToSettlement();
}

void AnalyticsManager::onDisable() {
    removeAllListeners();
    // The year listener is registered with InstantData under this object, not through addListener,
    // so it has to be removed on its own.
    InstantData::removeListener(this);
}

void AnalyticsManager::listenToLevels() {
    addListener(Events::LEVEL_LOADED, [] { reportLevelStart("LevelStarted", Marlune::LevelStarted); });
    addListener(Events::LEVEL_END_STARTED, [] { reportLevelStart("LevelEndStarted", Marlune::LevelEndStarted); });
    addListener(Events::LEVEL_COMPLETED, [](const LevelCompleteEventData& result) {
        // Read once, so that the completion report, the milestone check and the log all speak of
        // the same level.
        const int level = getLevel();
        Marlune::LevelCompleted(level, originalLevelId,
                                Params::New().Set("score", double(result.score)).Set("time", double(result.time)));
        reportMilestone(level);
        Log::info("[ANALYTICS EVENT]: LevelCompleted: {}", level);
    });
    addListener(Events::UPGRADE_BUTTON_UPGRADED, [](const UpgradeEventData& upgrade) {
        customEvent(enumName(upgrade.upgradeType) + "_upgraded_with_" + enumName(upgrade.paymentType), "upgrade_level",
                    toText(upgrade.upgradeLevel));
    });
    addListener(Events::SEND_ENDGAME_WEAPON_EVENT,
                [](int level) { customEvent("end_game_weapon_claimed", "level", toText(level)); });
    InstantData::addListener(this, [](int oldYear, int newYear) {
        // Dividing by ten compares decades: 1899 to 1909 or to 1900 sends the event, 1901 to 1909
        // does not. Nothing is sent when the old year is below 1800, so 1799 to 1800 stays silent,
        // nor when the change happens outside the menu.
        if (oldYear >= 1800 && oldYear / 10 != newYear / 10 && GameManager::gameState() == GameState::Menu)
            eventWithParams("weapon_unlock");
    });
}

void AnalyticsManager::listenToPopups() {
    addListener(Events::RATE_US_SHOWED, [] { customEvent("rate_us_showed"); });
    addListener(Events::RATE_US_RATED, [] { customEvent("rate_us_rated"); });
    addListener(Events::RATE_US_NOT_RATED, [] { customEvent("rate_us_not_rated"); });
    addListener(Events::POPUP_DISPLAYED, [](const BasePopupOpenEventData& popup) {
        emptyEventWithParams("popup_showed_" + enumName(popup.popupType), popup.params);
    });
    addListener(Events::POPUP_CLOSED, [](const BasePopupClosedEventData& popup) {
        emptyEventWithParams(closePrefix(popup) + enumName(popup.popupType), popup.params);
    });
    addListener(Events::POPUP_ITEM_RECEIVED,
                [](const std::string& item) { customEvent("Popup_Offer_" + item + "_Received"); });
}

void AnalyticsManager::listenToAds() {
    // The listeners outlive this helper and keep only the suffix pointer, so pass string literals,
    // not the text of a temporary string.
    const auto rewarded = [this](EventName<std::string> event, const char* suffix) {
        addListener(event, [suffix](const std::string& reason) { customEvent("RW_" + reason + suffix); });
    };
    rewarded(Events::REWARDED_SHOW_REQUEST, "_ShowRequest");
    rewarded(Events::REWARDED_SDK_NOT_INITIALIZED, "_NotInitialized");
    rewarded(Events::REWARDED_IS_NOT_READY, "_NotReady");
    rewarded(Events::REWARDED_STARTED, "_Started");
    rewarded(Events::REWARDED_DISPLAYED, "_Started");
    rewarded(Events::REWARDED_TAPPED, "_Tapped");
    addListener(Events::REWARDED_COMPLETED, &AnalyticsManager::rewardedCompleted);

    const auto interstitial = [this](EventName<InterstitialAdSource> event, const char* suffix) {
        addListener(event, [suffix](InterstitialAdSource source) { customEvent("INT_" + enumName(source) + suffix); });
    };
    interstitial(Events::INTERSTITIAL_STARTED, "_Started");
    interstitial(Events::INTERSTITIAL_TAPPED, "_Tapped");
    interstitial(Events::INTERSTITIAL_COMPLETED, "_Completed");
}

void AnalyticsManager::rewardedCompleted(const std::string& reason) {
    const GameState state = GameManager::gameState();
    Marlune::Event("RW_" + reason + "_Completed", getLevel(), Params::New().Set("location", locationOf(state)));
    // In the menu the tapped-popup check runs at once as a routine of this component. In other
    // states only the flag is set, and the check is not started here.
    if (state == GameState::Menu)
        start(OfferMetaDataHolder::CheckRWTappedPopups());
    else
        OfferMetaDataHolder::isRWTapped = true;
}

void AnalyticsManager::listenToSettlement() {
    addListener(Events::ON_NAVIGATION_MENU_TAB_SELECT, [](const Handle<FooterNavMenuItem>& tab) {
        if (!tab) return;
        const AnalyticsParams params{{"tab_name", tab->EventName()}};
        // The settlement tab sends its ammunition and currency but no year; the other tabs send
        // the year and the tab name alone.
        if (tab->menuType() == NavigationMenuType::Meta)
            emptyEventWithParams("navigation_menu_selected", params + ammunition() + metaCurrency());
        else
            eventWithParams("navigation_menu_selected", params);
    });
    addListener(Events::ON_META_ENTERENCE_IS_FIRST, [] { reportFirstLanding("navigation_menu"); });
    addListener(Events::ON_TOAST_CLICK, [] {
        // The key is stored before the report, so a toast click reports the landing once per saved
        // preferences. The navigation menu listener above neither reads nor sets it.
        if (Preferences::hasKey(metaEntranceKey)) return;
        Preferences::setInt(metaEntranceKey, 1);
        reportFirstLanding("notification");
    });
    addListener(Events::ON_META_BATTLE_REWARD_RECEIVED, reportBattleReward);
}

} // namespace ys
