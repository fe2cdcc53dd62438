#pragma once

#include "engine/core/math.h"
#include "engine/render/mesh.h"

#include <array>
#include <cstdint>

namespace ys {

struct ParticleSettings;

struct EmitterPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
};

/// A particle at one moment, in world space.
struct ParticleState {
    Vec3 position;
    Vec3 velocity;
    Vec2 size;
    Color color;
    /// In the world; for a picture that faces the camera, within the view.
    Quat rotation;
};

/// Picks points on a mesh, evenly by area.
class MeshSurface {
public:
    /// Cheap when it is the mesh of the last call.
    void use(const MeshRef& mesh);
    /// `where` is three numbers from 0 to 1. The origin, facing up, when there is no surface.
    Ray pick(Vec3 where) const;

private:
    MeshRef _mesh;
    std::vector<float> _areaUpTo; // by triangle
};

/// Works out a particle's whole flight from its seed, so that nothing needs simulating while nobody looks.
ParticleState evaluateParticle(const ParticleSettings& settings, const MeshSurface& surface, const EmitterPose& emitter,
                               std::uint32_t seed, float age, float lifetime);

/// The corners of its picture for a view turned by `view`: bottom left, top left, top right, bottom right.
std::array<Vec3, 4> particleCorners(const ParticleSettings& settings, const ParticleState& particle, const Quat& view);

} // namespace ys
