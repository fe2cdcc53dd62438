#pragma once

#include "engine/scene/component.h"

namespace ys {

class Text;

/// The year marker: it follows the runner on the screen and counts toward the run's year.
class UIYearController : public Component {
public:
    void fields(Fields& f) override;
    /// Starts at the run's year.
    void bindScreenTarget(Handle<SceneObject> target);
    void updateTheYears(int newYears) { _targetYears = newYears; }
    /// One step of the count. The runner's mover calls it in every frame.
    void update();

private:
    void onLateUpdate() override { follow(); }
    int executionOrder() const override { return 100; }
    void follow();

    Handle<Text> _yearText;
    Handle<SceneObject> _screenTarget;
    int _currentYears = 0;
    int _targetYears = 0;
};

} // namespace ys
