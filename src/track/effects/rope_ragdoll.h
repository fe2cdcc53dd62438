#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace ys {

class MeshRenderer;

/// A loose end of rope, of hinged pieces, that is thrown when a roped box is cut.
class RopeRagdoll : public Component {
public:
    void fields(Fields& f) override;
    MaterialRef material() const;
    /// For all its pieces.
    void setMaterial(const MaterialRef& material);
    void ExplodeEffect(Vec3 position);

private:
    void onAwake() override;

    Handle<MeshRenderer> _renderer;
    std::vector<Handle<SceneObject>> _randomRotateTransforms;
};

} // namespace ys
