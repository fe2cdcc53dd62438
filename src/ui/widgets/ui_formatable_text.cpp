/*
 * Keeps a format apart from the label that shows it, so each fill starts from the intact
 * placeholders and not from the last result. Writers call takeDefaults() first, which makes them
 * work before onAwake() has run.
 */
#include "ui/widgets/ui_formatable_text.h"

#include "engine/content/fields.h"
#include "engine/text/text.h"

namespace ys {

REGISTER(UIFormatableText);

namespace {

/// Doubles the braces of every placeholder numbered `count` or higher, so that it is printed as it stands.
std::string keepUnfilled(std::string_view format, size_t count) {
    std::string result;
    while (!format.empty()) {
        // An escaped brace is consumed as a pair, so its second half isn't mistaken for the start
        // of a placeholder.
        const bool escaped = format.starts_with("{{");
        const size_t close = !escaped && format.front() == '{' ? format.find('}') : format.npos;
        const std::string_view piece = format.substr(0, close != format.npos ? close + 1 : escaped ? 2 : 1);
        // The number ends at the first ',', ':' or '}', so "{1:00}" gives 1.
        const auto index =
            close != format.npos ? parseInt(piece.substr(1, piece.find_first_of(",:}") - 1)) : std::nullopt;
        // With one value, "{0}/{1}" becomes "{0}/{{1}}", and the formatter then prints the second
        // part as "{1}".
        result += index && size_t(*index) >= count ? "{" + std::string(piece) + "}" : std::string(piece);
        format.remove_prefix(piece.size());
    }
    return result;
}

} // namespace

void UIFormatableText::fields(Fields& f) {
    f("_textObject", _textObject)("_formattedText", _formattedText);
}

/// Callers also fill labels that have never been active.
void UIFormatableText::takeDefaults() {
    if (!_textObject) _textObject = getComponent<Text>();
    // A format that is already set wins over the label's text.
    if (_textObject && _formattedText.empty()) _formattedText = _textObject->text();
}

void UIFormatableText::SetText(std::string text) {
    takeDefaults();
    if (!_textObject) return;
    _formattedText = std::move(text);
    _textObject->setText(_formattedText);
}

void UIFormatableText::fill(std::span<const FormatArg> values) {
    takeDefaults();
    if (_textObject) _textObject->setText(formatTextList(keepUnfilled(_formattedText, values.size()), values));
}

float UIFormatableText::alpha() const {
    const auto text = _textObject ? _textObject : getComponent<Text>();
    return text ? text->alpha() : 0;
}

void UIFormatableText::setAlpha(float alpha) {
    takeDefaults();
    if (_textObject) _textObject->setAlpha(alpha);
}

} // namespace ys
