#pragma once

#include "engine/scene/component.h"

namespace ys {

class Material;

/// Lays an ultimate's material over the whole picture, whichever virtual camera is live, through the MeshRenderer
/// beside it.
class ScreenEffect : public Component {
public:
    void activate(const std::shared_ptr<Material>& material);
    void deactivate();
};

} // namespace ys
