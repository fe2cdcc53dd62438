#pragma once

#include "engine/scene/component.h"

namespace ys {

/// A stack of money that the runner picks up. Its value is drawn then, and grows with the income upgrade.
class BlockMoney : public Component {
public:
    void fields(Fields& f) override;

    /// Leaves its parent and drops to a point of the world.
    void fallDown(Vec3 position);
    void forceCollected() { onCollected(); }

protected:
    void onStart() override;
    /// Books the money and tells how much it was.
    virtual float pay();

private:
    void onTriggerEnter(Collider& other) override;
    void onCollected();

    float _particleScale = 1;
    bool _isTaken = false;
    int _remoteFactor = 10; // percent for each point of income
    float reward_incremental_min_float = 40;
    float reward_incremental_max_float = 60;
};

/// Money of a value that its dropper sets. It does not count towards the level's reward.
class MoneyBag : public BlockMoney {
public:
    void fields(Fields& f) override;

    float Value = 0;

private:
    void onStart() override {}
    float pay() override;
};

} // namespace ys
