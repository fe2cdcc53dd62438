/*
 * Finds the scene's virtual cameras, indexes them by type and keeps track of the active one.
 * initalize() has to run before switchCamera(), which looks only in that index. The sorted list
 * decides the first camera, and the map serves the later switches.
 */
#include "framework/cameras/base_camera_manager.h"

#include "engine/camera/camera_brain.h"
#include "engine/core/enums.h"
#include "engine/scene/scenes.h"
#include "framework/cameras/velno_virtual_camera.h"
#include "platform/log.h"

#include <fmt/format.h>

namespace ys {

template <class T>
void BaseCameraManager<T>::initalize() {
    _cameraBrain = findObject<CameraBrain>();
    _virtualCameras = findObjects<BaseVelnoVirtualCamera<T>>();
    _cachedDict.clear();
    // If two cameras share a type, the one found later takes the entry. The other can still win by
    // priority at the start, but switchCamera() cannot reach it.
    for (const CameraHandle& camera : _virtualCameras) _cachedDict[camera->type()] = camera;
    // Highest first, with ties in the order found: priorities 10, 20, 20 put the first 20 in
    // front.
    std::ranges::stable_sort(_virtualCameras, std::greater(), [](const auto& c) { return c->getCameraPriority(); });

    deactivateVirtualCameras();
    _activeCamera = _virtualCameras.empty() ? CameraHandle() : _virtualCameras.front();
    if (_activeCamera) _activeCamera->activate();
    Log::info("[BaseCameraManager::initialize()]");
}

template <class T>
void BaseCameraManager<T>::switchCamera(T type) {
    const auto found = _cachedDict.find(type);
    if (found == _cachedDict.end())
        throw std::out_of_range(fmt::format(
            "[BaseCameraManager::switchCamera] Type: '{0}' could not be found in cached dictionary.", enumName(type)));
    // Leaves the active camera alone instead of switching it off and on again.
    if (found->second.get() == _activeCamera.get()) return;
    if (_activeCamera) _activeCamera->deactivate();
    _activeCamera = found->second;
    _activeCamera->activate();
}

template <class T>
void BaseCameraManager<T>::activateVirtualCameras() {
    for (const CameraHandle& camera : _virtualCameras) camera->activate();
}

template <class T>
void BaseCameraManager<T>::deactivateVirtualCameras() {
    for (const CameraHandle& camera : _virtualCameras) camera->deactivate();
}

template class BaseCameraManager<CameraType>;

} // namespace ys
