#pragma once

#include "engine/scene/component.h"

namespace ys {

/// A point of view that the CameraBrain can take. Of those that are enabled the highest priority is live, and among
/// equals the one enabled last. Without a target it stays where its object is.
class VirtualCamera : public Component {
public:
    void fields(Fields& f) override;

    /// The one that should be live; none when none is enabled.
    static Handle<VirtualCamera> foremost();

    /// Moves its object towards its targets by `delta` seconds of damping.
    void track(float delta);
    /// The next track() jumps to the targets, as it does after enabling and for a new target.
    void snap() { _tracked = {}; }

    int priority = 10;
    Handle<SceneObject> follow;
    /// From the followed point, along the world's axes.
    Vec3 followOffset;
    /// How much of the target's position counts on each axis: an x of 0.5 sways half as far as the runner does.
    Vec3 followWeight{1};
    /// Seconds in which the camera all but catches up, on each axis.
    Vec3 damping;
    Handle<SceneObject> lookAt;
    Vec3 lookOffset;
    float lookDamping = 0;

    float fieldOfView = 60; // vertical
    float nearClip = 0.3f;
    float farClip = 300;

private:
    void onEnable() override;
    void onDisable() override;

    /// The target of the last track(), or the camera itself when it had none.
    ObjectId _tracked;
};

} // namespace ys
