/*
 * Turns a many-sided floor to its next or previous face, giving that face its material before the
 * turn begins.
 */
#include "meta/world/floor_controller.h"

#include "engine/content/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/transform_tweens.h"

namespace ys {

REGISTER(FloorController);

void FloorController::fields(Fields& f) {
    f("_renderers", _renderers);
}

void FloorController::SetMaterial(MaterialRef material) {
    _renderers.at(_currentIdx)->setMaterial(std::move(material));
}

Tween FloorController::GoForward(MaterialRef material, float duration) {
    return turnTo(_currentIdx + 1, std::move(material), duration);
}

void FloorController::GoBack(MaterialRef material, float duration) {
    turnTo(std::abs(_currentIdx - 1), std::move(material), duration);
}

Tween FloorController::turnTo(int face, MaterialRef material, float duration) {
    // Past the last face it starts again at 0.
    _currentIdx = face % int(_renderers.size());
    SetMaterial(std::move(material));
    _tweener.kill();
    // Faces are a quarter turn apart, offset by 45 degrees: face 0 rests at -45, face 2 at 135.
    // The earlier turn is killed so that two do not pull at once.
    _tweener = tweenLocalRotate(object(), Vec3(0, float(_currentIdx) * 90 - 45, 0), duration);
    return _tweener;
}

} // namespace ys
