#pragma once

#include <string>
#include <vector>

namespace ys {

class Fields;

struct CurrencyAmount {
    int health = 0, coin = 0, booster = 0;

    void fields(Fields& f);
};

/// The snapshot of a player that the offer service judges: what the game knows, and the client's own counters.
struct OfferMetaData {
    class Builder;

    /// Kept for the whole install and for the session.
    struct Tally {
        int iapCount = 0;
        float iapLtv = 0;
        float currencyTransactionAmount = 0;
        int bossLevelsStarted = 0, bossLevelsCompleted = 0, challengeLevelsStarted = 0, challengeLevelsCompleted = 0;
        int levelStarts = 0, levelCompletes = 0, interstitials = 0, rewardedVideos = 0, offersSeen = 0;
        int playTime = 0; // seconds
        float adValue = 0;

        void fields(Fields& f);
    };

    void fields(Fields& f);

    std::string triggerPoint;
    ys::CurrencyAmount currencyAmount;
    std::vector<std::string> inventoryItems, purchasedProducts;
    std::string subscriptionType;
    int currentLevel = 0, lastLevel = 0;
    std::string currentLevelId, lastLevelId, lastLevelState;
    int sessionCount = 0;
    int recentFailures = 0;
    Tally total, session;
};

class OfferMetaData::Builder {
public:
    explicit Builder(std::string triggerPoint) { _data.triggerPoint = std::move(triggerPoint); }

    Builder& TotalIAPCount(int count) { return set(_data.total.iapCount, count); }
    Builder& TotalIAPLTV(float value) { return set(_data.total.iapLtv, value); }
    Builder& SessionIAPCount(int count) { return set(_data.session.iapCount, count); }
    Builder& SessionIAPLTV(float value) { return set(_data.session.iapLtv, value); }
    Builder& CurrencyAmount(ys::CurrencyAmount amount) { return set(_data.currencyAmount, amount); }
    Builder& AddInventoryItems(const std::vector<std::string>& items) { return set(_data.inventoryItems, items); }
    Builder& AddPurchasedProduct(const std::vector<std::string>& ids) { return set(_data.purchasedProducts, ids); }
    OfferMetaData Build() const;

private:
    template <class T>
    Builder& set(T& field, const T& value) {
        field = value;
        return *this;
    }

    OfferMetaData _data;
};

} // namespace ys
