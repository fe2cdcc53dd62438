#pragma once

#include "engine/tween/tween.h"
#include "popups/base/base_popup.h"
#include "popups/upgrades/attribute_info.h"
#include "progress/shop/shop_data.h"

namespace ys {

class Button;
class UIShopOfferContent;

/// Presents one of the shop's offers on request, and closes with its cancel button. Each RequestPopup gives none, and
/// runs no callback, in a scene without that popup.
class BaseOfferPopup : public BasePopup {
public:
    void fields(Fields& f) override;
    using BasePopup::show;
    void show(Action onComplete, Action onSkipped) override;

protected:
    virtual void UpdateData() = 0;

    OfferPopupJsonData _offerPopupJsonData;
    std::optional<OfferData> _offerData; // the publisher's record, who is told when it closes

private:
    void onAwake() override;
    void onCancel();

    Handle<Button> _cancelButton;
    Handle<SceneObject> _panel; // springs in
    Tween _showTweener;
};

/// A glove some levels ahead.
class NewGloveOfferPopup : public BaseOfferPopup {
public:
    static Handle<NewGloveOfferPopup> RequestPopup(const OfferData& offerData, const OfferPopupJsonData& texts,
                                                   Action onCompleted, Action onSkipped);
    void fields(Fields& f) override;

private:
    void UpdateData() override;

    Handle<Text> _titleText, _subTitleText;
    Handle<Image> _itemImage;
    std::vector<UnlockItemPopupAttributeInfo> _attributeInfoList;
};

/// The general offer box.
class NewOfferPopup : public BaseOfferPopup {
public:
    static Handle<NewOfferPopup> RequestPopup(const OfferData& offerData, const OfferPopupJsonData& texts,
                                              Action onCompleted, Action onSkipped);
    void fields(Fields& f) override;

private:
    void UpdateData() override;

    Handle<Text> _debugText;
};

/// The battle pass.
class PassOfferPopup : public BaseOfferPopup {
public:
    static Handle<PassOfferPopup> RequestPopup(const OfferPopupJsonData& texts, Action onCompleted, Action onSkipped);
    void fields(Fields& f) override;

private:
    void UpdateData() override;

    Handle<Text> _popupTitleTextObject, _popupSubtitleTextObject, _descriptionTextObject;
};

/// A shop product. Without one it stays hidden.
class ShopOfferPopup : public BaseOfferPopup {
public:
    static Handle<ShopOfferPopup> RequestPopup(const ShopBaseProductJsonData* product, Action onCompleted,
                                               Action onSkipped);
    using BasePopup::show;
    void show(Action onComplete, Action onSkipped) override;

private:
    void UpdateData() override;

    std::optional<ShopBaseProductJsonData> _shopJsonData;
};

} // namespace ys
