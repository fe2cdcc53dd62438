#pragma once

#include "services/publisher/offer_data.h"

#include <vector>

namespace ys {

struct OfferMetaData;

/// What answers for the offer service when there is no host. Offers interrupt, so they are few and far between.
struct OfferRules {
    struct Rule {
        std::string trigger;
        std::vector<std::string> offers; // given in turn
        int firstLevel = 0;
        int levelInterval = 0; // between two offers at this trigger

        void fields(Fields& f);
    };

    void fields(Fields& f);
    /// An offer that it grants counts as shown.
    OfferData judge(const OfferMetaData& player) const;

    std::string segment;
    int levelsBetweenOffers = 0; // whatever their triggers
    int offersPerSession = 0;
    std::vector<Rule> rules;
};

} // namespace ys
