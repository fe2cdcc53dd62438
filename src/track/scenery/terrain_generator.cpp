/*
 * Turns a picture into a grid mesh on waking. The pixels are read once and kept; height() samples
 * them, corner() places a grid point with that height, and generateMesh() builds vertices,
 * normals, colours and triangles from the two. The mesh goes to the renderer first and then to the
 * collider, if there is one.
 */
#include "track/scenery/terrain_generator.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace ys {

REGISTER(TerrainGenerator);

void TerrainGenerator::fields(Fields& f) {
    f("_heightmap", _heightmap)("_mapWidth", _mapWidth)("_mapHeight", _mapHeight)("_xTileCount", _xTileCount);
    f("_yTileCount", _yTileCount)("_pivotPoint", _pivotPoint)("_amplitude", _amplitude);
    f("_lowColor", _lowColor)("_highColor", _highColor);
}

void TerrainGenerator::initializeMeshOperation() {
    // generateMesh() works from this copy, so a different picture has to come in through here.
    _pixels = _heightmap ? _heightmap.pixels() : SpritePixels();
    generateMesh();
}

float TerrainGenerator::height(int x, int y) const {
    if (_pixels.rgba.empty()) return 0;
    // Dividing by one more than the tile count keeps the last corner inside the picture: 110
    // pixels and 10 tiles put corner 10 at column 100. The clamp serves the normals, which ask for
    // corners one step outside the grid.
    const int column = _pixels.width * clamp(x, 0, _xTileCount) / (_xTileCount + 1);
    // Rows are counted from the other end: with 110 rows and 10 tiles, y = 0 reads row 109 and y =
    // 10 reads row 9.
    const int row = _pixels.height - 1 - _pixels.height * clamp(y, 0, _yTileCount) / (_yTileCount + 1);
    return float(_pixels.rgba[std::size_t(row * _pixels.width + column) * 4]) / 255 * _amplitude;
}

Vec3 TerrainGenerator::corner(int x, int y) const {
    // With a width of 100 and a pivot of 0.5, x runs from -50 to 50.
    const Vec2 place = (Vec2(x, y) / Vec2(_xTileCount, _yTileCount) - _pivotPoint) * Vec2(_mapWidth, _mapHeight);
    return {place.x, height(x, y), place.y};
}

void TerrainGenerator::generateMesh() {
    // corner() divides by both counts, so zero must not get that far.
    if (_xTileCount < 1 || _yTileCount < 1) throw std::invalid_argument("A terrain needs at least one tile each way");
    MeshBuilder builder;
    for (int y = 0; y <= _yTileCount; ++y) {
        for (int x = 0; x <= _xTileCount; ++x) {
            const Vec3 normal =
                normalized(glm::cross(corner(x, y + 1) - corner(x, y - 1), corner(x + 1, y) - corner(x - 1, y)));
            const Paint paint{.color = lerp(_lowColor, _highColor, inverseLerp(0, _amplitude, height(x, y))),
                              .shine = 0};
            builder.addVertex(corner(x, y), normal, paint, Vec2(x, y) / Vec2(_xTileCount, _yTileCount));
        }
    }
    const int stride = _xTileCount + 1;
    for (int y = 0; y < _yTileCount; ++y) {
        for (int x = 0; x < _xTileCount; ++x) {
            // Vertices were added row by row, so with 10 tiles the corner x = 2, y = 1 is 2 + 11 =
            // 13 and the one beyond it 24.
            const int first = x + stride * y;
            builder.addTriangle(first, first + stride, first + 1);
            builder.addTriangle(first + 1, first + stride, first + stride + 1);
        }
    }
    getComponent<MeshRenderer>()->setMesh(builder.build());
    if (const auto collider = getComponent<MeshCollider>()) collider->setTriangles({}); // takes the new mesh
}

} // namespace ys
