#pragma once

#include "framework/singletons/singleton.h"

namespace ys {

class InventorySO;
class OfferMetaDataSO;
struct OfferData;
struct OfferMetaData;
struct OfferPopupJsonData;

/// Asks the publisher for offers, with a snapshot of the player.
class OfferMetaDataHolder : public BaseSingleton<OfferMetaDataHolder> {
public:
    /// Both are null when there is no offer, and last only for the call.
    using Answer = std::function<void(const OfferData*, const OfferPopupJsonData*)>;

    // These last for the launch.
    static inline bool isSessionStarted = false;
    static inline bool isRWTapped = false;               // that offer is still due
    static inline bool isGloveProgressCompleted = false; // likewise

    void fields(Fields& f) override;

    void askIAPPopup(const std::string& triggerPoint, Answer callback) const;
    ys::OfferMetaData OfferMetaData(const std::string& triggerPoint) const;

    // These hold back the start of the run until their offer is dealt with.
    static Routine CheckRWTappedPopups();
    static Routine CheckGloveOfferPopups();

private:
    Handle<InventorySO> _inventorySo;
    Handle<OfferMetaDataSO> _offerMetaData;
    int _sessionIAPCount = 0;
    float _sessionIAPLTV = 0;
};

} // namespace ys
