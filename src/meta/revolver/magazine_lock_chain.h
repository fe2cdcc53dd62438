#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace ys {

class RigidBody;

/// The chain that hangs on the cylinder while the next shot costs a video.
class MagazineLockChain : public Component {
public:
    void fields(Fields& f) override;

    void Show();
    /// The links fall, and the chain is destroyed a little later.
    void Unlock();
    void Hide() { Unlock(); }
    /// Waits only for the chain to have appeared; its fall holds nothing up.
    Routine WaitForUnlock();

private:
    void onAwake() override { _initialScale = object().localScale(); }

    std::vector<Handle<RigidBody>> _rigidbodies;
    Tween _tween;
    Vec3 _initialScale{1};
};

} // namespace ys
