#include "ui/shop/ui_shop_offer_content.h"

namespace ys {

REGISTER(UIShopOfferContent);

} // namespace ys
