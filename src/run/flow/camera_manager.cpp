/*
 * Registers the camera switcher, whose behaviour comes from its base template.
 */
#include "run/flow/camera_manager.h"

#include "engine/content/registry.h"

namespace ys {

REGISTER(CameraManager);

} // namespace ys
