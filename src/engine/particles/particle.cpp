/*
 * Computes a particle's state from its settings, seed and age in closed form, without stepping
 * through earlier frames. evaluateParticle takes launch, speed, swing, size, colour and turn from
 * one generator in that order, so a draw added in the middle changes everything after it for the
 * same seed. particleCorners then makes a quad of the result for a given view. For mesh emitters,
 * MeshSurface::use must come before evaluation, since pick reads the area sums it builds.
 */
#include "engine/particles/particle.h"

#include "engine/core/random.h"
#include "engine/particles/particle_settings.h"

namespace ys {
namespace {

constexpr float kSwayRate = 4.5f; // radians a second

/// Where a particle starts and which way it flies, in the emitter's space.
Ray launch(const ParticleSettings& settings, const MeshSurface& surface, RandomGenerator& random) {
    const Vec3 axis = normalized(settings.direction);
    // Braces fix the order of the three draws from left to right, so a seed gives the same roll
    // each time.
    const Vec3 roll{random.value(), random.value(), random.value()};
    // A unit vector square to the axis, at a random angle about it. An axis close to vertical
    // needs another reference, because up would be nearly parallel to it.
    const Vec3 around = lookRotation(axis, std::abs(axis.y) > 0.9f ? Axis::forward : Axis::up) *
                        Vec3(std::cos(2 * pi * roll.x), std::sin(2 * pi * roll.x), 0);
    const auto tilted = [&](float cosine) { return axis * cosine + around * std::sqrt(1 - cosine * cosine); };
    // The cube root fills the ball evenly: a roll of 0.125 lands at half the radius, within which
    // an eighth of the volume lies.
    const auto outwards = [&](Vec3 way) { return Ray{way * settings.radius * std::cbrt(roll.z), way}; };

    switch (settings.shape) {
    case EmitterShape::Sphere: return outwards(tilted(2 * roll.y - 1));
    case EmitterShape::Dome: return outwards(tilted(roll.y));
    case EmitterShape::Cone:
        // One roll sets both distance and tilt, so particles in the middle fly straight and those
        // on the rim lean out by the full angle.
        return {around * settings.radius * std::sqrt(roll.y),
                tilted(lerp(1, std::cos(glm::radians(settings.angle)), roll.y))};
    case EmitterShape::Circle: return {around * settings.radius, around};
    case EmitterShape::Box: return {(roll - 0.5f) * settings.box, axis};
    case EmitterShape::Mesh: return surface.pick(roll);
    }
    return {};
}

Color colorOf(const ParticleSettings& settings, float share, RandomGenerator& random) {
    Color color = settings.color.evaluate(random.value()) * settings.colorOverLife.evaluate(share);
    if (!settings.palette.empty()) color = color * settings.palette[random.range(0, int(settings.palette.size()))];
    // With a fade of 0.3, a share of 0.85 leaves 0.15 / 0.3, half the alpha.
    if (settings.fade > 0) color.a *= clamp01((1 - share) / settings.fade);
    return color;
}

Quat rotationOf(const ParticleSettings& settings, const EmitterPose& emitter, float age, RandomGenerator& random) {
    const float start = settings.rotation.at(random.value());
    const float angle = start + settings.spin.at(random.value()) * age;
    if (settings.facing == ParticleFacing::Tumble)
        return angleAxis(angle, random.onUnitSphere()) * angleAxis(start, Axis::forward);
    if (settings.model) return emitter.rotation * angleAxis(angle, Axis::up);
    const Quat roll = angleAxis(angle, Axis::forward);
    if (settings.facing != ParticleFacing::Flat) return roll;
    return emitter.rotation * Quat(Axis::forward, normalized(settings.direction)) * roll;
}

} // namespace

void MeshSurface::use(const MeshRef& mesh) {
    if (mesh == _mesh) return;
    _mesh = mesh;
    _areaUpTo.clear();
    if (!mesh) return;
    float total = 0;
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh->vertices[mesh->indices[i + n]].position; };
        // These are doubled areas; the factor cancels in pick, which scales by the last sum.
        _areaUpTo.push_back(total += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))));
    }
}

Ray MeshSurface::pick(Vec3 where) const {
    if (_areaUpTo.empty()) return {{}, Axis::up};
    // For sums of 2 and 8, a where.x of 0.5 seeks 4 and finds the second triangle, which holds
    // three quarters of the area.
    const auto triangle = std::ranges::lower_bound(_areaUpTo, where.x * _areaUpTo.back()) - _areaUpTo.begin();
    const auto corner = [&](int n) -> const Vertex& { return _mesh->vertices[_mesh->indices[3 * triangle + n]]; };
    const Vec3 onEdge = glm::mix(corner(1).position, corner(2).position, where.y);
    // Without the square root, points would crowd around corner 0.
    return {glm::mix(corner(0).position, onEdge, std::sqrt(where.z)), corner(0).normal};
}

ParticleState evaluateParticle(const ParticleSettings& settings, const MeshSurface& surface, const EmitterPose& emitter,
                               std::uint32_t seed, float age, float lifetime) {
    RandomGenerator random(seed);
    const Ray start = launch(settings, surface, random);
    const Vec3 thrown = start.direction * settings.speed.at(random.value());

    // Under drag: the share of the first speed that is left, its integral over time, and the integral of that.
    const float left = std::exp(-settings.drag * age);
    // Without drag these are the limits of formulas that would divide by zero. With drag 2 at age
    // 0.5, left is 0.37 and flown 0.32, against 0.5 undragged.
    const float flown = settings.drag > 0 ? (1 - left) / settings.drag : age;
    const float fallen = settings.drag > 0 ? (age - flown) / settings.drag : age * age / 2;
    const float phase = 2 * pi * random.value();
    // Subtracting the sine of the phase makes the swing start at zero, so particles leave from
    // their launch point.
    const Vec3 swing = Axis::right * settings.sway * (std::sin(phase + kSwayRate * age) - std::sin(phase));

    const float scale = (std::abs(emitter.scale.x) + std::abs(emitter.scale.y)) / 2;
    const Vec3 gravity = Axis::up * (-settings.gravity * scale);
    const auto toWorld = [&](Vec3 local) { return emitter.rotation * (emitter.scale * local); };
    const Vec3 local = start.origin * settings.shapeScale + thrown * flown + settings.drift * age + swing;

    ParticleState state;
    state.position = emitter.position + toWorld(local) + gravity * fallen;
    state.velocity = toWorld(thrown * left + settings.drift) + gravity * flown;
    const float share = age / lifetime;
    const float width = scale * settings.size.at(random.value()) * settings.sizeOverLife.evaluate(share);
    state.size = {width, width * settings.aspect + settings.stretch * glm::length(state.velocity)};
    state.color = colorOf(settings, share, random);
    state.rotation = rotationOf(settings, emitter, age, random);
    return state;
}

std::array<Vec3, 4> particleCorners(const ParticleSettings& settings, const ParticleState& particle, const Quat& view) {
    Quat turn = particle.rotation;
    if (settings.facing == ParticleFacing::Velocity) {
        const Vec3 seen = glm::conjugate(view) * particle.velocity;
        // Flying right in the view gives atan2(-1, 0), minus a quarter turn, which takes up to
        // right.
        turn = glm::angleAxis(std::atan2(-seen.x, seen.y), Axis::forward);
    }
    if (settings.facing != ParticleFacing::Flat) turn = view * turn;
    const Vec3 right = turn * Axis::right * (particle.size.x / 2);
    const Vec3 up = turn * Axis::up * (particle.size.y / 2);
    const Vec3 center = particle.position;
    return {center - right - up, center - right + up, center + right + up, center + right - up};
}

} // namespace ys
