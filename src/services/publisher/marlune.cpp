#include "services/publisher/marlune.h"

#include "engine/content/fields.h"
#include "framework/remote/remote_config.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "services/publisher/marlune_core.h"

namespace ys {

namespace {

constexpr std::string_view missingCore = "MarluneCore is not in the first scene.";

Handle<MarluneCore> coreOrWarning() {
    const auto core = MarluneCore::registeredInstance();
    if (!core) Log::warning("{}", missingCore);
    return core;
}

void sendEvent(std::string_view type, int level, std::string_view originalLevelId, const Params& params) {
    const auto core = coreOrWarning();
    if (!core) return;
    Document record;
    record.writer()["type"].set(type);
    record.writer()["level"].set(level);
    record.writer()["original_level_id"].set(originalLevelId);
    writeValue(record.writer()["params"], params);
    core->send("/v3/event", record);
}

} // namespace

void Marlune::Event(std::string_view type, int level, const Params& params) {
    sendEvent(type, level, "", params);
}

void Marlune::LevelStarted(int level, std::string_view originalLevelId, const Params& params) {
    MarluneCore::noteLevelStarted(level, originalLevelId);
    sendEvent(LEVEL_STARTED, level, originalLevelId, params);
}

void Marlune::LevelEndStarted(int level, std::string_view originalLevelId, const Params& params) {
    MarluneCore::noteLevelStarted(level, originalLevelId);
    sendEvent(LEVEL_END_STARTED, level, originalLevelId, params);
}

void Marlune::LevelCompleted(int level, std::string_view originalLevelId, const Params& params) {
    MarluneCore::noteLevelCompleted(level, originalLevelId);
    sendEvent(LEVEL_COMPLETED, level, originalLevelId, params);
    OnLevelCompleted();
}

void Marlune::Transaction(std::string_view type, int level, std::int64_t amount, std::int64_t finalAmount,
                          std::string_view source) {
    const auto core = coreOrWarning();
    if (!core) return;
    MarluneCore::addCurrencyTransaction(amount);
    Document record;
    record.writer()["type"].set(type);
    record.writer()["level"].set(level);
    record.writer()["amount"].set(amount);
    record.writer()["final_amount"].set(finalAmount);
    record.writer()["source"].set(source);
    core->send("/v3/transaction", record);
}

void Marlune::IsOfferEligibleToShow(const OfferMetaData& offerMetaData, OfferCallback callback) {
    if (!callback) throw std::invalid_argument("IsOfferEligibleToShow callback cannot be null!");
    const auto core = MarluneCore::registeredInstance();
    if (!core)
        Log::error("<MARLUNE> {}", missingCore);
    else if (!RemoteConfig::GetInstance().GetBool("pandro_is_live_ops_tool_enabled", true))
        Log::error("<OFFER> Live-Ops Tool Disabled");
    else
        return core->requestOffer(offerMetaData, std::move(callback));
    callback(std::nullopt);
}

void Marlune::OfferClosedEvent(std::string_view userSegment, std::string_view offerType, double currencyAmount,
                               double itemAmount, std::string_view itemCurrencyType, std::string_view itemName,
                               std::string_view offerName, std::string_view triggerPoint) {
    // Six texts, and a bag holds four: the two that name the moment rather than the offer go into its custom data.
    Params params;
    params.Set("offer_name", offerName).Set("offer_type", offerType).Set("iap_item_name", itemName);
    params.Set("iap_item_currency_type", itemCurrencyType);
    params.Set("currency_amount", currencyAmount).Set("iap_item_amount", itemAmount);
    Document moment;
    moment.writer()["user_segment"].set(userSegment);
    moment.writer()["trigger_point"].set(triggerPoint);
    params.customData = moment.text();
    sendEvent("marlune_offer_closed", MarluneCore::currentLevel(), MarluneCore::currentLevelId(), params);
}

void Marlune::ShowSettingsView() {
    if (const auto core = coreOrWarning()) core->showSettingsView();
}

void Marlune::ShowSupportView(std::string_view subject, std::string_view body) {
    const auto core = coreOrWarning();
    if (!core) return;
    const std::string text = fmt::format("{}\n\nMarlune ID: {}\nIDFV: {}", body, core->userId, core->vendorId);
    Links::open("mailto:" + Settings::getString("supportAddress") + "?subject=" + Http::escape(subject) +
                "&body=" + Http::escape(text));
}

} // namespace ys
