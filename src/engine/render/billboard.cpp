/*
 * Copies the main camera's rotation to the object in each late update, or its heading alone when
 * upright; without a main camera nothing turns.
 */
#include "engine/render/billboard.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"

namespace ys {

REGISTER(Billboard);

void Billboard::fields(Fields& f) {
    f("upright", upright);
}

void Billboard::onLateUpdate() {
    const Handle<Camera> camera = Camera::main();
    if (!camera) return;
    const SceneObject& eye = camera->object();
    object().setRotation(upright ? lookRotation(eye.forward() * Vec3(1, 0, 1)) : eye.rotation());
}

} // namespace ys
