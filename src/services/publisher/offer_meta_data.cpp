#include "services/publisher/offer_meta_data.h"

#include "engine/content/fields.h"
#include "services/publisher/marlune_core.h"

namespace ys {

void CurrencyAmount::fields(Fields& f) {
    f("health", health)("coin", coin)("booster", booster);
}

void OfferMetaData::Tally::fields(Fields& f) {
    f("iapCount", iapCount)("iapLtv", iapLtv)("currencyTransactionAmount", currencyTransactionAmount);
    f("bossLevelsStarted", bossLevelsStarted)("bossLevelsCompleted", bossLevelsCompleted);
    f("challengeLevelsStarted", challengeLevelsStarted)("challengeLevelsCompleted", challengeLevelsCompleted);
    f("levelStarts", levelStarts)("levelCompletes", levelCompletes)("interstitials", interstitials);
    f("rewardedVideos", rewardedVideos)("offersSeen", offersSeen)("playTime", playTime)("adValue", adValue);
}

void OfferMetaData::fields(Fields& f) {
    f("triggerPoint", triggerPoint)("currencyAmount", currencyAmount)("inventoryItems", inventoryItems);
    f("purchasedProducts", purchasedProducts)("subscriptionType", subscriptionType);
    f("currentLevel", currentLevel)("currentLevelId", currentLevelId);
    f("lastLevel", lastLevel)("lastLevelId", lastLevelId)("lastLevelState", lastLevelState);
    f("sessionCount", sessionCount)("recentFailures", recentFailures)("total", total)("session", session);
}

OfferMetaData OfferMetaData::Builder::Build() const {
    OfferMetaData snapshot = _data;
    MarluneCore::addCounters(snapshot);
    return snapshot;
}

} // namespace ys
