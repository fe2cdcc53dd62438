/*
 * Rebuilds two columns from the saved attacks whenever the popup is shown, with loot in one and
 * broken shields or failed attacks in the other. Showing an attack also uses up its new mark,
 * which is saved once after the whole pass. The popup's canvas is raised while it is open and gets
 * its earlier order back on hiding.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/template.h"
#include "framework/save/encrypted_database.h"
#include "meta/attacks/ui_received_attack_list_item.h"
#include "meta/flow/ui_panel.h"
#include "ui/widgets/ui_formatable_text.h"

namespace ys {

/// A column of attacks below a heading. It is hidden while it has none.
class UIReceivedAttackList : public Component {
public:
    void fields(Fields& f) override { f("_itemPrefab", _itemPrefab); }

    Handle<UIReceivedAttackListItem> Create() {
        object().setActive(true);
        return _createdItems.emplace_back(instantiate(_itemPrefab, &object()));
    }

    void Clear() {
        // The member list is emptied before the rows are destroyed, so it holds no handles to dead
        // rows while that happens.
        for (const auto& item : std::exchange(_createdItems, {})) item->object().destroyImmediately();
        object().setActive(false);
    }

private:
    Template<UIReceivedAttackListItem> _itemPrefab;
    std::vector<Handle<UIReceivedAttackListItem>> _createdItems;
};

/// Lists the attacks on the settlement, newest first: those that looted it, and those that were fended off.
class UIReceivedAttackListPopup : public UIPanel {
public:
    void fields(Fields& f) override {
        UIPanel::fields(f);
        f("_metaSo", _metaSo)("_bulletStats", _bulletStats)("_receivedAttackList", _receivedAttackList);
        f("_defendedAttackList", _defendedAttackList)("_closeButton", _closeButton);
    }

private:
    static constexpr int raisedSortingOrder = 999;

    void onAwake() override {
        _canvas = getComponentInParent<Canvas>();
        // Read once, before the first raise, so the stored value cannot be the raised order
        // itself.
        _tempSort = _canvas->sortingOrder();
        _closeButton->onClick.add(this, [this] { FadeOut(); });
        object().setActive(false);
    }

    void OnShow() override {
        _canvas->setSortingOrder(raisedSortingOrder);
        _bulletStats->SetTextValues(_metaSo->magazineSaveDatas.size(), bulletsForStrike);
        _receivedAttackList->Clear();
        _defendedAttackList->Clear();

        // Sorting a copy leaves the saved order alone, but the entries still point to the saved
        // records. Attacks with equal times keep their saved order.
        auto attacks = _metaSo->receivedAttackSaveDatas;
        std::ranges::stable_sort(attacks, std::greater(), &ReceivedAttackSaveData::time);
        bool wasAnyNew = false;
        for (const auto& attack : attacks) {
            const auto list = attack->attackType == MetaAttackType::Success ? _receivedAttackList : _defendedAttackList;
            // Initialize has to run before the mark is cleared on the next line, since it reads
            // isNew to show the badge.
            list->Create()->Initialize(attack);
            wasAnyNew |= std::exchange(attack->isNew, false);
        }
        if (wasAnyNew) EncryptedDatabase::SaveGame();
    }

    void OnHide() override { _canvas->setSortingOrder(_tempSort); }

    Handle<MetaSO> _metaSo;
    Handle<UIFormatableText> _bulletStats;
    Handle<UIReceivedAttackList> _receivedAttackList, _defendedAttackList;
    Handle<Button> _closeButton;
    Handle<Canvas> _canvas;
    int _tempSort = 0; // the canvas's order while the list is closed
};

REGISTER(UIReceivedAttackList);
REGISTER(UIReceivedAttackListPopup);

} // namespace ys
