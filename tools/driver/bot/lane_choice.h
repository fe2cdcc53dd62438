#pragma once

#include "engine/core/object.h"

#include <vector>

namespace ys {

/// Steers as a sensible player would, who also sees which way things are sliding.
class LaneChooser {
public:
    /// The x at which to be, given what lies ahead of the runner.
    float choose();

    struct Sighting {
        ObjectId collider;
        float x = 0;
        float time = 0;
    };

private:
    std::vector<Sighting> _lastSeen;
};

} // namespace ys
