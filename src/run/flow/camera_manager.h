#pragma once

#include "framework/cameras/base_camera_manager.h"

namespace ys {

/// A scene's camera switcher: `CameraManager::instance()->switchCamera(CameraType::Runner)`.
class CameraManager : public BaseCameraManager<CameraType> {};

} // namespace ys
