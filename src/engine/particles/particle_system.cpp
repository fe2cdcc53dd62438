/*
 * Emits particles and draws them, storing for each just its birth, lifetime, seed and emitter
 * pose. Each late update moves the clock, drops what has expired and lets runEmission decide how
 * many to spawn; particles() works out their looks from the clock when they are drawn. play sets
 * up a round, stop ends emission but lets living particles run out, and finish follows once both
 * are over. collect leaves systems under a CanvasParticles to that component.
 */
#include "engine/particles/particle_system.h"

#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/particles/canvas_particles.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"

namespace ys {
namespace {

// Shared by the systems, which each draw a starting value on waking, so that two alike do not emit
// the same particles.
struct ParticleSeeds : System {
    RandomGenerator random{7919};
};

/// Brings a picture that faces the camera nearer by its radius without changing how it looks, so that the ground or
/// the thing that was hit does not slice through it.
void liftTowards(const View& view, const ParticleState& particle, std::array<Vec3, 4>& corners) {
    const float distance = glm::distance(view.position, particle.position);
    if (view.lens.orthographic || distance <= particle.size.x) return;
    // A particle 2 wide and 10 away moves each corner a tenth of the way to the eye, about one
    // unit.
    for (Vec3& corner : corners) corner = lerp(corner, view.position, particle.size.x / 2 / distance);
}

} // namespace

REGISTER(ParticleSystem);

void ParticleSystem::fields(Fields& f) {
    settings.fields(f);
}

template <class Change>
void ParticleSystem::forEachSystem(bool withChildren, Change change) {
    if (!withChildren) return change(*this);
    for (const auto& system : getComponentsInChildren<ParticleSystem>()) change(*system);
}

void ParticleSystem::play(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& system) {
        // A second call while emitting changes nothing, so it does not restart the delay or the
        // burst.
        if (system._emitting) return;
        system._emitting = system._burstDue = system._running = true;
        // Time below zero is the delay still to run.
        system._roundTime = -system.settings.delay;
        system._owed = 0;
        // Travel since an earlier run must not count, and the unset position marks the first
        // update for prewarm.
        system._lastPosition.reset();
    });
}

void ParticleSystem::stop(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::clear(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::emit(int count) {
    spawn(count, 0, {});
}

bool ParticleSystem::isAlive(bool withChildren) const {
    if (_emitting || !_particles.empty()) return true;
    return withChildren && std::ranges::any_of(getComponentsInChildren<ParticleSystem>(),
                                               [](const auto& system) { return system->isAlive(false); });
}

void ParticleSystem::emitFrom(MeshRenderer& renderer) {
    settings.shape = EmitterShape::Mesh;
    settings.shapeMesh = renderer.mesh();
    _shapeObject = renderer.object();
}

std::vector<ParticleState> ParticleSystem::particles() const {
    _surface.use(settings.shapeMesh);
    const EmitterPose pose = emitterPose();
    std::vector<ParticleState> states;
    states.reserve(_particles.size());
    // World particles keep the pose of their birth; the others follow the present one.
    for (const Particle& particle : _particles)
        states.push_back(evaluateParticle(settings, _surface, settings.world ? particle.emitter : pose, particle.seed,
                                          float(_clock - particle.birth), particle.lifetime));
    return states;
}

void ParticleSystem::collect(DrawList& list) {
    if (_particles.empty() || getComponentInParent<CanvasParticles>()) return;
    if (settings.model) {
        for (const ParticleState& particle : particles()) {
            const Vec3 scale{particle.size.x, particle.size.y, particle.size.x};
            list.addMesh(*settings.model, composeMatrix(particle.position, particle.rotation, scale), particle.color);
        }
        return;
    }

    const Quat view = lookRotation(list.view().forward, list.view().up);
    std::vector<EffectVertex> vertices;
    vertices.reserve(4 * _particles.size());
    for (const ParticleState& particle : particles()) {
        constexpr Vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        auto corners = particleCorners(settings, particle, view);
        if (settings.facing == ParticleFacing::Camera) liftTowards(list.view(), particle, corners);
        for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], particle.color});
    }
    // The later layers of an effect are drawn over the earlier ones.
    const bool isLayer = object().parent() && object().parent()->getComponent<ParticleSystem>();
    const float nearer = isLayer ? 0.01f * float(object().siblingIndex() + 1) : 0;
    list.addQuads(vertices, settings.sprite, settings.additive ? Blend::Additive : Blend::Alpha,
                  object().position() - view * Axis::forward * nearer);
}

void ParticleSystem::onAwake() {
    _random = RandomGenerator(systemOf<ParticleSeeds>().random.next());
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    if (settings.playOnAwake) play();
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    // Disabling drops the particles without finish(), so no stop action runs.
    _particles.clear();
    _emitting = _running = false;
}

void ParticleSystem::onLateUpdate() {
    if (!_running && _particles.empty()) return;
    // With a delay of 1 and lifetimes up to 3, the first update runs 4 seconds at once, of which
    // up to 3 emit.
    if (_emitting && settings.prewarm && !_lastPosition) advance(settings.delay + settings.lifetime.high);
    advance(settings.unscaledTime ? Time::unscaledDelta() : Time::delta());
    if (_running && !isAlive()) finish();
}

EmitterPose ParticleSystem::emitterPose() const {
    const SceneObject& source = _shapeObject ? *_shapeObject : object();
    return {source.position(), source.rotation(), source.worldScale()};
}

void ParticleSystem::advance(float delta) {
    _clock += delta;
    // Expired particles go before emission to make room under maxParticles.
    std::erase_if(_particles, [&](const Particle& particle) { return _clock - particle.birth >= particle.lifetime; });
    if (_emitting) runEmission(delta);
}

void ParticleSystem::runEmission(float delta) {
    const Vec3 position = object().position();
    const Vec3 way = position - std::exchange(_lastPosition, position).value_or(position);
    // Clipping leaves the delay out of the span: from -0.1, a step of 0.25 emits for 0.15 seconds.
    const float before = std::max(_roundTime, 0.f);
    _roundTime += delta;
    if (_roundTime < 0) return;

    if (std::exchange(_burstDue, false)) emit(settings.burst);
    const float span = (settings.loop ? _roundTime : std::min(_roundTime, settings.duration)) - before;
    _owed += settings.rate * span + settings.ratePerUnit * glm::length(way);
    // The fraction stays owed, so a rate of 10 at 0.016 seconds a frame still gives a particle on
    // the seventh.
    const int count = floorToInt(_owed);
    _owed -= float(count);
    spawn(count, span, way);

    if (_roundTime < settings.duration) return;
    _emitting = settings.loop;
    // With a duration of zero no further burst falls due: a loop bursts once and goes on with its
    // rates alone.
    _burstDue = settings.duration > 0;
    _roundTime = _burstDue ? repeat(_roundTime, settings.duration) : 0;
}

void ParticleSystem::spawn(int count, float span, Vec3 way) {
    count = std::min(count, settings.maxParticles - particleCount());
    if (count <= 0) return;
    const EmitterPose pose = emitterPose();
    // Births are spread over the step, oldest first: 4 in 0.2 seconds are 0.15, 0.1, 0.05 and 0
    // old, and set back along the way by the same share.
    for (int i = count - 1; i >= 0; --i) {
        const float ago = float(i) / float(count);
        const float lifetime = settings.lifetime.at(_random.value());
        // Leaves out those already dead, and zero lifetimes, which evaluateParticle would divide
        // by.
        if (span * ago >= lifetime) continue;
        _particles.push_back(
            {_clock - span * ago, lifetime, _random.next(), {pose.position - way * ago, pose.rotation, pose.scale}});
    }
}

void ParticleSystem::finish() {
    // Cleared first, so that a play() made from stopped() is not undone.
    _running = false;
    stopped();
    if (settings.stopAction == ParticleStopAction::Disable) object().setActive(false);
    if (settings.stopAction == ParticleStopAction::Destroy) object().destroy();
}

} // namespace ys
