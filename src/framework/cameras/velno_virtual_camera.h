/*
 * Ties a virtual camera to a type key and switches it by activating or deactivating the camera's
 * own object.
 */
#pragma once

#include "engine/camera/virtual_camera.h"
#include "framework/cameras/camera_type.h"

namespace ys {

/// Gives a virtual camera the key by which the camera manager switches to it.
template <class T>
class BaseVelnoVirtualCamera : public Component {
public:
    void fields(Fields& f) override;

    T type() const { return _type; }
    Handle<VirtualCamera> virtualCamera() const { return _virtualCamera; }
    // Read from the camera on each call, so _virtualCamera must be assigned.
    int getCameraPriority() const { return _virtualCamera->priority; }
    bool isActive() const { return _isActive; }
    void activate() { setActive(true); }
    void deactivate() { setActive(false); }

private:
    void setActive(bool active) {
        _isActive = active;
        // Switches the object that holds the camera, which need not be the one holding this
        // component.
        _virtualCamera->object().setActive(active);
    }

    T _type{};
    Handle<VirtualCamera> _virtualCamera;
    // Records the last activate() or deactivate(), not the object's state before the first of
    // them.
    bool _isActive = false;
};

extern template class BaseVelnoVirtualCamera<CameraType>;

class VelnoVirtualCamera : public BaseVelnoVirtualCamera<CameraType> {};

} // namespace ys
