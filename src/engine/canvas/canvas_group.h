#pragma once

#include "engine/scene/component.h"

namespace ys {

/// Fades, locks or lets touches through an object and all below it. A group at alpha 0 still blocks touches.
class CanvasGroup final : public Component {
public:
    void fields(Fields& f) override;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace ys
