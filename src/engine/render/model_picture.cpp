/*
 * Draws models and templates as square sprites with an outline. A mesh is turned to a pleasing
 * angle, framed by an orthographic view and painted on a transparent ground; its pixels are then
 * read back, turned upright and outlined. The reading can happen at once, or be split into a start
 * and a later fetch that waits on a fence. Painting and reading need the GL context, while the
 * finishing works on plain memory.
 */
#include "engine/render/model_picture.h"

#include "engine/content/content.h"
#include "engine/content/field_types.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/sky.h"
#include "engine/scene/template.h"

namespace ys {
namespace {

constexpr float spriteSide = 256; // canvas units
constexpr int spritePixels = 320;
// In pixels of the picture, not canvas units.
constexpr float outlinePixels = 7;
constexpr Vec3 ink{0x1d, 0x21, 0x47};

/// The bound framebuffer's square of pixels, as GL gives them.
SpritePixels readBound(int side) {
    // Four bytes to a pixel, with the bottom row first; straightened() turns the rows round.
    SpritePixels read{side, side, std::vector<std::uint8_t>(size_t(side) * side * 4)};
    glReadPixels(0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE, read.rgba.data());
    return read;
}

/// How far each pixel is from the drawn ones, by two sweeps that hand the distances on to their neighbours.
std::vector<float> distancesFromDrawn(const SpritePixels& picture) {
    const int width = picture.width, height = picture.height;
    std::vector<float> distances(size_t(width) * height);
    for (size_t i = 0; i < distances.size(); ++i) {
        const float alpha = float(picture.rgba[i * 4 + 3]) / 255;
        // A partly covered edge pixel starts at a fraction, 0.75 for an alpha of 0.25, which keeps
        // the outline smooth. Empty pixels start at a whole width, to be lowered by the sweeps.
        distances[i] = alpha > 0 ? 1 - alpha : float(width);
    }
    // All of these lead to pixels that the forward sweep has already visited; the backward sweep
    // negates them. The longer steps make slanting distances truer: two across and one down is
    // 2.24, where a straight and a diagonal step would add up to 2.41.
    constexpr glm::ivec2 steps[] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {-2, -1}, {2, -1}, {-1, -2}, {1, -2}};
    float lengths[std::size(steps)];
    for (size_t s = 0; s < std::size(steps); ++s) lengths[s] = glm::length(Vec2(steps[s]));
    for (const int way : {1, -1}) {
        for (int i = way > 0 ? 0 : width * height - 1; i >= 0 && i < width * height; i += way) {
            for (size_t s = 0; s < std::size(steps); ++s) {
                const glm::ivec2 from = glm::ivec2(i % width, i / width) + steps[s] * way;
                // Without this check, a step off the side would land in a neighbouring row.
                if (from.x < 0 || from.x >= width || from.y < 0 || from.y >= height) continue;
                distances[i] = std::min(distances[i], distances[from.y * width + from.x] + lengths[s]);
            }
        }
    }
    return distances;
}

/// The mesh posed and framed for its picture. It is turned in place of the eye, so that every picture has the sun at
/// its upper left.
DrawList spriteList(Mesh mesh, Vec3 angles) {
    // The mesh came by value, so the shared one keeps its shadows.
    mesh.shadows.clear();
    MeshBuilder turned;
    turned.addMesh(mesh, glm::mat4_cast(glm::inverse(euler(angles))));
    const MeshRef posed = turned.build();

    DrawList list;
    // The margin is 2 * 9 / 320, about 0.056, which leaves 9 pixels on each side: 7 for the
    // outline and 2 to spare.
    list.begin(viewFitting(*posed, {}, 2 * (outlinePixels + 2) / spritePixels));
    list.addMesh(*posed, {});
    list.finish();
    return list;
}

/// What needs no GL context, so that it can be done on another thread.
SpritePixels finishSprite(SpritePixels read) {
    // The colours must be straightened first, because the outline mixes them by their alpha.
    SpritePixels picture = straightened(read);
    addOutline(picture, outlinePixels);
    return picture;
}

DrawList modelList(std::string_view name) {
    const MeshRef mesh = loadModel(name);
    const Document document = Content::document("models/" + std::string(name));
    const Reader model = document.root();
    // A model written as a bare list has no place for the setting and gets the natural angles.
    const bool chosen = model.isObject() && model.has("picture");
    return spriteList(*mesh, chosen ? readAs<Vec3>(model["picture"]) : naturalViewAngles(*mesh));
}

DrawList templateList(std::string_view name) {
    const MeshRef mesh = combineMeshes(Template<>(name).prototype());
    return spriteList(*mesh, naturalViewAngles(*mesh));
}

/// Drawn when first shown, or in steps ahead of that.
template <DrawList (*list)(std::string_view)>
SpriteProvider providerOf(bool (*exists)(std::string_view)) {
    // An unknown name has no size. The last value is the scale, 320 / 256 = 1.25 pixels to a
    // canvas unit.
    return {[exists](std::string_view name) { return exists(name) ? std::optional(Vec2(spriteSide)) : std::nullopt; },
            [](std::string_view name) { return readPicture(list(name), spritePixels); }, finishSprite,
            [](std::string_view name) { return startPicture(list(name), spritePixels); }, spritePixels / spriteSide};
}

[[maybe_unused]] const bool provided = [] {
    Sprite::provide("model:", providerOf<modelList>(modelExists));
    Sprite::provide("template:", providerOf<templateList>(templateExists));
    return true;
}();
} // namespace

Vec3 naturalViewAngles(const Mesh& mesh) {
    const Vec3 size = mesh.bounds.size();
    // Something long, such as 1 wide, 1 high and 2 deep, is shown from its side; at 3 high it
    // would get the usual view.
    return size.z > 1.6f * size.x && size.z > size.y ? Vec3(12, -102, -24) : Vec3(20, 30, 0);
}

View viewFitting(const Mesh& mesh, Vec3 angles, float margin) {
    const Quat rotation = euler(angles), back = glm::inverse(rotation);
    // Measured in the eye's axes, since the bounds of a turned mesh differ. Starting from the
    // centre gives even a mesh without vertices a valid range.
    Bounds seen{back * mesh.bounds.center(), back * mesh.bounds.center()};
    for (const Vertex& vertex : mesh.vertices)
        seen = {glm::min(seen.min, back * vertex.position), glm::max(seen.max, back * vertex.position)};
    // The floor of 0.01 keeps the view from shrinking to nothing, and an empty mesh gets 3. The
    // margin must stay below 1.
    const float half = std::max({seen.extents().x, seen.extents().y, mesh.vertices.empty() ? 3 : 0.01f}) / (1 - margin);
    // An orthographic view looks the same from any distance, so this only has to clear the mesh: a
    // radius of 5 puts the eye 20 away, with the far plane at 40.
    const float distance = 2 * mesh.radius + 10;
    const View::Lens lens{.farClip = 2 * distance, .orthographic = true, .orthographicSize = half};
    return {rotation * (seen.center() - Axis::forward * distance), rotation, lens, 1};
}

SpritePixels readPicture(const DrawList& list, int side) {
    const gl::KeepState keep;
    const gl::Stats before = gl::stats();
    std::optional<gl::Target> target;
    systemOf<Painter>().paintSmoothly(list, Sky(), Color{}.withAlpha(0), glm::ivec2(side), target);
    // Puts the counters back, so that drawing a picture does not show in the statistics.
    gl::stats() = before;

    // Must run while the target still exists, as it reads the framebuffer that the painter left
    // bound.
    return readBound(side);
}

PendingPixels startPicture(const DrawList& list, int side) {
    struct Drawing {
        std::optional<gl::Target> samples;
        std::optional<gl::Fence> fence;
    };
    // Shared by both returned functions, so the samples and the fence live until the last of them
    // is gone.
    const auto drawing = std::make_shared<Drawing>();
    {
        const gl::KeepState keep;
        const gl::Stats before = gl::stats();
        systemOf<Painter>().paintSamples(list, Sky(), Color{}.withAlpha(0), glm::ivec2(side), drawing->samples);
        gl::stats() = before;
        // Set after the drawing commands, so that its end means they are done.
        drawing->fence.emplace();
    }
    // The first function asks whether the drawing has ended; the second resolves the samples and
    // reads them, and belongs after that.
    return {[drawing] { return drawing->fence->ended(); },
            [drawing, side] {
                const gl::KeepState keep;
                std::optional<gl::Target> target;
                Painter::resolve(*drawing->samples, glm::ivec2(side), target);
                return readBound(side);
            }};
}

void warmUpPictures() {
    static bool warm = false;
    // The flag is set before the work, so this runs once at most.
    if (std::exchange(warm, true)) return;
    const gl::KeepState keep;
    // The same size and sample count as a sprite's, resolved once and thrown away.
    const gl::Target samples(spritePixels, spritePixels, Painter::sampleCount);
    std::optional<gl::Target> resolved;
    Painter::resolve(samples, glm::ivec2(spritePixels), resolved);
}

SpritePixels straightened(const SpritePixels& read) {
    const size_t rowBytes = size_t(read.width) * 4;
    SpritePixels picture{read.width, read.height, {}};
    picture.rgba.reserve(read.rgba.size());
    // Reads from the last row to the first, which turns the picture upright.
    for (int row = read.height - 1; row >= 0; --row) {
        const std::uint8_t* start = &read.rgba[row * rowBytes];
        for (const std::uint8_t* pixel = start; pixel < start + rowBytes; pixel += 4) {
            for (int channel = 0; channel < 3; ++channel)
                picture.rgba.push_back(std::uint8_t(std::min(pixel[channel] * 255 / std::max<int>(pixel[3], 1), 255)));
            picture.rgba.push_back(pixel[3]);
        }
    }
    return picture;
}

SpritePixels drawPicture(const DrawList& list, int side) {
    return straightened(readPicture(list, side));
}

void addOutline(SpritePixels& picture, float width) {
    // Taken before any alpha changes, since the distances come from the alphas.
    const std::vector<float> distances = distancesFromDrawn(picture);
    for (size_t i = 0; i < distances.size(); ++i) {
        std::uint8_t* pixel = &picture.rgba[i * 4];
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = std::uint8_t(lerp(ink[channel], pixel[channel], float(pixel[3]) / 255));
        // With a width of 7 the outline is solid up to a distance of 7, half there at 7.5 and gone
        // at 8.
        pixel[3] = std::uint8_t(255 * clamp01(width + 1 - distances[i]));
    }
}

} // namespace ys
