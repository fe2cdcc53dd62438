#include "services/publisher/offer_rules.h"

#include "engine/content/fields.h"
#include "platform/preferences.h"
#include "services/publisher/offer_meta_data.h"

#include <algorithm>

namespace ys {

namespace {

/// Whether `interval` levels have passed since the one stored under `key`. Progress that was reset counts as passed.
bool hasRested(const std::string& key, int level, int interval) {
    const int last = Preferences::getInt(key, -1);
    return last < 0 || level < last || level - last >= interval;
}

} // namespace

void OfferRules::Rule::fields(Fields& f) {
    f("trigger", trigger)("offers", offers)("firstLevel", firstLevel)("levelInterval", levelInterval);
}

void OfferRules::fields(Fields& f) {
    f("segment", segment)("levelsBetweenOffers", levelsBetweenOffers)("offersPerSession", offersPerSession)("rules",
                                                                                                            rules);
}

OfferData OfferRules::judge(const OfferMetaData& player) const {
    const auto rule = std::ranges::find(rules, player.triggerPoint, &Rule::trigger);
    if (rule == rules.end() || player.currentLevel < rule->firstLevel || player.session.offersSeen >= offersPerSession)
        return {};

    const std::string anyKey = "marlune_offer_level", ownKey = anyKey + "_" + rule->trigger;
    if (!hasRested(anyKey, player.currentLevel, levelsBetweenOffers) ||
        !hasRested(ownKey, player.currentLevel, rule->levelInterval))
        return {};

    auto offers = rule->offers;
    std::erase_if(offers, [&](const auto& offer) { return std::ranges::count(player.purchasedProducts, offer) > 0; });
    if (offers.empty()) return {};

    const std::string turnKey = "marlune_offer_turn_" + rule->trigger;
    const int turn = Preferences::getInt(turnKey);
    Preferences::setInt(turnKey, turn + 1);
    Preferences::setInt(anyKey, player.currentLevel);
    Preferences::setInt(ownKey, player.currentLevel);
    return {.Show = true,
            .PopUpType = 0,
            .OfferType = "iap",
            .OfferName = offers[std::size_t(turn) % offers.size()],
            .Segment = segment,
            .TriggerPoint = rule->trigger};
}

} // namespace ys
