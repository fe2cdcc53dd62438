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

/// A drawing that GL does on threads of its own while frames go on.
struct PendingPixels {
    std::function<bool()> ended;
    std::function<SpritePixels()> read; // waits for GL when called before the drawing has ended
};

/// Makes the sprites whose names share a prefix. The calls get the name without that prefix.
struct SpriteProvider {
    std::function<std::optional<glm::vec2>(std::string_view)> size; // none when unknown; must not need GL
    std::function<SpritePixels(std::string_view)> draw;             // called when shown first or drawn ahead
    /// When given, the rest of the drawing, which needs no GL context and touches nothing shared, so that a picture
    /// drawn ahead can be finished on another thread: it gets what draw made.
    std::function<SpritePixels(SpritePixels)> finish = {};
    /// When given, drawing ahead uses it in place of draw: it sets GL drawing and gives what tells when that has ended
    /// and what then reads what draw would have given.
    std::function<PendingPixels(std::string_view)> start = {};
    /// Pixels that draw gives for each unit of size, so that the atlas pages that pictures will fill can be made
    /// before they are drawn.
    float pixelsPerUnit = 1;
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
    /// Gives the maker it replaces, if any, so that a test can put it back.
    static std::optional<SpriteProvider> provide(std::string prefix, SpriteProvider provider);

    /// As a field it is its name; null is the empty sprite. A picture that content names this way is put on the atlas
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
    /// Takes one step towards putting the pictures that content named on the atlas before they are shown, so that a
    /// page or popup finds its pictures ready when it first opens, oldest named first: puts a picture finished on the
    /// worker thread on the atlas, or starts the next one. A step is only taken when what steps of its kind lately
    /// cost fits in `spareMs` of the main thread. Gives whether it took one. Needs a GL context.
    static bool drawAhead(float spareMs = 1e9f);
    /// When content has named pictures since the last call, makes the atlas pages that they will fill and an empty one,
    /// so that putting them on the atlas in later frames makes none: a page takes 15 to 25 ms on a software renderer,
    /// which no step of drawing ahead may take. Each live frame calls it before drawing; as content names pictures
    /// while it loads, the pages are made in frames that load, which are long anyway. It makes nothing while the named
    /// pictures fit on the pages there are. Needs a GL context.
    static void makePagesAhead();
    /// Whether a picture that content named is not on the atlas yet.
    static bool drawingAhead();
    /// How many pictures were put on the atlas when first shown, not ahead, since launch.
    static int drawnWhenShown();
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
