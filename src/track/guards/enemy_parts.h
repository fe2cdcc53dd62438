#pragma once

#include "engine/scene/component.h"

namespace ys {

/// Shows the background of an enemy's number once the runner is near.
class EnemyYearBar : public Component {
public:
    void fields(Fields& f) override;

private:
    void onUpdate() override;

    Handle<SceneObject> _background;
    bool _isAvailableToShown = false;
};

/// A projectile that a level places by itself: it flies forward from the start, to the end of its range.
class GuardBullet : public Component {
public:
    void fields(Fields& f) override;
    void onHit() { object().destroy(); }

private:
    void onStart() override { _initPosition = object().position(); }
    void onFixedUpdate() override;
    void onUpdate() override;

    float _force = 0; // 50 is one unit a second
    float _fireRange = 0;
    Vec3 _initPosition;
};

} // namespace ys
