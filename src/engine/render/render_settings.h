#pragma once

#include "engine/core/engine.h"
#include "engine/render/sky.h"
#include "engine/scene/component.h"

namespace ys {

/// What holds for the whole picture.
struct RenderSettings : System {
    static RenderSettings& current() { return systemOf<RenderSettings>(); }

    /// None is a clear day.
    Handle<Sky> sky;
    /// Draws the sky's haze closer.
    bool fog = false;
    /// How high above the ground a thing may be before its BlobShadow has faded to its faintest.
    float shadowDistance = 5;
};

/// Gives a scene its sky and fog when it wakes.
class SceneSky : public Component {
public:
    void fields(Fields& f) override;

private:
    int executionOrder() const override { return -1000; }
    void onEnable() override;

    Handle<Sky> _sky;
    bool _fog = false;
};

} // namespace ys
