/*
 * Paints a draw list with GL. paint() sets the frame's uniforms on the surface programs, uploads
 * the geometry once, and then draws opaque batches, the sky and the remaining batches into the
 * bound framebuffer. paintSmoothly() and paintSamples() wrap it with a multisampled target, and
 * resolve() turns the samples into a plain one. Colours are premultiplied all the way through. GL
 * state is shared by these steps, so their order matters, above all for the depth mask.
 */
#include "engine/render/painter.h"

#include "engine/core/time.h"
#include "engine/render/shader_files.h"
#include "engine/render/sky.h"

namespace ys {
namespace {

using Pass = DrawList::Pass;

// paintSmoothly() empties its cache once it holds more than this many sizes, so a fifth may join
// before it starts over.
constexpr size_t keptTargets = 4;
constexpr float cloudDrift = 0.12f; // degrees a second

Vec3 rgb(Color color) {
    return {color.r, color.g, color.b};
}

// The numbers 0 to 4 must agree with the inputs of the vertex shaders. The world, sky and screen
// buffers share this layout.
void describeVertex(gl::Buffer& buffer) {
    buffer.attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    buffer.attribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    buffer.attribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    buffer.attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    buffer.attribute(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, finish));
}

void setGradient(gl::Program& program, const Sky& sky) {
    program.set("uHorizon", rgb(sky.horizon));
    program.set("uZenith", rgb(sky.zenith));
    program.set("uSkySpread", sky.spread);
}

void setFrameUniforms(gl::Program& program, const DrawList& list, const Sky& sky) {
    const View& view = list.view();
    program.use();
    program.set("uViewProjection", view.viewProjection);
    // An orthographic view has parallel rays and no real eye point. Moving the eye 1000 units back
    // makes directions towards it nearly parallel too.
    program.set("uEye", view.position - view.forward * (view.lens.orthographic ? 1000.f : 0.f));
    program.set("uHaze", list.haze);
    program.set("uTime", Time::unscaledNow());
    program.set("uToSun", normalized(sky.toSun));
    program.set("uSunColor", rgb(sky.sunColor));
    program.set("uSkyLight", rgb(sky.skyLight));
    program.set("uGroundLight", rgb(sky.groundLight));
    setGradient(program, sky);
}

// Sets the whole depth and blend state that a pass needs, so it does not matter which pass came
// before.
void enterPass(Pass pass) {
    (pass == Pass::Screen ? glDisable : glEnable)(GL_DEPTH_TEST);
    (pass == Pass::Opaque ? glDisable : glEnable)(GL_BLEND);
    // The source factor is one because colours arrive already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Equal depth passes, so a surface at the far plane still shows against a freshly cleared
    // depth of 1.
    glDepthFunc(GL_LEQUAL);
    // Opaque things alone write depth. Transparent ones are hidden by them but do not hide each
    // other.
    glDepthMask(pass == Pass::Opaque);
}

} // namespace

Painter::Painter() {
    for (const std::string& name : surfaceShaders())
        _surfaces.try_emplace(name, "world.vert", "surfaces/" + name + ".frag");
    _surfaces.try_emplace(std::string(screenEffectShader), "screen.vert", "screen_effect.frag");
    for (gl::Buffer* buffer : {&_world, &_sky, &_screen}) describeVertex(*buffer);

    // The vertices carry a uv and no position. Their order gives two triangles, of which warmUp()
    // draws the first and copy() both.
    const Vertex corners[] = {{.uv = {0, 0}}, {.uv = {0, 1}}, {.uv = {1, 1}}, {.uv = {1, 0}}};
    const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    _screen.upload(corners, 4, indices, 6);
}

void Painter::warmUp() {
    const int programs = int(_surfaces.size());
    // The counter runs through the surface programs twice, first with a multisampled target and
    // then without. With 10 programs, calls 0 to 9 are the first round and 10 to 19 the second;
    // after that a call returns at once.
    if (_warmedUp == 2 * programs) return;
    auto& [name, program] = *std::next(_surfaces.begin(), _warmedUp % programs);
    const bool multisampled = _warmedUp++ < programs;

    const gl::KeepState keep;
    std::optional<gl::Target> samples;
    if (multisampled) samples.emplace(1, 1, sampleCount);
    glEnable(GL_SCISSOR_TEST);
    // An empty scissor box rejects every pixel, so the draws below leave no mark while the driver
    // still has to get the program ready.
    glScissor(0, 0, 0, 0);
    glBindTexture(GL_TEXTURE_2D, Sprite().region().texture);
    program.use();
    // Both blend states are tried, since a driver may prepare a program separately for them. The
    // screen effect uses its own pass both times.
    for (const Pass pass : {Pass::Opaque, Pass::Transparent}) {
        enterPass(name == screenEffectShader ? Pass::Screen : pass);
        _screen.draw(0, 3);
    }
}

void Painter::paint(const DrawList& list, const Sky& sky, std::optional<Color> background) {
    // Uniforms stay with their program, so setting the frame's values here leaves paintBatch()
    // with those of the batch.
    for (auto& [name, program] : _surfaces) setFrameUniforms(program, list, sky);
    _world.upload(list.vertices().data(), list.vertices().size(), list.indices().data(), list.indices().size());

    // This must come before the clear: glClear obeys the depth mask, and this pass turns it on.
    enterPass(Pass::Opaque);
    const Color clear = background.value_or(sky.horizon);
    // The clear colour is premultiplied like everything drawn over it. White at alpha 0.5 is
    // cleared as 0.5 in all four channels.
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The list is expected to begin with its opaque batches. The sky comes after them, so the
    // depth test skips the pixels they cover, and before the others, so that those blend over it.
    auto batch = list.batches().begin();
    for (; batch != list.batches().end() && batch->pass == Pass::Opaque; ++batch) paintBatch(*batch);
    if (!background) paintSky(list.view(), sky);
    for (; batch != list.batches().end(); ++batch) {
        enterPass(batch->pass);
        paintBatch(*batch);
    }
    glDisable(GL_DEPTH_TEST);
    // Leaves depth writing on, or a later clear of the depth buffer would do nothing.
    glDepthMask(GL_TRUE);
}

void Painter::paintBatch(const DrawList::Batch& batch) {
    const auto found = _surfaces.find(batch.shader);
    // An unknown shader name falls back to "lit". That one must exist, or at() throws.
    gl::Program& program = found != _surfaces.end() ? found->second : _surfaces.at("lit");
    program.use();
    if (const SpriteRegion& sprite = batch.sprite; sprite.texture) {
        glBindTexture(GL_TEXTURE_2D, sprite.texture);
        // Holds the corner and size of the sprite's part of the texture, to map a uv of 0 to 1
        // into it. A region from (0.25, 0.5) to (0.5, 0.75) gives (0.25, 0.5, 0.25, 0.25).
        program.set("uTextureRect", Vec4(sprite.uvBottomLeft, sprite.uvTopRight - sprite.uvBottomLeft));
    }
    if (batch.material) {
        program.setProperties(batch.material->properties(), Material::globals());
        program.set("uBoundsMin", batch.bounds.min);
        // A flat mesh has no size along one axis. The small minimum keeps a division by it finite.
        program.set("uBoundsSize", glm::max(batch.bounds.size(), 1e-3f));
    }
    _world.draw(batch.first, batch.count);
}

void Painter::paintSky(const View& view, const Sky& sky) {
    // The sky is seen from the origin and in perspective even when the world's view is
    // orthographic, so moving the camera does not bring it closer.
    View::Lens lens = view.lens;
    lens.orthographic = false;
    // The view is turned against the drift, which makes the sky appear to turn the other way.
    const Quat drift = angleAxis(-cloudDrift * Time::unscaledNow(), Axis::up);
    const View fromCenter({}, drift * lookRotation(view.forward, view.up), lens, view.aspect);

    const Mesh& mesh = sky.mesh();
    _skyIndices.clear();
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The scale puts a vertex of length 1 midway between the clip planes: with 0.1 and 100 it
        // lies 50.05 away.
        const auto beyond = [&](size_t k) {
            return fromCenter.sidesBeyond(mesh.vertices[mesh.indices[i + k]].position * (lens.nearClip + lens.farClip) /
                                          2.f);
        };
        // A triangle is dropped when its three corners share a side of the view that they lie
        // beyond. Corners beyond different sides are not enough, as the triangle may still cross
        // the picture.
        if (!(beyond(0) & beyond(1) & beyond(2)))
            _skyIndices.insert(_skyIndices.end(), &mesh.indices[i], &mesh.indices[i] + 3);
    }
    _sky.upload(mesh.vertices.data(), mesh.vertices.size(), _skyIndices.data(), _skyIndices.size());

    // The sky writes no depth, so it cannot hide what is painted after it.
    glDepthMask(GL_FALSE);
    _skyProgram.use();
    _skyProgram.set("uViewProjection", fromCenter.viewProjection);
    setGradient(_skyProgram, sky);
    _sky.draw(0, _skyIndices.size());
}

gl::Target& Painter::paintSmoothly(const DrawList& list, const Sky& sky, std::optional<Color> background,
                                   glm::ivec2 size, std::optional<gl::Target>& result) {
    // Clearing comes before the lookup, because it would destroy the target that the reference
    // below points to.
    if (_multisampled.size() > keptTargets) _multisampled.clear();
    const gl::Target& samples = _multisampled.try_emplace({size.x, size.y}, size.x, size.y, sampleCount).first->second;
    samples.bind();
    paint(list, sky, background);
    return resolve(samples, size, result);
}

// The samples belong to the caller, who may resolve them later. They are made anew when the size
// or sample count differs.
const gl::Target& Painter::paintSamples(const DrawList& list, const Sky& sky, std::optional<Color> background,
                                        glm::ivec2 size, std::optional<gl::Target>& samples) {
    if (!samples || !samples->matches(size.x, size.y, sampleCount)) samples.emplace(size.x, size.y, sampleCount);
    samples->bind();
    paint(list, sky, background);
    return *samples;
}

// The result is reused while its size fits. Both rectangles of the blit are equal because GL does
// not scale when it resolves samples. Depth is left behind, and the result ends up bound for
// reading and drawing.
gl::Target& Painter::resolve(const gl::Target& samples, glm::ivec2 size, std::optional<gl::Target>& result) {
    if (!result || !result->matches(size.x, size.y, 0)) result.emplace(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, samples.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, result->id());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    result->bind();
    return *result;
}

void Painter::copy(const gl::Target& source) {
    // Without depth test and blending, the source replaces what was there, alpha included.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    _copyProgram.use();
    glBindTexture(GL_TEXTURE_2D, source.texture());
    _screen.draw(0, 6);
}

} // namespace ys
