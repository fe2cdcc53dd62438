#include "ui/widgets/custom_layout_rebuilder.h"

#include "engine/canvas/layout.h"

namespace ys {

void CustomLayoutRebuilder::ForceRebuildChildrenLayoutImmediate(SceneObject* root) {
    if (root) Layout::rebuildNow(*root); // reaches every group and fitter below it
}

} // namespace ys
