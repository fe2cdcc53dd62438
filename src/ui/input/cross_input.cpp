/*
 * Answers mouse-like questions from touch 0 alone. The queries ask hasAnyInput first, because
 * without a touch there is no touch 0 to read.
 */
#include "ui/input/cross_input.h"

#include "engine/canvas/pointer.h"
#include "engine/input/input.h"

namespace ys {

bool CrossInput::hasAnyInput() {
    return Input::touchCount() > 0;
}

bool CrossInput::GetMouseButtonDown() {
    return hasAnyInput() && Input::touch(0).phase == TouchPhase::Began;
}

bool CrossInput::GetMouseButton() {
    // Held is whatever is neither down nor up, so a finger that rests without moving counts too.
    return hasAnyInput() && !GetMouseButtonDown() && !GetMouseButtonUp();
}

bool CrossInput::GetMouseButtonUp() {
    return hasAnyInput() && Input::touch(0).isOver();
}

Vec3 CrossInput::mousePosition() {
    return hasAnyInput() ? Vec3(Input::touch(0).position, 0) : Vec3();
}

bool CrossInput::IsPointerOverUI() {
    return hasAnyInput() && Pointer::isOverInterface(Input::touch(0).fingerId);
}

} // namespace ys
