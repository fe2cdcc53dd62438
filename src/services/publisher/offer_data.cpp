#include "services/publisher/offer_data.h"

#include "engine/content/fields.h"

namespace ys {

void OfferData::fields(Fields& f) {
    f("Show", Show)("PopUpType", PopUpType)("OfferType", OfferType)("OfferName", OfferName)("Segment", Segment);
    f("TriggerPoint", TriggerPoint);
}

} // namespace ys
