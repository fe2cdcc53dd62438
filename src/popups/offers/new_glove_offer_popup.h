/*
 * Answers each request for this popup with an empty handle, ignoring the offer, the texts and both
 * callbacks.
 */
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "progress/shop/shop_data.h"

namespace ys {

// Placeholder: never opens.
class NewGloveOfferPopup : public Component {
public:
    static Handle<NewGloveOfferPopup> RequestPopup(const OfferData&, const OfferPopupJsonData&, Action, Action) {
        return {};
    }
};

} // namespace ys
