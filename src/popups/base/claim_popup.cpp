/*
 * Presents one item at a time: showPopup fills the panel and stores a callback, and a tap on the
 * button hides the panel and runs that callback once. A second showPopup before the tap replaces
 * the first callback.
 */
#include "popups/base/claim_popup.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "framework/audio/audio_player.h"

namespace ys {

REGISTER(ClaimPopup);

void ClaimPopup::fields(Fields& f) {
    f("_container", _container)("_iconImage", _iconImage)("_claimButton", _claimButton);
    f("_permanentLabel", _permanentLabel);
}

void ClaimPopup::onAwake() {
    _image = getComponent<Image>();
    showStatus(false);
}

void ClaimPopup::onEnable() {
    _claimButton->onClick.add(this, &ClaimPopup::onClaimButtonClick);
}

void ClaimPopup::onDisable() {
    _claimButton->onClick.removeAll(this);
}

void ClaimPopup::showStatus(bool shown) {
    // Only the container and the background are switched, so this object stays active and keeps
    // its click listener.
    _container->setActive(shown);
    _image->setEnabled(shown);
}

void ClaimPopup::showPopup(Sprite icon, Action onClaimed, bool showPermanentText) {
    _onClaimed = std::move(onClaimed);
    _iconImage->setSprite(icon);
    _permanentLabel->setActive(showPermanentText);
    showStatus(true);
}

void ClaimPopup::onClaimButtonClick() {
    showStatus(false); // first, as the callback may present the next item
    AudioPlayer::PlaySFX(AudioFX::ButtonUpgraded);
    // Emptied before the call, so that a callback stored by a nested showPopup is kept.
    if (const Action onClaimed = std::exchange(_onClaimed, {})) onClaimed();
}

} // namespace ys
