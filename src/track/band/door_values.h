#pragma once

#include "engine/canvas/sprite.h"

#include <vector>

namespace ys {

class SpriteAtlasSO;

/// The years of the bullet doors at an upgrade level: at least `count` of them, three to a tour. A remote row that is
/// broken or too short is logged, and the built-in one serves.
std::vector<int> bulletDoorValues(int level, int count);
/// The looks wrap round.
Sprite valueBoxSprite(const SpriteAtlasSO& atlas, int level);

} // namespace ys
