/*
 * Keeps the font's atlas in a GPU texture and uploads the rows in use again when glyphs have been
 * added since the last call.
 */
#include "engine/text/glyph_texture.h"

#include "engine/core/engine.h"
#include "engine/render/gl.h"
#include "engine/text/font.h"

namespace ys {
namespace {

struct GlyphTexture final : System {
    Font::AtlasPicture uploaded = Font::atlasPicture();
    gl::Texture texture{uploaded.side, uploaded.side, GL_RED, uploaded.pixels};
};

} // namespace

unsigned glyphTexture() {
    GlyphTexture& glyphs = systemOf<GlyphTexture>();
    // The glyph count serves as the version, so a call with no new field uploads nothing.
    if (const Font::AtlasPicture now = Font::atlasPicture(); now.glyphs != glyphs.uploaded.glyphs) {
        glyphs.texture.update(0, 0, now.side, now.rows, now.pixels);
        glyphs.uploaded = now;
    }
    return glyphs.texture.id();
}

} // namespace ys
