/*
 * Draws the flattened screen canvases with OpenGL. The items are gathered into batches, all
 * vertices and indices are uploaded in one go, and each batch is then drawn as a range of the
 * index buffer with its own scissor box, program and texture. Where a clip has a shape, a masked
 * program reads the shape's sprite from texture unit 1, while unit 0 holds the batch's own
 * texture. The scissor test is on only during the draws.
 */
#include "engine/canvas/canvas_drawing.h"

#include "engine/canvas/image.h"
#include "engine/canvas/screen_batch.h"
#include "engine/core/engine.h"
#include "engine/input/screen.h"
#include "engine/render/gl.h"
#include "engine/text/glyph_texture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ys {
namespace {

/// The GL side of the screen canvases.
class CanvasDrawer final : public System {
public:
    // The counts and types repeat what ScreenBatch::Vertex declares; only the offsets follow a
    // change to it by themselves.
    CanvasDrawer() {
        using Vertex = ScreenBatch::Vertex;
        _buffer.attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
        _buffer.attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
        _buffer.attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        _buffer.attribute(3, 2, GL_FLOAT, offsetof(Vertex, effect));
    }

    ~CanvasDrawer() override { Sprite::releaseTextures(); }

    void draw(const CanvasItems& screen, const Viewport& viewport) {
        // The exchange sets the flag and returns its old value, so only the first draw warms up.
        if (!std::exchange(_warm, true)) warmUp(viewport);
        _batch.build(screen, float(viewport.width) / Screen::size().x);
        if (_batch.batches().empty()) return;
        upload();
        setState(viewport);
        // Batches lie in the index buffer in the order of this loop: with 6, 12 and 6 indices they
        // start at 0, 6 and 18.
        std::size_t first = 0;
        for (const ScreenBatch::Batch& batch : _batch.batches()) {
            const CanvasClip& clip = screen.clips[batch.kind.clip];
            setScissor(viewport, clip.box);
            useProgram(batch.kind, clip);
            _buffer.draw(first, batch.indices.size());
            first += batch.indices.size();
        }
        glDisable(GL_SCISSOR_TEST);
    }

private:
    /// Drivers finish compiling a program when it first draws; that must not happen in the middle of play.
    void warmUp(const Viewport& viewport) {
        const ScreenBatch::Vertex corners[] = {{.position = {0, 0}}, {.position = {0, 9}}, {.position = {9, 0}}};
        const std::uint32_t indices[] = {0, 1, 2};
        const unsigned sprites = Sprite().region().texture, glyphs = glyphTexture();
        _buffer.upload(corners, 3, indices, 3);
        setState(viewport);
        // An empty box keeps the triangle off the screen, yet the draw call still reaches the
        // driver.
        setScissor(viewport, {});
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, sprites);
        // The loop binds to whichever unit is active, so unit 0 has to be chosen again after the
        // mask's texture.
        glActiveTexture(GL_TEXTURE0);
        for (gl::Program* program : {&_solid, &_sprite, &_effects, &_glyph, &_maskedSprite, &_maskedGlyph}) {
            program->use();
            program->set("uScreenSize", Screen::size());
            program->set("uMask", 1);
            glBindTexture(GL_TEXTURE_2D, program == &_glyph || program == &_maskedGlyph ? glyphs : sprites);
            _buffer.draw(0, 3);
        }
        glDisable(GL_SCISSOR_TEST);
    }

    // The batches share one vertex array, so their indices can be joined without an offset.
    // _indices is kept between frames to reuse its memory.
    void upload() {
        _indices.clear();
        for (const auto& batch : _batch.batches())
            _indices.insert(_indices.end(), batch.indices.begin(), batch.indices.end());
        _buffer.upload(_batch.vertices().data(), _batch.vertices().size(), _indices.data(), _indices.size());
    }

    static void setState(const Viewport& viewport) {
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha has factors of its own, so that the framebuffer's alpha adds up as coverage: a
        // half opaque item over an alpha of 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. With the factors of
        // the color it would stay at 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    static void setScissor(const Viewport& viewport, const Rect& clip) {
        const Vec2 scale = Vec2(viewport.width, viewport.height) / Screen::size();
        // The edges are rounded, not the size, so that boxes that touch share a pixel edge: at
        // scale 1, one that ends at 20.4 and one that begins there both meet at 20.
        const glm::ivec2 min(glm::round(clip.min() * scale)), max(glm::round(clip.max() * scale));
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x + min.x, viewport.y + min.y, max.x - min.x, max.y - min.y);
    }

    gl::Program& programFor(Shading shading, bool masked) {
        // Under a mask only glyphs are told apart; the other shadings share one program.
        if (masked) return shading == Shading::Glyph ? _maskedGlyph : _maskedSprite;
        switch (shading) {
        case Shading::Solid: return _solid;
        case Shading::Sprite: return _sprite;
        case Shading::SpriteEffects: return _effects;
        case Shading::Premultiplied: return _premultiplied;
        default: return _glyph;
        }
    }

    void useProgram(const ScreenBatch::Kind& kind, const CanvasClip& clip) {
        // Glyph batches take the current glyph texture, whatever their kind names.
        const unsigned texture = kind.shading == Shading::Glyph ? glyphTexture() : kind.texture;
        gl::Program& program = programFor(kind.shading, clip.shape);
        program.use();
        program.set("uScreenSize", Screen::size());
        // Must come before the lines below, as it leaves unit 1 active. It also needs the program
        // in use, for its uniforms.
        if (clip.shape) setMask(program, clip);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
    }

    // Gives the program what it needs to find, for a point on the screen, the matching point of
    // the mask's sprite. Borders go in the order left, bottom, right, top, since y points up.
    static void setMask(gl::Program& program, const CanvasClip& clip) {
        const Sprite sprite = clip.shape->sprite();
        const SpriteRegion region = sprite.region();
        const Rect area = clip.shape->drawnRect();
        const Padding edge = clip.shape->drawnBorders(area.size());
        const SpriteBorders borders = sprite.borders();
        Vec4 slices;
        // The slices are the borders as fractions of the sprite: 16 of a width of 64 is 0.25.
        // Without drawn borders there is nothing to slice, and the division by the sprite's size
        // is left out.
        if (edge != Padding{})
            slices =
                Vec4(borders.left, borders.bottom, borders.right, borders.top) / Vec4(sprite.size(), sprite.size());
        // A unit z column takes the place of the object's own, so that a depth scale of 0 does not
        // stop the inversion. The translation below then puts the shape's bottom left at (0, 0),
        // and points inside it run up to uMaskSize.
        const Mat4 flat(clip.shapeMatrix[0], clip.shapeMatrix[1], Vec4(0, 0, 1, 0), clip.shapeMatrix[3]);
        // A shape scaled to nothing leaves every point outside of it.
        program.set("uScreenToMask", glm::determinant(flat) == 0
                                         ? Mat4(Vec4(), Vec4(), Vec4(), Vec4(-1))
                                         : glm::inverse(glm::translate(flat, Vec3(area.min(), 0))));
        program.set("uMask", 1);
        program.set("uMaskSize", area.size());
        program.set("uMaskBorders", Vec4(edge.left, edge.bottom, edge.right, edge.top));
        program.set("uMaskSlices", slices);
        program.set("uMaskUv", Vec4(region.uvBottomLeft, region.uvTopRight));
        program.set("uMaskInverted", clip.inverted ? 1.f : 0.f);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, region.texture);
    }

    gl::Program _solid{"canvas.vert", "canvas_solid.frag"};
    gl::Program _sprite{"canvas.vert", "canvas_sprite.frag"};
    gl::Program _effects{"canvas.vert", "canvas_effects.frag"};
    gl::Program _premultiplied{"canvas.vert", "canvas_premultiplied.frag"};
    gl::Program _glyph{"canvas.vert", "canvas_glyph.frag"};
    gl::Program _maskedSprite{"canvas.vert", "canvas_masked_sprite.frag"};
    gl::Program _maskedGlyph{"canvas.vert", "canvas_masked_glyph.frag"};
    gl::Buffer _buffer{sizeof(ScreenBatch::Vertex)};
    bool _warm = false;
    ScreenBatch _batch;
    std::vector<std::uint32_t> _indices;
};

} // namespace

void drawCanvases(const CanvasItems& screen, const Viewport& viewport) {
    systemOf<CanvasDrawer>().draw(screen, viewport);
}

} // namespace ys
