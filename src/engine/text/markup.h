#pragma once

#include "engine/canvas/sprite.h"

#include <glm/vec4.hpp>

namespace ys {

/// What the tags in force say about a character.
struct CharacterStyle {
    std::optional<glm::vec4> color;
    float scale = 1; // of the text's own size
    bool struck = false;
    bool plain = false; // without outline and lip
};

/// A character, or an inline picture when `sprite` is set.
struct StyledCharacter {
    char32_t code = 0;
    Sprite sprite;
    CharacterStyle style;
};

/// Decodes UTF-8 and applies the tags color, size, sprite, material, s and br; b, i and u are dropped. Anything else
/// in angle brackets is ordinary text. `fontSize` is what absolute sizes are measured against.
std::vector<StyledCharacter> parseMarkup(std::string_view text, float fontSize, bool tags = true);

/// The text as a player reads it.
std::string stripMarkup(std::string_view text);

} // namespace ys
