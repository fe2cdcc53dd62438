/*
 * Declares the camera component's serialized fields and instantiates the template for CameraType.
 */
#include "framework/cameras/velno_virtual_camera.h"

#include "engine/content/fields.h"

namespace ys {

template <class T>
void BaseVelnoVirtualCamera<T>::fields(Fields& f) {
    f("_type", _type)("_virtualCamera", _virtualCamera);
}

template class BaseVelnoVirtualCamera<CameraType>;
REGISTER(VelnoVirtualCamera);

} // namespace ys
