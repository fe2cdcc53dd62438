/*
 * Gives access to a category's title, note and rectangle, and destroys the cards listed in its
 * content; the texts are kept in the labels alone.
 */
#include "ui/backpack/ui_category.h"

#include "engine/canvas/rect_transform.h"
#include "engine/text/text.h"

namespace ys {

REGISTER(UICategory);
REGISTER(UICategoryContent);
REGISTER(UICategoryContentItem);
REGISTER(UICategoryDescription);
REGISTER(UICategoryWeapon);

void UICategoryContent::DestroyItems() {
    // The list is emptied before the first card goes, so a repeated call finds nothing to do.
    // Cards that are already gone are skipped. UICategory::Items() is a separate list and is not
    // changed here.
    for (const auto& item : std::exchange(_itemList, {}))
        if (item) item->object().destroy();
}

void UICategoryDescription::fields(Fields& f) {
    f("_textObject", _textObject);
}

const std::string& UICategoryDescription::text() const {
    return _textObject->text();
}

void UICategoryDescription::setText(std::string text) {
    _textObject->setText(std::move(text));
}

void UICategory::fields(Fields& f) {
    f("_titleTextObject", _titleTextObject)("_descriptionObject", _descriptionObject)("_content", _content);
}

const std::string& UICategory::Title() const {
    return _titleTextObject->text();
}

void UICategory::setTitle(std::string title) {
    _titleTextObject->setText(std::move(title));
}

RectTransform& UICategory::rectTransform() const {
    return RectTransform::of(object());
}

} // namespace ys
