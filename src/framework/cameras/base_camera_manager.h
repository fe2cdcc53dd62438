#pragma once

#include "framework/cameras/camera_type.h"
#include "framework/singletons/singleton.h"

#include <map>

namespace ys {

class CameraBrain;
template <class T>
class BaseVelnoVirtualCamera;

/// Keeps exactly one of the scene's virtual cameras switched on, and switches between them by type.
template <class T>
class BaseCameraManager : public BaseSingleton<BaseCameraManager<T>> {
public:
    /// Collects the cameras that are active and leaves on only that of the highest priority.
    void initalize();
    /// Throws when the scene has no camera of that type.
    void switchCamera(T type);

    Handle<CameraBrain> cameraBrain() const { return _cameraBrain; }

protected:
    void activateVirtualCameras();
    void deactivateVirtualCameras();

private:
    using CameraHandle = Handle<BaseVelnoVirtualCamera<T>>;

    Handle<CameraBrain> _cameraBrain;
    std::vector<CameraHandle> _virtualCameras;
    std::map<T, CameraHandle> _cachedDict;
    CameraHandle _activeCamera;
};

extern template class BaseCameraManager<CameraType>;

} // namespace ys
