#pragma once

#include <string>

namespace ys {

class Fields;

/// The publisher's answer to a request for an offer.
struct OfferData {
    bool Show = false;
    int PopUpType = 0;
    std::string OfferType;
    std::string OfferName;
    std::string Segment;
    std::string TriggerPoint;

    void fields(Fields& f);
};

} // namespace ys
