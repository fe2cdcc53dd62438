/*
 * Edits a line of text while the field has focus. activate() starts the editing, onUpdate()
 * applies the frame's keys to a copy of the text and stores it through setText(), and deactivate()
 * ends it. show() brings label, placeholder and caret in line with the text and focus, so whatever
 * changes either calls it afterwards.
 */
#include "engine/canvas/input_field.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/text/text.h"

namespace ys {

REGISTER(InputField);

namespace {

// In UTF-8 the later bytes of a character have the form 10xxxxxx; any other byte starts one.
bool startsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

/// The bytes of the UTF-8 character that `text` starts with.
std::string_view firstCharacter(std::string_view text) {
    // The search skips the first byte, so the text must not be empty.
    return {text.begin(), std::find_if(text.begin() + 1, text.end(), startsCharacter)};
}

} // namespace

void InputField::fields(Fields& f) {
    Control::fields(f);
    f("text", _text)("label", _label)("placeholder", _placeholder)("content", content)("characterLimit",
                                                                                       characterLimit);
    f("caret", _caret);
}

void InputField::setText(std::string_view text) {
    if (text == _text) return;
    setTextWithoutNotify(text);
    // Listeners get a copy, which stays the same if one of them sets the text again.
    onValueChanged(std::string(_text));
}

void InputField::setTextWithoutNotify(std::string_view text) {
    _text = text;
    show();
}

void InputField::activate() {
    if (!isInteractable()) return;
    _focused = true;
    // The caret is made once, on first use, and kept for later edits.
    if (!_caret && _label) {
        const auto caret = SceneObject::create("Caret", &_label->object());
        _caret = RectTransform::of(*caret);
        caret->addComponent<Image>()->setColor(_label->color());
    }
    show();
}

void InputField::deactivate() {
    // Clears the focus before telling anyone, so onEndEdit is raised once per edit, even when a
    // listener disables the field.
    if (!std::exchange(_focused, false)) return;
    show();
    onEndEdit(std::string(_text));
}

void InputField::onDisable() {
    Control::onDisable();
    deactivate();
}

bool InputField::accepts(const std::string& text) const {
    if (characterLimit > 0 && std::ranges::count_if(text, startsCharacter) > characterLimit) return false;
    if (content == InputContent::Any) return true;
    const char* allowed = content == InputContent::Integer ? "0123456789" : "0123456789.";
    // A leading minus is skipped by starting the search at 1. Unfinished numbers such as "-" pass,
    // since they occur while typing.
    return text.find_first_not_of(allowed, text.starts_with('-')) == text.npos && std::ranges::count(text, '.') <= 1;
}

bool InputField::touchedElsewhere() const {
    return Input::mouseButtonDown() && Pointer::clickHandlerOf(Pointer::raycast(Input::mousePosition())) != &object();
}

void InputField::onUpdate() {
    if (!_focused) return;
    std::string edited = _text;
    // Goes back to the byte that starts the last character, so a character of two bytes goes as a
    // whole.
    if (Input::keyDown(Key::Backspace) && !edited.empty())
        edited.erase(std::find_if(edited.rbegin(), edited.rend() - 1, startsCharacter).base() - 1, edited.end());
    for (std::string_view typed = Input::text(); !typed.empty();) {
        const std::string character(firstCharacter(typed));
        typed.remove_prefix(character.size());
        // Control codes are dropped, and each character is judged alone: "1a2" typed into an
        // integer field leaves "12".
        if (static_cast<unsigned char>(character[0]) >= ' ' && accepts(edited + character)) edited += character;
    }
    setText(edited);
    // Needed even when the text is unchanged, because the caret blinks by being shown again each
    // frame.
    show();
    if (Input::keyDown(Key::Return) || Input::keyDown(Key::Escape) || touchedElsewhere()) deactivate();
}

void InputField::show() {
    if (_placeholder) _placeholder->setActive(_text.empty() && !_focused);
    if (!_label) return;
    _label->setRichText(false);
    _label->setText(_text);
    if (!_caret) return;
    _caret->object().setActive(_focused && repeat(Time::unscaledNow(), 1) < 0.6f);
    const Rect line = _label->textRect();
    const float em = _label->fittedSize();
    _caret->setSize({em * 0.08f, em});
    _caret->object().setLocalPosition({line.max().x + em * 0.1f, line.center().y, 0});
}

} // namespace ys
