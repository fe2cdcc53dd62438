#pragma once

namespace ys::Time {

// All in seconds. Game time follows the time scale; unscaled time does not.

inline constexpr float fixedDelta = 0.02f;
/// A slower frame counts as this long.
inline constexpr float maxDelta = 0.2f;

/// Game time since the last frame; inside the physics step, the step's length.
float delta();
float unscaledDelta();
/// Game time since launch; inside the physics step, that step's time.
float now();
float unscaledNow();
/// How far this frame lies past the last physics step, from 0 to 1: for drawing stepped motion evenly.
float fixedFraction();
/// 0 before the first frame.
long long frame();

float scale();
/// 0 stops game time and the physics step. Takes effect with the next frame.
void setScale(float scale);

} // namespace ys::Time
