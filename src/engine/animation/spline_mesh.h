#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace ys {

/// Gives the MeshRenderer on its object a mesh that follows the Spline there: cross-sections drawn out along it, and a
/// model repeated on it. The path is cut into equal stretches of about `spacing`.
class SplineMesh : public Component {
public:
    void fields(Fields& f) override;

private:
    struct Strip {
        /// From left to right over the top.
        std::vector<Vec2> profile;
        /// Taken in turn by the stretches.
        std::vector<Color> colors;

        void fields(Fields& f);
    };

    void onAwake() override;
    void rebuild();

    std::vector<Strip> _strips;
    MeshRef _model;
    float _spacing = 5;
};

} // namespace ys
