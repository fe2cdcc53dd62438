#include "ui/juice/skl_extensions.h"

#include "engine/canvas/pointer.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "framework/events/tags.h"

#include <algorithm>

namespace ys {

void SKLExtensions::nextFrame(const Component& component, Action callback) {
    delayedCall(component, 0, std::move(callback));
}

std::vector<Handle<SceneObject>> SKLExtensions::GetEventSystemRaycastResults() {
    return Pointer::raycastAll(Input::mousePosition());
}

bool SKLExtensions::IsPointerOverUIElement(const std::vector<Handle<SceneObject>>& results) {
    // Content need not name the layer: a touch target on the default one belongs to the interface too.
    return std::ranges::any_of(
        results, [](const SceneObject* hit) { return hit && (hit->layer() == Layers::UI || hit->layer() == 0); });
}

} // namespace ys
