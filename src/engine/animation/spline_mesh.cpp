/*
 * Builds a mesh along a spline by sampling it at equal distances, and builds it anew whenever the
 * spline signals a change. For each stretch, profiles become quads between its two ends and the
 * model is placed at its middle.
 */
#include "engine/animation/spline_mesh.h"

#include "engine/animation/spline.h"
#include "engine/content/fields.h"
#include "engine/render/mesh_renderer.h"

namespace ys {
namespace {

void extrude(MeshBuilder& builder, const std::vector<Vec2>& profile, const Spline::Sample& from,
             const Spline::Sample& to, Color color) {
    // Profile points lie in the plane across the path, as +z of a sample runs along it.
    const auto place = [](const Spline::Sample& at, Vec2 point) { return at.position + at.rotation * Vec3(point, 0); };
    // Each pair of neighbouring points makes one quad, so a profile of fewer than two points draws
    // nothing.
    for (size_t i = 1; i < profile.size(); ++i)
        builder.addQuad(place(from, profile[i - 1]), place(to, profile[i - 1]), place(to, profile[i]),
                        place(from, profile[i]), {color});
}

} // namespace

REGISTER(SplineMesh);

void SplineMesh::Strip::fields(Fields& f) {
    f("profile", profile)("colors", colors);
}

void SplineMesh::fields(Fields& f) {
    f("strips", _strips)("model", _model)("spacing", _spacing);
}

void SplineMesh::onAwake() {
    getComponent<Spline>()->rebuilt.add(this, &SplineMesh::rebuild);
    // A signal sent before the subscription goes unheard, so the first mesh is built directly.
    rebuild();
}

void SplineMesh::rebuild() {
    const Spline& spline = *getComponent<Spline>();
    // A length of 12 with spacing 5 rounds to 2 stretches of 6. The lower bounds keep both
    // divisors above 0.
    const int count = std::max(roundToInt(spline.length() / std::max(_spacing, 0.1f)), 1);
    const float stretch = spline.length() / float(count);
    MeshBuilder builder;
    // An empty or zero-length path skips the loop and sets an empty mesh.
    for (int i = 0; i < count && stretch > 0; ++i) {
        const auto at = [&](float share) { return spline.sampleAt((float(i) + share) * stretch); };
        for (const Strip& strip : _strips)
            extrude(builder, strip.profile, at(0), at(1),
                    strip.colors.empty() ? Color() : strip.colors[i % strip.colors.size()]);
        if (_model)
            builder.addMesh(*_model, composeMatrix(at(0.5f).position, at(0.5f).rotation, {1, 1, stretch / _spacing}));
    }
    object().getOrAddComponent<MeshRenderer>()->setMesh(builder.build());
}

} // namespace ys
