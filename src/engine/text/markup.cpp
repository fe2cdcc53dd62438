/*
 * Turns a string with tags in angle brackets into styled characters, or into bare text. Both loops
 * ask readTag at the current position first: a known tag is cut off whole, otherwise one
 * character, or one byte when stripping, is consumed, so each round shortens the text. While
 * parsing, tags change a StyleStack whose top is copied into the characters that follow. A Tag
 * holds views into the text and must not outlive it.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <map>

namespace ys {
namespace {

struct Tag {
    std::string_view name, value;
    bool closing = false;
    std::size_t length = 0;
};

/// The known tag that `text` starts with.
std::optional<Tag> readTag(std::string_view text) {
    static constexpr std::array known{"color", "size", "sprite", "material", "s", "br", "b", "i", "u"};
    if (!text.starts_with('<')) return {};
    const std::size_t end = text.find('>');
    if (end == text.npos) return {};
    Tag tag;
    tag.length = end + 1;
    // For "<size=50%>" the length is 10 and the body "size=50%", which splits into the name "size"
    // and the value "50%".
    std::string_view body = text.substr(1, end - 1);
    tag.closing = body.starts_with('/');
    if (tag.closing) body.remove_prefix(1);
    tag.name = body.substr(0, body.find_first_of("= "));
    if (std::ranges::find(known, tag.name) == known.end()) return {};
    if (const std::size_t equals = body.find('='); equals != body.npos) {
        body.remove_prefix(equals + 1);
        const bool quoted = body.starts_with('"');
        if (quoted) body.remove_prefix(1);
        // A quoted value may contain spaces, a bare one ends at the first. Without an end mark the
        // rest of the body is the value.
        tag.value = body.substr(0, body.find(quoted ? '"' : ' '));
    }
    return tag;
}

// Removes one UTF-8 character from the front of `text`, which must not be empty. The leading one
// bits of the first byte give the length: C3 A9 has two, so 3 << 6 | 0x29 makes U+00E9. A
// malformed sequence yields U+FFFD and leaves the byte that broke it for the next call.
char32_t takeCharacter(std::string_view& text) {
    constexpr char32_t broken = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte without its lead, and UTF-8 has no sequences
    // longer than four bytes.
    if (length == 1 || length > 4) return broken;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return broken;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<glm::vec4> readColor(std::string_view value) {
    static const std::map<std::string_view, std::string_view> named{
        {"white", "#ffffff"}, {"black", "#000000"},  {"red", "#ff4d5e"},    {"green", "#3ecf5a"},
        {"blue", "#2f9bff"},  {"yellow", "#ffd23f"}, {"orange", "#ff9a3c"}, {"grey", "#9aa2bd"}};
    if (auto found = named.find(value); found != named.end()) value = found->second;
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return {};
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, so ending early means a bad
    // colour.
    if (std::from_chars(value.data() + 1, value.data() + value.size(), bits, 16).ptr != value.data() + value.size())
        return {};
    // Six digits lack alpha and become opaque: ff4d5e turns into ff4d5eff.
    if (value.size() == 7) bits = bits << 8 | 0xFF;
    return glm::vec4(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF) / 255.f;
}

// Gives a factor of the text's own size: "50%" is 0.5, and so is "24" at a font size of 48.
// Unreadable, negative or huge values count as 1.
float readScale(std::string_view value, float fontSize) {
    float number = 0;
    std::from_chars(value.data(), value.data() + value.size(), number);
    const float scale = number / (value.ends_with('%') ? 100 : fontSize);
    return scale > 0 && scale < 100 ? scale : 1;
}

Sprite findSprite(std::string_view name) {
    const Sprite icon = Sprite::find("icons/" + std::string(name));
    return icon ? icon : Sprite::find(name);
}

/// Tags of one kind nest; tags of different kinds may overlap.
struct StyleStack {
    std::vector<std::optional<glm::vec4>> colors;
    std::vector<float> scales;
    bool struck = false, plain = false;

    void apply(const Tag& tag, float fontSize) {
        // A closing tag with nothing open is ignored.
        auto change = [&](auto& stack, auto value) {
            if (!tag.closing)
                stack.push_back(value);
            else if (!stack.empty())
                stack.pop_back();
        };
        // An unreadable colour still pushes an empty entry, so that its closing tag doesn't remove
        // the colour around it.
        if (tag.name == "color") change(colors, readColor(tag.value));
        if (tag.name == "size") change(scales, readScale(tag.value, fontSize));
        if (tag.name == "s") struck = !tag.closing;
        if (tag.name == "material") plain = !tag.closing;
    }
    // The innermost entry wins and scales don't multiply: 50% inside 200% gives 0.5.
    CharacterStyle top() const {
        return {colors.empty() ? std::nullopt : colors.back(), scales.empty() ? 1 : scales.back(), struck, plain};
    }
};

} // namespace

std::vector<StyledCharacter> parseMarkup(std::string_view text, float fontSize, bool tags) {
    std::vector<StyledCharacter> characters;
    // The byte count is an upper bound, as each character or tag takes at least one byte.
    characters.reserve(text.size());
    StyleStack styles;
    while (!text.empty()) {
        const auto tag = tags ? readTag(text) : std::nullopt;
        if (!tag) {
            characters.push_back({takeCharacter(text), {}, styles.top()});
            continue;
        }
        text.remove_prefix(tag->length);
        styles.apply(*tag, fontSize);
        if (tag->name == "br") characters.push_back({U'\n', {}, styles.top()});
        if (tag->name == "sprite")
            if (const Sprite sprite = findSprite(tag->value)) characters.push_back({0, sprite, styles.top()});
    }
    return characters;
}

// Copies bytes without decoding them. Those of a multi-byte character all have the top bit set, so
// none can be mistaken for '<'.
std::string stripMarkup(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const auto tag = readTag(text);
        if (!tag) plain += text.front();
        if (tag && tag->name == "br") plain += '\n';
        text.remove_prefix(tag ? tag->length : 1);
    }
    return plain;
}

} // namespace ys
