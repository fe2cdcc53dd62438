#pragma once

#include "run/enemies/enemies.h"

namespace ys {

/// One kind of a horde, with its share of the places.
struct HoardItem {
    void fields(Fields& f);

    Template<HoardEnemyController> hordItem;
    float weight = 1;
};

/// A block of runners in rows, which lead away from the player. It decides who stands where, and may start them all.
class EnemyHoardController : public Component {
public:
    void fields(Fields& f) override;
    /// Throws when there are no line positions.
    Vec3 getHoardPosition(int index) const;

private:
    void onStart() override { createHoard(); }
    void onUpdate() override;
    void createHoard();
    void addEnemies(const HoardItem& kind, int count);

    int _enemyCount = 10;
    float _enemyHorizontalDistance = 2; // between two rows
    std::vector<float> _linePositions;  // the x of each place in a row
    std::vector<HoardItem> _hordItems;
    int _initHealth = 1;
    float _speedFactor = 0;
    StartRunType _runType = StartRunType::All;
    float _distanceToStartRunAction = 0;
    float _distanceToLineAction = 0;

    std::vector<Handle<HoardEnemyController>> _createdHoardItems;
    bool _isStartToAllRun = false;
};

} // namespace ys
