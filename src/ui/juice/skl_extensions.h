#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace ys {

namespace SKLExtensions {

/// Calls back at the next tween update, also while time stands still, unless the component is destroyed first.
void nextFrame(const Component& component, Action callback);

/// The touch targets under the pointer, topmost first.
std::vector<Handle<SceneObject>> GetEventSystemRaycastResults();
/// Whether any of them is on the interface's layer.
bool IsPointerOverUIElement(const std::vector<Handle<SceneObject>>& results = GetEventSystemRaycastResults());

} // namespace SKLExtensions

} // namespace ys
