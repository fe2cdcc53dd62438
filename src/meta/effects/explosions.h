#pragma once

#include "engine/core/math.h"

namespace ys {

// A hit on a settlement, with its sound and its vibration.
void spawnNukeExplosion(Vec3 position);
void spawnNormalExplosion(Vec3 position);

} // namespace ys
