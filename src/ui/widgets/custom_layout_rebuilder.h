#pragma once

namespace ys {

class SceneObject;

namespace CustomLayoutRebuilder {

/// Settles every layout on and below `root` now, so that a list can be measured right after it was filled.
void ForceRebuildChildrenLayoutImmediate(SceneObject* root);

} // namespace CustomLayoutRebuilder

} // namespace ys
