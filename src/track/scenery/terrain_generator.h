#pragma once

#include "engine/canvas/sprite.h"
#include "engine/scene/component.h"

namespace ys {

/// Fills its object's renderer, and its mesh collider if it has one, with a grid whose heights come from a picture.
class TerrainGenerator : public Component {
public:
    void fields(Fields& f) override;
    /// Reads the heightmap and builds the mesh.
    void initializeMeshOperation();
    void generateMesh();
    void applyHeightmap() { generateMesh(); }
    /// At a corner of the grid; 0 without a heightmap.
    float height(int x, int y) const;

private:
    void onAwake() override { initializeMeshOperation(); }
    Vec3 corner(int x, int y) const;

    Sprite _heightmap; // its red counts, its top is the far end
    int _mapWidth = 100;
    int _mapHeight = 100; // along z
    int _xTileCount = 10;
    int _yTileCount = 10;
    Vec2 _pivotPoint; // shares of the size
    float _amplitude = 5;
    Color _lowColor, _highColor;

    SpritePixels _pixels;
};

} // namespace ys
