#pragma once

#include "engine/core/curve.h"
#include "framework/singletons/singleton.h"

namespace ys {

class Image;
class Text;

/// A launch bar that follows no real load: it creeps along for a few seconds, fills and hides itself.
class LoadingScreenCanvas : public SingletonDontDestroy<LoadingScreenCanvas> {
public:
    void fields(Fields& f) override;

private:
    void onStart() override { start(run()); }
    Routine run();
    void show(float progress);

    Handle<Image> _innerBar;
    Handle<Text> _progressText;
    Curve _animationCurve = Curve::linear({{0, 0}, {1, 1}});
    Vec2 _loadingDuration{2, 3};            // seconds, least and most
    float _completePercentageDelay = 0.33f; // seconds
    Handle<SceneObject> _container;
};

} // namespace ys
