/*
 * Shows the balance at once when enabled and counts to later ones. Both ways end in show, which
 * keeps the exact number beside the abbreviated text.
 */
#include "engine/content/fields.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"
#include "framework/events/events.h"
#include "framework/util/app_utility.h"
#include "progress/settlement/meta_so.h"

namespace ys {

/// The player's meta currency, counting to each new balance.
class UIMetaCurrencyBox : public Behaviour {
public:
    void fields(Fields& f) override { f("_metaSo", _metaSo)("_textObject", _textObject); }

private:
    void onEnable() override {
        // A count left over from before would overwrite the balance shown next.
        _tween.kill();
        show(_metaSo->currentMetaCurrency);
        addListener(Events::ON_META_CURRENCY_CHANGED, &UIMetaCurrencyBox::countTo);
    }
    void onDisable() override { removeAllListeners(); }

    void countTo(int balance) {
        _tween.kill();
        // Starts from the number on screen: if a count from 100 to 200 is interrupted at 130, the
        // next one goes on from 130.
        _tween = tweenValue(this, float(_value), float(balance), 0.33f, [this](float value) {
                     show(roundToInt(value));
                 }).ease(Ease::InCubic);
    }

    void show(int value) {
        _value = value;
        _textObject->setText(AppUtility::AbbreviateNumber(float(value)));
    }

    Handle<MetaSO> _metaSo;
    Handle<Text> _textObject;
    Tween _tween;
    int _value = 0;
};

REGISTER(UIMetaCurrencyBox);

} // namespace ys
