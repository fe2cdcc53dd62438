#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

#include <algorithm>

namespace ys {
namespace {

/// Things that stand along both sides of the road, one to each stretch of `spacing`.
struct RoadsideRow {
    void fields(Fields& f) {
        f("models", models)("spacing", spacing)("x", x)("y", y)("scale", scale);
        f("turn", turn)("stray", stray)("chance", chance)("reach", reach);
    }

    /// Made for the right side, with the road towards -x; on the left they are turned round.
    std::vector<MeshRef> models;
    float spacing = 10;
    Vec2 x;            // least and greatest distance from the middle of the road
    float y = -0.3f;   // the land lies a little below the road
    Vec2 scale{1};     // least and greatest
    float turn = 0;    // greatest yaw to either side, degrees
    float stray = 0;   // greatest shift along the road, as a share of the spacing
    float chance = 1;  // that a stretch is not left empty
    float reach = 200; // small things are not worth their triangles beyond this distance
};

} // namespace

/// Ground about its object that the roadside leaves bare, for something that stands beside the road.
class RoadsideClearing : public Component {
public:
    void fields(Fields& f) override { f("size", _size); }
    Bounds area() const { return {object().position() - _size / 2.f, object().position() + _size / 2.f}; }

private:
    Vec3 _size;
};

/// The land beside the road, without end and without a scene object: what stands in a stretch follows from that
/// stretch's number, so it is worked out only for those in view.
class Roadside : public Renderer {
public:
    void fields(Fields& f) override { f("rows", _rows)("seed", _seed)("replacesOthers", _replacesOthers); }

    void collect(DrawList& list) override {
        for (std::size_t i = 0; i < _rows.size(); ++i) collectRow(list, _rows[i], _seed * 64 + int(i));
    }

private:
    void onStart() override {
        for (const auto& clearing : findObjects<RoadsideClearing>()) _clearings.push_back(clearing->area());
        if (!_replacesOthers) return;
        for (const auto& other : findObjects<Roadside>())
            if (&*other != this) other->setEnabled(false);
    }

    bool isCleared(float x, float z) const {
        return std::ranges::any_of(_clearings, [&](const Bounds& area) {
            return x > area.min.x && x < area.max.x && z > area.min.z && z < area.max.z;
        });
    }

    void collectRow(DrawList& list, const RoadsideRow& row, int rowSeed) const {
        const float eye = list.view().position.z;
        const int last = ceilToInt((eye + std::min(row.reach, list.view().lens.farClip)) / row.spacing);
        for (int stretch = floorToInt(eye / row.spacing); stretch <= last; ++stretch) {
            RandomGenerator random(std::int64_t{rowSeed} * 1'000'003 + std::int64_t{stretch} * 7919);
            for (const float side : {1.f, -1.f}) {
                if (random.value() > row.chance) continue;
                const Mesh& model = *row.models.at(random.range(0, int(row.models.size())));
                const float x = side * random.range(row.x[0], row.x[1]);
                const float z = (float(stretch) + random.range(-row.stray, row.stray)) * row.spacing;
                const float yaw = (side < 0 ? 180.f : 0.f) + random.range(-row.turn, row.turn);
                // It grows out of the ground over its last stretch, so that it does not pop into view.
                const float size = random.range(row.scale[0], row.scale[1]) * clamp01((eye + row.reach - z) / 15);
                if (size > 0 && !isCleared(x, z))
                    list.addMesh(model, composeMatrix({x, row.y, z}, angleAxis(yaw, Axis::up), Vec3(size)));
            }
        }
    }

    std::vector<RoadsideRow> _rows;
    int _seed = 0;
    bool _replacesOthers = false;
    std::vector<Bounds> _clearings;
};

REGISTER(Roadside);
REGISTER(RoadsideClearing);

} // namespace ys
