#pragma once

#include "engine/scene/component.h"

namespace ys {

class ParticleSystem;
struct Mesh;

/// The burst of a completed building: sparks from its surface, and a swelling ghost of its shape.
class BuildingPropUnlock : public Component {
public:
    void fields(Fields& f) override;
    void play(const std::shared_ptr<const Mesh>& mesh, Vec3 propScale);

private:
    std::vector<Handle<ParticleSystem>> _shapeMeshs; // emit from the mesh
    Handle<ParticleSystem> _rendererMesh;            // draws the mesh
};

} // namespace ys
