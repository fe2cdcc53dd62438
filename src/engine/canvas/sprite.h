#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ys {

class Reader;
class Writer;

/// The edges of a nine-slice picture that do not stretch, in canvas units.
struct SpriteBorders {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

/// A picture in memory: RGBA bytes with straight (not premultiplied) alpha, top row first.
struct SpritePixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Where a sprite lies on an atlas page. Alpha is straight.
struct SpriteRegion {
    unsigned texture = 0; // GL name, 0 for no picture
    glm::vec2 uvBottomLeft{0}, uvTopRight{0};

    /// Texture coordinates of a point of the picture; (0, 0) is its bottom left, (1, 1) its top right.
    glm::vec2 uv(glm::vec2 point) const { return uvBottomLeft + (uvTopRight - uvBottomLeft) * point; }
};

/// Makes the sprites whose names share a prefix. Both calls get the name without that prefix.
struct SpriteProvider {
    std::function<std::optional<glm::vec2>(std::string_view)> size; // none when unknown; must not need GL
    std::function<SpritePixels(std::string_view)> draw;             // called when shown first or drawn ahead
};

/// A picture known by name: "icons/money" is assets/sprites/icons/money.svg. "mask:NAME" is the white silhouette of
/// any sprite and "grey:NAME" its colourless copy. It is a pointer-sized value; only region() needs a GL context.
class Sprite {
public:
    Sprite() = default;

    /// Throws ContentError when there is no such picture. The empty name gives the empty sprite.
    static Sprite named(std::string_view name);
    /// The empty sprite when there is no such picture.
    static Sprite find(std::string_view name);
    /// Registers the maker of the sprites named `prefix` + anything; the prefix ends in a colon, as "model:" does.
    static void provide(std::string prefix, SpriteProvider provider);

    /// As a field it is its name; null is the empty sprite. A provided picture that content names this way is drawn
    /// ahead (see drawAhead), as it is likely to be shown.
    void read(const Reader& reader);
    void write(Writer writer) const;

    explicit operator bool() const { return _entry != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& name() const;
    glm::vec2 size() const; // canvas units
    SpriteBorders borders() const;

    /// Reads or draws the picture.
    SpritePixels pixels() const;
    /// Puts the picture on an atlas page at the first call. The empty sprite gives plain white.
    SpriteRegion region() const;
    /// Draws one of the provided pictures that content named before it is shown, so that a page or popup finds its
    /// pictures ready when it first opens: puts the oldest named one that is not yet there on the atlas. Gives false
    /// when none is left. Reads no file. Needs a GL context.
    static bool drawAhead();
    /// Frees the atlas pages; call it before the GL context goes.
    static void releaseTextures();
    /// For measuring memory: the atlas pages made so far, and how many pictures they hold.
    struct AtlasUse {
        int pages = 0, pictures = 0;
    };
    static AtlasUse atlasUse();

    struct Entry;

private:
    explicit Sprite(Entry* entry) : _entry(entry) {}

    Entry* _entry = nullptr; // entries last as long as the process
};

} // namespace ys
