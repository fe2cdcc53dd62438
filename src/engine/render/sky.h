#pragma once

#include "engine/content/data_asset.h"
#include "engine/core/math.h"

#include <memory>

namespace ys {

struct Mesh;

/// The weather of a scene: a gradient with clouds, the haze in which the distance melts into it, and the light.
class Sky : public DataAsset {
public:
    void fields(Fields& f) override;

    /// The dome and the clouds, as directions from the eye. Alpha says how much a colour hides the gradient.
    const Mesh& mesh() const;

    Color zenith = Color::rgb(0x35a2ff);
    Color horizon = Color::rgb(0xd9f2ff);
    float spread = 0.42f; // the sine of the elevation at which the zenith's colour is reached
    Color cloudColor;
    int cloudCount = 32; // all the way round
    float hazeStart = 45;
    float hazeEnd = 170; // nothing is drawn beyond it

    Vec3 toSun{-0.38f, 0.68f, -0.62f};
    Color sunColor{0.44f, 0.4f, 0.31f};
    Color skyLight{0.68f, 0.71f, 0.78f};
    Color groundLight{0.56f, 0.54f, 0.63f};

private:
    mutable std::shared_ptr<const Mesh> _mesh;
};

} // namespace ys
