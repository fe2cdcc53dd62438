#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace ys {

/// Sweeps a band of light over the Image of its object.
class Shine final : public Component {
public:
    void fields(Fields& f) override;
    void play();
    void stop();
    bool isPlaying() const { return _elapsed.has_value(); }

    float duration = 0.7f; // seconds
    float pause = 2;       // seconds between the sweeps of a loop
    bool loop = false;
    bool playOnEnable = false;

private:
    void onEnable() override;
    void onDisable() override { stop(); }
    void onUpdate() override;
    void show(float progress);

    std::optional<float> _elapsed;
};

} // namespace ys
