/*
 * Wires the close button and the opening pop on awake, then leaves the loading object up until
 * fill supplies the texts and swaps it for the content.
 */
#include "services/publisher/privacy_view.h"

#include "engine/canvas/button.h"
#include "engine/content/fields.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"

namespace ys {

REGISTER(PrivacyView);

void PrivacyView::fields(Fields& f) {
    f("_loading", _loading)("_content", _content)("_panel", _panel)("_text", _text)("_userId", _userId);
    f("_closeButton", _closeButton)("_offlineText", _offlineText)("_onlineText", _onlineText);
}

void PrivacyView::onAwake() {
    _closeButton->onClick.add(this, [this] { object().destroy(); });
    // Unscaled time lets the pop play even while the game's time stands still.
    tweenScale(*_panel, 1, 0.2f).from(Vec3(0.7f)).ease(Ease::OutBack).unscaled();
}

void PrivacyView::fill(const std::string& text, bool isOnline, const std::string& userId) {
    _text->setText(!text.empty() ? text : isOnline ? _onlineText : _offlineText);
    _userId->setText(userId);
    _loading->setActive(false);
    _content->setActive(true);
}

} // namespace ys
