#pragma once

#include "services/publisher/offer_data.h"

#include <functional>
#include <optional>
#include <vector>

namespace ys {

// Placeholder: the snapshot keeps nothing, nothing is reported, and there is never an offer.
struct CurrencyAmount {
    int health = 0, coin = 0, booster = 0;
};

struct OfferMetaData {
    struct Builder {
        explicit Builder(const std::string&) {}
        Builder& CurrencyAmount(ys::CurrencyAmount) { return *this; }
        Builder& AddInventoryItems(const std::vector<std::string>&) { return *this; }
        Builder& SessionIAPCount(int) { return *this; }
        Builder& TotalIAPCount(int) { return *this; }
        Builder& SessionIAPLTV(float) { return *this; }
        Builder& TotalIAPLTV(float) { return *this; }
        Builder& AddPurchasedProduct(const std::vector<std::string>&) { return *this; }
        OfferMetaData Build() const { return {}; }
    };
};

class Marlune {
public:
    static void Transaction(std::string_view, int /*level*/, std::int64_t /*amount*/, std::int64_t /*finalAmount*/,
                            std::string_view) {}
    static void IsOfferEligibleToShow(const OfferMetaData&, std::function<void(std::optional<OfferData>)> callback) {
        callback(std::nullopt);
    }
};

} // namespace ys
