/*
 * Asks Marlune whether an offer may be shown at a trigger point, and hands the answer on only when
 * it is an offer the game has popup texts for. The question carries a snapshot of the player's
 * money and purchases, built afresh each time. The two Check routines go the long way round: they
 * hold the start of the run, let ShopManager's routine call back into askIAPPopup, and wait for it
 * to end.
 */
#include "progress/shop/offer_meta_data_holder.h"

#include "engine/content/fields.h"
#include "platform/log.h"
#include "progress/records/inventory_so.h"
#include "progress/records/offer_meta_data_so.h"
#include "progress/shop/shop_manager.h"
#include "run/flow/game_manager.h"
#include "services/publisher/marlune.h"

namespace ys {

REGISTER(OfferMetaDataHolder);

namespace {

void logAsk(std::string_view line) {
    Log::info("[OfferMetaDataHolder::askIAPPopup] {}", line);
}

/// Null, with the reason in the log, for an answer that shows nothing.
const OfferPopupJsonData* textsOf(const std::optional<OfferData>& offer) {
    const auto refuse = [](std::string_view reason) {
        logAsk(reason);
        return nullptr;
    };
    // This test must come first, since the ones below dereference the offer.
    if (!offer) return refuse("Returning Offer popup data is null");
    if (!offer->Show) return refuse("Returning Offer popup show is false");
    if (offer->OfferType != "iap") return refuse("Returning Offer popup type is not iap");
    const auto shop = ShopManager::instance();
    const auto* texts = shop ? shop->GetPopupJsonDataByOfferId(offer->OfferName) : nullptr;
    return texts ? texts : refuse("Returning offerMetaData is null");
}

// The coroutine keeps only a reference to isDue, so the flag must outlive it; both callers pass
// static members. The trigger point is taken by value so that the coroutine owns its copy.
Routine runDueOffer(bool& isDue, std::string triggerPoint) {
    // Cleared before the wait, so the offer is used up even if no popup opens.
    isDue = false;
    const auto game = GameManager::instance();
    // Remembers whether the start was free. If something else already held it, it stays held
    // afterwards.
    const bool wasAvailable = game && std::exchange(game->isAvailableToStart, false);
    co_await ShopManager::RunLogicPopupOfferMetaDataRoutine(triggerPoint);
    // Before a level's opening popups the start stays held: they release it when they are through.
    if (game && wasAvailable) game->isAvailableToStart = true;
}

} // namespace

void OfferMetaDataHolder::fields(Fields& f) {
    f("_inventorySo", _inventorySo)("_offerMetaData", _offerMetaData);
}

void OfferMetaDataHolder::askIAPPopup(const std::string& triggerPoint, Answer callback) const {
    logAsk("Offer TriggerPoint: " + triggerPoint + " asked.");
    Marlune::IsOfferEligibleToShow(OfferMetaData(triggerPoint),
                                   [triggerPoint, callback](std::optional<OfferData> offer) {
                                       const auto* texts = textsOf(offer);
                                       if (!texts) return callback(nullptr, nullptr);
                                       // This changes the callback's own copy, which is also what
                                       // the receiver's pointer refers to, so the receiver must
                                       // copy whatever it wants to keep.
                                       offer->TriggerPoint = triggerPoint;
                                       callback(&*offer, texts);
                                       logAsk("Returning Offer data: " + offer->OfferName);
                                   });
}

OfferMetaData OfferMetaDataHolder::OfferMetaData(const std::string& triggerPoint) const {
    // The type needs its namespace here because the method of the same name hides it.
    return ys::OfferMetaData::Builder(triggerPoint)
        .CurrencyAmount({.coin = toInt(_inventorySo->Money())})
        .AddInventoryItems({})
        .SessionIAPCount(_sessionIAPCount)
        .TotalIAPCount(_offerMetaData->totalIAPCount)
        .SessionIAPLTV(_sessionIAPLTV)
        .TotalIAPLTV(_offerMetaData->totalIAPLTV)
        .AddPurchasedProduct(_inventorySo->purchasedOfferIds)
        .Build();
}

// The flag is not tested here, so the caller decides whether the offer is due.
Routine OfferMetaDataHolder::CheckRWTappedPopups() {
    return runDueOffer(isRWTapped, OfferTriggerPoint::RWTapped);
}

Routine OfferMetaDataHolder::CheckGloveOfferPopups() {
    return runDueOffer(isGloveProgressCompleted, OfferTriggerPoint::GloveClaimed);
}

} // namespace ys
