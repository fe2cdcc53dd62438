/*
 * Shows the balance quietly at the start, then pops in with it at each currency event.
 */
#include "meta/widgets/ui_meta_box.h"

#include "engine/content/fields.h"
#include "engine/text/text.h"
#include "framework/events/events.h"
#include "progress/settlement/meta_so.h"

namespace ys {

REGISTER(UIMetaBox);

void UIMetaBox::fields(Fields& f) {
    UIPopInBox::fields(f);
    f("_metaSo", _metaSo)("_textObject", _label);
}

void UIMetaBox::onStart() {
    UIPopInBox::onStart();
    showAtOnce(float(_metaSo->currentMetaCurrency));
}

void UIMetaBox::onEnable() {
    // The balance is read from _metaSo when the event comes, not taken from the event.
    addListener(Events::ON_META_CURRENCY_CHANGED, [this] { popIn(float(_metaSo->currentMetaCurrency)); });
}

} // namespace ys
