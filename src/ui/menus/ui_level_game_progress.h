#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace ys {

class Image;

/// A bar whose right edge creeps up to its target, and falls to it at once.
class UILevelGameProgress : public Component {
public:
    void fields(Fields& f) override;
    void initialize() { update(0); }
    void update(float fillRatio);

private:
    void onUpdate() override;

    Handle<Image> _background;
    Handle<Image> _progressBar;
    float _progressAnimateSpeed = 0.1f; // of the bar's length a second
    float _ratio = 0;
    float _animatedRatioValue = 0;
};

/// Feeds the bar of its object with the runner's way to the finish line, and shows it only on that way.
class UIRunProgress : public Component {
public:
    void fields(Fields& f) override;

private:
    void onUpdate() override;

    Handle<SceneObject> _container;
    std::optional<float> _finishZ; // looked up when the run starts; 0 on a track without a finish line
};

} // namespace ys
