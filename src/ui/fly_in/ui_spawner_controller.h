#pragma once

namespace ys {

enum class SpawnerType { Star, Money, Rocket, MetaCurrency, Bullet };

// Placeholder: shows nothing.
class UISpawnerController {
public:
    static void spawn(SpawnerType) {}
};

} // namespace ys
