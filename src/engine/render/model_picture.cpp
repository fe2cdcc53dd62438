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
constexpr float outlinePixels = 7;
constexpr Vec3 ink{0x1d, 0x21, 0x47};

/// How far each pixel is from the drawn ones, by two sweeps that hand the distances on to their neighbours.
std::vector<float> distancesFromDrawn(const SpritePixels& picture) {
    const int width = picture.width, height = picture.height;
    std::vector<float> distances(size_t(width) * height);
    for (size_t i = 0; i < distances.size(); ++i) {
        const float alpha = float(picture.rgba[i * 4 + 3]) / 255;
        distances[i] = alpha > 0 ? 1 - alpha : float(width);
    }
    constexpr glm::ivec2 steps[] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {-2, -1}, {2, -1}, {-1, -2}, {1, -2}};
    for (const int way : {1, -1}) {
        for (int i = way > 0 ? 0 : width * height - 1; i >= 0 && i < width * height; i += way) {
            for (const glm::ivec2& step : steps) {
                const glm::ivec2 from = glm::ivec2(i % width, i / width) + step * way;
                if (from.x < 0 || from.x >= width || from.y < 0 || from.y >= height) continue;
                distances[i] = std::min(distances[i], distances[from.y * width + from.x] + glm::length(Vec2(step)));
            }
        }
    }
    return distances;
}

SpritePixels drawSprite(Mesh mesh, Vec3 angles) {
    // The mesh is turned in place of the eye, so that every picture has the sun at its upper left.
    mesh.shadows.clear();
    MeshBuilder turned;
    turned.addMesh(mesh, glm::mat4_cast(glm::inverse(euler(angles))));
    const MeshRef posed = turned.build();

    DrawList list;
    list.begin(viewFitting(*posed, {}, 2 * (outlinePixels + 2) / spritePixels));
    list.addMesh(*posed, {});
    list.finish();
    SpritePixels picture = drawPicture(list, spritePixels);
    addOutline(picture, outlinePixels);
    return picture;
}

SpritePixels drawModelSprite(std::string_view name) {
    const MeshRef mesh = loadModel(name);
    const Document document = Content::document("models/" + std::string(name));
    const Reader model = document.root();
    const bool chosen = model.isObject() && model.has("picture");
    return drawSprite(*mesh, chosen ? readAs<Vec3>(model["picture"]) : naturalViewAngles(*mesh));
}

SpritePixels drawTemplateSprite(std::string_view name) {
    const MeshRef mesh = combineMeshes(Template<>(name).prototype());
    return drawSprite(*mesh, naturalViewAngles(*mesh));
}

std::optional<Vec2> sizeIf(bool exists) {
    return exists ? std::optional(Vec2(spriteSide)) : std::nullopt;
}

[[maybe_unused]] const bool provided = [] {
    Sprite::provide("model:", {[](std::string_view name) { return sizeIf(modelExists(name)); }, drawModelSprite});
    Sprite::provide("template:",
                    {[](std::string_view name) { return sizeIf(templateExists(name)); }, drawTemplateSprite});
    return true;
}();

} // namespace

Vec3 naturalViewAngles(const Mesh& mesh) {
    const Vec3 size = mesh.bounds.size();
    return size.z > 1.6f * size.x && size.z > size.y ? Vec3(12, -102, -24) : Vec3(20, 30, 0);
}

View viewFitting(const Mesh& mesh, Vec3 angles, float margin) {
    const Quat rotation = euler(angles), back = glm::inverse(rotation);
    Bounds seen{back * mesh.bounds.center(), back * mesh.bounds.center()};
    for (const Vertex& vertex : mesh.vertices)
        seen = {glm::min(seen.min, back * vertex.position), glm::max(seen.max, back * vertex.position)};
    const float half = std::max({seen.extents().x, seen.extents().y, mesh.vertices.empty() ? 3 : 0.01f}) / (1 - margin);
    const float distance = 2 * mesh.radius + 10;
    const View::Lens lens{.farClip = 2 * distance, .orthographic = true, .orthographicSize = half};
    return {rotation * (seen.center() - Axis::forward * distance), rotation, lens, 1};
}

SpritePixels drawPicture(const DrawList& list, int side) {
    const gl::KeepState keep;
    const gl::Stats before = gl::stats();
    std::optional<gl::Target> target;
    systemOf<Painter>().paintSmoothly(list, Sky(), Color{}.withAlpha(0), glm::ivec2(side), target);
    gl::stats() = before;

    const size_t rowBytes = size_t(side) * 4;
    std::vector<std::uint8_t> drawn(rowBytes * side);
    glReadPixels(0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());
    SpritePixels picture{side, side, {}};
    picture.rgba.reserve(drawn.size());
    for (int row = side - 1; row >= 0; --row) {
        for (const std::uint8_t* pixel = &drawn[row * rowBytes]; pixel < &drawn[row * rowBytes] + rowBytes;
             pixel += 4) {
            for (int channel = 0; channel < 3; ++channel)
                picture.rgba.push_back(std::uint8_t(std::min(pixel[channel] * 255 / std::max<int>(pixel[3], 1), 255)));
            picture.rgba.push_back(pixel[3]);
        }
    }
    return picture;
}

void addOutline(SpritePixels& picture, float width) {
    const std::vector<float> distances = distancesFromDrawn(picture);
    for (size_t i = 0; i < distances.size(); ++i) {
        std::uint8_t* pixel = &picture.rgba[i * 4];
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = std::uint8_t(lerp(ink[channel], pixel[channel], float(pixel[3]) / 255));
        pixel[3] = std::uint8_t(255 * clamp01(width + 1 - distances[i]));
    }
}

} // namespace ys
