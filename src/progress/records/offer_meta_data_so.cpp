/*
 * Names the two purchase totals for the save and sets both back to 0.
 */
#include "progress/records/offer_meta_data_so.h"

#include "engine/content/fields.h"

namespace ys {

REGISTER(OfferMetaDataSO);

void OfferMetaDataSO::fields(Fields& f) {
    f("totalIAPCount", totalIAPCount)("totalIAPLTV", totalIAPLTV);
}

void OfferMetaDataSO::reset() {
    totalIAPCount = 0;
    totalIAPLTV = 0;
}

} // namespace ys
