#pragma once

#include <vector>

#include "framework/singletons/singleton.h"

namespace ys {

class UIBaseSpawner;

enum class SpawnerType { Star, Money, Rocket, MetaCurrency, Bullet };

struct UISpawnerItem {
    SpawnerType type = SpawnerType::Star;
    Handle<UIBaseSpawner> spawner;

    void fields(Fields& f);
};

/// Starts the fly-in of a reward's icons to its counter.
class UISpawnerController : public BaseSingleton<UISpawnerController> {
public:
    /// Does nothing for a kind without a row, or in a scene without a controller.
    static void spawn(SpawnerType type);

    void fields(Fields& f) override;

private:
    std::vector<UISpawnerItem> _spawners;
};

} // namespace ys
