#pragma once

#include "engine/scene/component.h"

namespace ys {

class Camera;
class VirtualCamera;

/// Drives the Camera on its object: takes the view of the live virtual camera, eases over when another goes live,
/// and adds the shake of impulses. It is also where sounds are heard from.
class CameraBrain : public Component {
public:
    void fields(Fields& f) override;

    bool isBlending() const { return _blendLeft > 0; }
    /// Ends the blend and the live camera's lag in this frame: for after a teleport.
    void cut() { _cutting = true; }

    /// Seconds of game time.
    float blendTime = 1;

private:
    struct View {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 60;
    };
    struct Driver;

    void onEnable() override;
    void onDisable() override;
    void step();
    View blended(const View& goal) const;

    Handle<Camera> _camera;
    Handle<VirtualCamera> _live;
    View _view; // without the shake
    /// Where the blend began. The position counts from the live camera, so that a moving target stays in view.
    View _blendStart;
    float _blendLeft = 0;
    long long _firstFrame = 0;
    bool _cutting = false;
};

} // namespace ys
