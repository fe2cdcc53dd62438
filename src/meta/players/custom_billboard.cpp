/*
 * Each frame turns the object towards the camera found at start, then gives the locked axes back
 * the Euler angles they had at that moment.
 */
#include "engine/content/fields.h"
#include "engine/render/camera.h"

namespace ys {

/// Turns its object's +z to the main camera, except about the locked axes.
class CustomBillboard : public Component {
public:
    void fields(Fields& f) override {
        f("_lockRotationX", _lockRotationX)("_lockRotationY", _lockRotationY)("_lockRotationZ", _lockRotationZ);
    }

protected:
    // Called from onUpdate only once a camera is known to exist, hence no check here.
    virtual Quat GetRotation() const { return lookRotation(_camera->object().position() - object().position()); }

private:
    void onStart() override {
        _camera = Camera::main();
        _initialRotation = object().eulerAngles();
    }

    void onUpdate() override {
        if (!_camera) return;
        const glm::bvec3 locked(_lockRotationX, _lockRotationY, _lockRotationZ);
        // Where a flag is true, mix takes the starting angle: with only Y locked, y stays as it
        // was and x and z follow the camera.
        object().setEulerAngles(glm::mix(eulerOf(GetRotation()), _initialRotation, locked));
    }

    bool _lockRotationX = false;
    bool _lockRotationY = false;
    bool _lockRotationZ = false;
    Handle<Camera> _camera;
    Vec3 _initialRotation;
};

REGISTER(CustomBillboard);

} // namespace ys
