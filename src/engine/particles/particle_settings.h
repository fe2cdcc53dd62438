#pragma once

#include "engine/canvas/sprite.h"
#include "engine/core/curve.h"
#include "engine/render/mesh.h"

namespace ys {

class Fields;

/// A value that each particle draws for itself. In JSON a number, or [lowest, highest].
struct Spread {
    float low = 0, high = 0;

    Spread(float value = 0) : low(value), high(value) {}
    Spread(float lowest, float highest) : low(lowest), high(highest) {}

    float at(float share) const { return low + (high - low) * share; }
    void read(const Reader& reader);
    void write(Writer writer) const;
};

/// Where particles start, and which way they fly.
enum class EmitterShape {
    Sphere, ///< within `radius`, outwards
    Dome,   ///< the half of that which lies towards `direction`
    Cone,   ///< from a disc of `radius`, up to `angle` away from `direction`
    Circle, ///< on the rim of a circle about `direction`, outwards
    Box,    ///< within `box`, towards `direction`
    Mesh,   ///< on the surface of a mesh, along its normals
};

/// How a particle's picture is turned.
enum class ParticleFacing {
    Camera,
    Velocity, ///< its top points the way it flies, and speed stretches it
    Flat,     ///< lies across `direction`: on the ground, unless that is changed
    Tumble,   ///< spins about an axis of its own, as paper does
};

enum class ParticleStopAction { None, Disable, Destroy };

/// What a particle system emits and how that looks. Times are seconds, angles degrees; lengths are in the space of
/// the system's object, so that scaling the object scales the effect.
struct ParticleSettings {
    void fields(Fields& f);

    float duration = 0; // of the emission; a loop repeats after it
    float delay = 0;
    bool loop = false;
    bool prewarm = false; // starts as if it had long been running
    bool playOnAwake = true;
    bool unscaledTime = false;
    ParticleStopAction stopAction = ParticleStopAction::None;

    int burst = 0;         // at the start of each round
    float rate = 0;        // a second
    float ratePerUnit = 0; // for each unit that the object moves
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 box{1};
    Vec3 direction = Axis::up;
    MeshRef shapeMesh;
    Vec3 shapeScale{1};
    /// Particles stay where they were emitted instead of moving with the object.
    bool world = false;

    Spread lifetime = 1;
    Spread speed = 0;
    Vec3 drift;        // a second, untouched by drag
    float gravity = 0; // down the world's y axis, a second squared
    float drag = 0;    // speed falls to 1/e in 1/drag seconds
    float sway = 0;    // reach of a slow sideways swing

    Sprite sprite;
    /// Drawn in place of the sprite.
    MeshRef model;
    ParticleFacing facing = ParticleFacing::Camera;
    bool additive = false;
    Spread size = 1;
    float aspect = 1;  // height over width
    float stretch = 0; // added height for each unit of speed
    Spread rotation = 0;
    Spread spin = 0; // a second
    Curve sizeOverLife = Curve::constant(1);
    /// Each particle starts with one point of `color`, times one entry of `palette`.
    Gradient color;
    std::vector<Color> palette;
    Gradient colorOverLife;
    float fade = 0.3f; // the last share of its life, over which it fades out
};

} // namespace ys
