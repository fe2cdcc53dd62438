/*
 * Looks up the mediation identifiers in the settings and lists the fields of the two ad records by
 * name. The identifiers are not cached here, so each call asks the settings again.
 */
#include "services/ads/ad_tracking.h"

#include "engine/content/fields.h"
#include "platform/settings.h"

namespace ys {

std::string PandroMediationIds::sdkKey() {
    return Settings::getString("adSdkKey");
}

std::string PandroMediationIds::bannerAdUnit() {
    return Settings::getString("adUnit.banner");
}

std::string PandroMediationIds::interstitialAdUnit() {
    return Settings::getString("adUnit.interstitial");
}

std::string PandroMediationIds::rewardedAdUnit() {
    return Settings::getString("adUnit.rewarded");
}

void PandroInterstitialAd::fields(Fields& f) {
    f("source", source)("state", state)("networkName", networkName)("loadFailures", loadFailures);
}

// Lists two fields more than the interstitial record: the category and the item.
void PandroRewardedAd::fields(Fields& f) {
    f("category", category)("source", source)("item", item)("state", state)("networkName", networkName);
    f("loadFailures", loadFailures);
}

} // namespace ys
