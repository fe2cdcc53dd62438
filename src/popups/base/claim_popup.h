#pragma once

#include "engine/canvas/sprite.h"
#include "framework/events/behaviour.h"

namespace ys {

class Button;
class Image;

/// The modal panel that presents a won item and waits for a tap. A scene has one, over all its popups.
class ClaimPopup : public Behaviour {
public:
    void fields(Fields& f) override;

    void showStatus(bool shown);
    void showPopup(Sprite icon, Action onClaimed, bool showPermanentText);

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;
    void onClaimButtonClick();

    Handle<SceneObject> _container;
    Handle<Image> _iconImage;
    Handle<Button> _claimButton;
    Handle<SceneObject> _permanentLabel;
    Handle<Image> _image; // the background
    Action _onClaimed;
};

} // namespace ys
