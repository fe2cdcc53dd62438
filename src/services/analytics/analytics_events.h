#pragma once

namespace ys {

struct LevelCompleteEventData {
    float time = 0; // seconds of the end game
    float score = 0;
};

} // namespace ys
