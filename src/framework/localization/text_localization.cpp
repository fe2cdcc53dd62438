/*
 * Puts the translation of a key into the label of the same object, at the start and at each call
 * of updateLocalizationKey.
 */
#include "framework/localization/text_localization.h"

#include "engine/content/fields.h"
#include "engine/text/text.h"
#include "framework/localization/localization.h"

namespace ys {

REGISTER(TextLocalization);

void TextLocalization::fields(Fields& f) {
    f("_localizationKey", _localizationKey);
}

void TextLocalization::onStart() {
    // The label serves as key only this once, since afterwards it holds the translated text.
    updateLocalizationKey(_localizationKey.empty() ? getComponent<Text>()->text() : _localizationKey);
}

void TextLocalization::updateLocalizationKey(std::string_view key) {
    getComponent<Text>()->setText(Localization::localized(key));
}

} // namespace ys
