/*
 * Turns its object about the z axis while switched on, scaled by frame time so the speed doesn't
 * depend on the frame rate.
 */
#include "ui/widgets/rotater_ui.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"

namespace ys {

REGISTER(RotaterUI);

void RotaterUI::fields(Fields& f) {
    f("_angulerSpeed", _angulerSpeed)("_shouldRotate", _shouldRotate);
}

void RotaterUI::onUpdate() {
    if (_shouldRotate) object().rotate({0, 0, _angulerSpeed * Time::delta()});
}

} // namespace ys
