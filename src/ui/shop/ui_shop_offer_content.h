/*
 * Passes an offer popup's title, subtitle and description on to their text objects and switches
 * its background object. The setters use their handles directly, so the objects must be bound
 * before the first call.
 */
#pragma once

#include "engine/content/fields.h"
#include "engine/text/text.h"

namespace ys {

// Placeholder: has no rows.
class UIShopOfferContent : public Component {
public:
    void fields(Fields& f) override {
        f("_backgroundObject", _backgroundObject)("_popupTitleTextObject", _popupTitleTextObject);
        f("_popupSubtitleTextObject", _popupSubtitleTextObject)("_descriptionTextObject", _descriptionTextObject);
    }
    // Has nothing to destroy, so calling it at any time changes nothing.
    void DestroyItems() {}
    void setTitle(std::string_view text) { _popupTitleTextObject->setText(text); }
    void setSubtitle(std::string_view text) { _popupSubtitleTextObject->setText(text); }
    void setDescription(std::string_view text) { _descriptionTextObject->setText(text); }
    void ToggleBackground(bool on) { _backgroundObject->setActive(on); }

private:
    Handle<SceneObject> _backgroundObject;
    Handle<Text> _popupTitleTextObject, _popupSubtitleTextObject, _descriptionTextObject;
};

} // namespace ys
