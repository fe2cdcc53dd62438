/*
 * Fills one card for the present magazine and one for the next, and raises the magazine level when
 * the offer is granted. updateData() takes both magazines from a single inventory call, so the
 * cards and the sentence with the hole counts speak of the same pair. Both must exist, as they are
 * read without a test.
 */
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "popups/base/rewarded_offer_popup.h"
#include "progress/definitions/magazine_so.h"
#include "progress/inventory/inventory_manager.h"

namespace ys {

/// The card of one magazine.
class ClipElementUI : public Component {
public:
    void fields(Fields& f) override {
        f("_crossStrip", _crossStrip)("_clipImage", _clipImage)("_levelText", _levelText);
    }

    void initialize(int level, const Sprite& clip, const Sprite& crossStrip) {
        _levelText->setText(formatText("Level {0}", level));
        _clipImage->setSprite(clip);
        _crossStrip->setSprite(crossStrip);
    }

private:
    Handle<Image> _crossStrip;
    Handle<Image> _clipImage;
    Handle<Text> _levelText;
};

/// Offers the next magazine, shown beside the present one.
class BiggerClipPopup : public RewardedOfferPopup {
public:
    BiggerClipPopup() { _dismissDelay = 1; }

    void fields(Fields& f) override {
        RewardedOfferPopup::fields(f);
        f("_currentClipElement", _currentClipElement)("_targetClipElement", _targetClipElement)("_detailedText",
                                                                                                _detailedText);
    }

private:
    void updateData() override {
        const auto [current, next] = InventoryManager::getMagazinePopupData();
        // Ids count from 0 and the label from 1, so the magazine with id 0 is shown as level 1.
        _currentClipElement->initialize(current->id + 1, current->image, current->band);
        _targetClipElement->initialize(next->id + 1, next->image, next->band);
        // The authored text may write a line break as two characters, a backslash and an n. They
        // become a real break before the two counts are filled in, the present one first.
        _detailedText->setText(
            formatText(replaceAll(_detailedText->text(), "\\n", "\n"), current->holeCount, next->holeCount));
    }

    void grant(BasePopupCloseReason reason) override {
        announceItemReceived();
        takeTicket(reason);
        InventoryManager::upgradeMagazineLevel();
        hide(reason);
    }

    Handle<ClipElementUI> _currentClipElement;
    Handle<ClipElementUI> _targetClipElement;
    Handle<Text> _detailedText; // authored as a format of the two hole counts
};

// Both classes are defined in this file and have no header, so they are registered here, below
// their definitions.
REGISTER(ClipElementUI);
REGISTER(BiggerClipPopup);

} // namespace ys
