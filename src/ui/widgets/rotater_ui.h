#pragma once

#include "engine/scene/component.h"

namespace ys {

/// Spins a graphic, such as the rays behind a reward.
class RotaterUI : public Component {
public:
    void fields(Fields& f) override;
    void startRotating() { _shouldRotate = true; }
    void stopRotating() { _shouldRotate = false; }

private:
    void onUpdate() override;

    float _angulerSpeed = -45; // degrees a second, anticlockwise
    bool _shouldRotate = false;
};

} // namespace ys
