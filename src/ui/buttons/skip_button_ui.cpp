/*
 * Hides a button by turning off its clicks, picture and text while its object stays active, shows
 * it again after a delay, and passes its clicks to a delegate.
 */
#include "ui/buttons/skip_button_ui.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/text/text.h"

namespace ys {

REGISTER(SkipButtonUI);

void SkipButtonUI::fields(Fields& f) {
    f("_text", _text)("_showDelay", _showDelay);
}

void SkipButtonUI::onLoaded() {
    _button = getComponent<Button>();
    _image = getComponent<Image>();
    // Remembered so that showing the button does not turn on a picture that was loaded disabled.
    _isImageInitiallyEnabled = _image && _image->enabled();
}

void SkipButtonUI::onEnable() {
    _button->onClick.add(this, [this] {
        if (_delegate) _delegate->onSkipButtonClick(*this);
    });
}

void SkipButtonUI::onDisable() {
    if (_button) _button->onClick.removeAll(this);
}

void SkipButtonUI::showWithDelay(Action onShown) {
    deactivate();
    // A second request restarts the full wait and drops the first callback.
    _delayTween.kill();
    _delayTween = delayedCall(this, _showDelay, [this, onShown = std::move(onShown)] {
        activate();
        if (onShown) onShown();
    });
}

void SkipButtonUI::setShown(bool shown) {
    _button->setInteractable(shown);
    if (_image) _image->setEnabled(shown && _isImageInitiallyEnabled);
    _text->setEnabled(shown);
}

} // namespace ys
