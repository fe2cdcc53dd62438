#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace ys {

class Material;
class MeshRenderer;

/// The sea under the settlements: a turntable of which one quarter is in view. Each turn brings round a quarter in the
/// next settlement's colour.
class FloorController : public Component {
public:
    void fields(Fields& f) override;

    /// Of the face in view.
    void SetMaterial(std::shared_ptr<Material> material);
    Tween GoForward(std::shared_ptr<Material> material, float duration);
    void GoBack(std::shared_ptr<Material> material, float duration);

private:
    Tween turnTo(int face, std::shared_ptr<Material> material, float duration);

    std::vector<Handle<MeshRenderer>> _renderers;
    Tween _tweener;
    int _currentIdx = 0;
};

} // namespace ys
