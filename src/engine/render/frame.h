#pragma once

#include "engine/input/screen.h"

namespace ys {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

// Placeholder: draws nothing.
inline FrameStats drawFrame(const Viewport&) {
    return {};
}

} // namespace ys
