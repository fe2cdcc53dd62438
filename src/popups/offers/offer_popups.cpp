/*
 * Opens the shop's offer popups and fills them with the offer at hand. A static RequestPopup
 * fetches the popup from PopupManager, stores the data in it and calls show, which starts the
 * spring-in and then calls the subclass's UpdateData to put the data on screen. The data must
 * therefore be stored before show. Cancelling hides the popup and reports to the publisher if an
 * offer record was stored, which the glove and general offers do and the pass and shop offers do
 * not.
 */
#include "popups/offers/offer_popups.h"

#include "devtools/admin_panel.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/remote/remote_service.h"
#include "platform/log.h"
#include "popups/base/popup_manager.h"
#include "services/publisher/marlune.h"
#include "ui/shop/shop_boxes.h"

namespace ys {

REGISTER(NewGloveOfferPopup);
REGISTER(NewOfferPopup);
REGISTER(PassOfferPopup);
REGISTER(ShopOfferPopup);

void BaseOfferPopup::fields(Fields& f) {
    BasePopup::fields(f);
    f("_cancelButton", _cancelButton)("_panel", _panel);
}

void BaseOfferPopup::onAwake() {
    BasePopup::onAwake();
    _cancelButton->onClick.add(this, &BaseOfferPopup::onCancel);
}

void BaseOfferPopup::show(Action onComplete, Action onSkipped) {
    BasePopup::show(std::move(onComplete), std::move(onSkipped));
    // A popup shown again during its spring-in would otherwise have two tweens driving the same
    // scale.
    _showTweener.kill();
    _showTweener = tweenScale(*_panel, 1, 0.15f).from(Vec3(0)).ease(Ease::OutBack);
    // Virtual: each subclass reads the data that its RequestPopup stored just before.
    UpdateData();
}

void BaseOfferPopup::onCancel() {
    const auto offer = _offerData; // the callback may bring the next one
    hide(BasePopupCloseReason::SKIPPED);
    // Without a record there is nothing to report, as with the pass and shop offers.
    if (offer)
        Marlune::OfferClosedEvent(offer->Segment, offer->OfferType, 0, 1, "", "", offer->OfferName,
                                  offer->TriggerPoint);
}

Handle<NewGloveOfferPopup> NewGloveOfferPopup::RequestPopup(const OfferData& offerData, const OfferPopupJsonData& texts,
                                                            Action onCompleted, Action onSkipped) {
    const auto popup = PopupManager::GetPopup<NewGloveOfferPopup>(PopupType::NewGloveOffer);
    // Returns before the callbacks are moved on or any data is stored, so neither callback will
    // run.
    if (!popup) return {};
    popup->_offerData = offerData;
    popup->_offerPopupJsonData = texts;
    popup->show(std::move(onCompleted), std::move(onSkipped));
    return popup;
}

void NewGloveOfferPopup::fields(Fields& f) {
    BaseOfferPopup::fields(f);
    f("_titleText", _titleText)("_subTitleText", _subTitleText)("_itemImage", _itemImage);
    f("_attributeInfoList", _attributeInfoList);
}

void NewGloveOfferPopup::UpdateData() {
    _titleText->setText(_offerPopupJsonData.title);
    _subTitleText->setText(_offerPopupJsonData.subtitle);
    // Title and subtitle come from the offer, but the picture and attributes do not: presentGlove
    // gets just the remote multiplier, with 1 as the fallback, and the two places to fill.
    presentGlove(RemoteService::getInt(RemoteKeys::glove_offer_popup_level_multiplier_integer, 1), _itemImage,
                 _attributeInfoList);
}

Handle<NewOfferPopup> NewOfferPopup::RequestPopup(const OfferData& offerData, const OfferPopupJsonData& texts,
                                                  Action onCompleted, Action onSkipped) {
    const auto popup = PopupManager::GetPopup<NewOfferPopup>(PopupType::NewOfferSystem);
    if (!popup) return {};
    popup->_offerData = offerData;
    popup->_offerPopupJsonData = texts;
    popup->show(std::move(onCompleted), std::move(onSkipped));
    return popup;
}

void NewOfferPopup::fields(Fields& f) {
    BaseOfferPopup::fields(f);
    f("_debugText", _debugText);
}

void NewOfferPopup::UpdateData() {
    Log::info("[NewOfferPopup::UpdateData]");
    const auto content = getComponent<UIShopOfferContent>();
    // Clears the items of an earlier showing before this offer's texts go in.
    content->DestroyItems();
    content->setTitle(_offerPopupJsonData.title);
    content->setSubtitle(_offerPopupJsonData.subtitle);
    content->setDescription(_offerPopupJsonData.description);
    content->ToggleBackground(true);

    // Set at each showing, as the switch may have changed since the last. With the admin panel off
    // the label is hidden and its text is not built.
    _debugText->object().setActive(AdminPanel::switches().isActive);
    if (!AdminPanel::switches().isActive || !_offerData) return;
    _debugText->setText("<color=#c0c0c0>Segment:</color> " + _offerData->Segment +
                        "\n<color=#c0c0c0>Offer Type:</color> " + _offerData->OfferType +
                        "\n<color=#c0c0c0>TriggerPoint:</color> " + _offerData->TriggerPoint);
}

Handle<PassOfferPopup> PassOfferPopup::RequestPopup(const OfferPopupJsonData& texts, Action onCompleted,
                                                    Action onSkipped) {
    const auto popup = PopupManager::GetPopup<PassOfferPopup>(PopupType::PassOffer);
    if (!popup) return {};
    popup->_offerPopupJsonData = texts;
    popup->show(std::move(onCompleted), std::move(onSkipped));
    return popup;
}

void PassOfferPopup::fields(Fields& f) {
    BaseOfferPopup::fields(f);
    f("_popupTitleTextObject", _popupTitleTextObject)("_popupSubtitleTextObject", _popupSubtitleTextObject);
    f("_descriptionTextObject", _descriptionTextObject);
}

void PassOfferPopup::UpdateData() {
    Log::info("[PassOfferPopup::UpdateData]");
    _popupTitleTextObject->setText(_offerPopupJsonData.title);
    _popupSubtitleTextObject->setText(_offerPopupJsonData.subtitle);
    _descriptionTextObject->setText(_offerPopupJsonData.description);
}

Handle<ShopOfferPopup> ShopOfferPopup::RequestPopup(const ShopBaseProductJsonData* product, Action onCompleted,
                                                    Action onSkipped) {
    const auto popup = PopupManager::GetPopup<ShopOfferPopup>(PopupType::ShopOffer);
    if (!popup) return {};
    // Takes a copy, so the caller's product need not outlive the call. A null product also clears
    // the one from an earlier request: after product A and then null, show finds nothing and A
    // does not reappear.
    popup->_shopJsonData = product ? std::optional(*product) : std::nullopt;
    popup->show(std::move(onCompleted), std::move(onSkipped));
    return popup;
}

void ShopOfferPopup::show(Action onComplete, Action onSkipped) {
    // Without a product both callbacks are dropped unrun. RequestPopup still returns the popup's
    // handle then, so a filled handle does not prove that it opened.
    if (_shopJsonData)
        BaseOfferPopup::show(std::move(onComplete), std::move(onSkipped));
    else
        Log::info("[ShopOfferPopup::show] Json data is null!");
}

void ShopOfferPopup::UpdateData() {
    Log::info("[ShopOfferPopup::UpdateData]");
}

} // namespace ys
