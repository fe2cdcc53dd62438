#pragma once

#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_settings.h"
#include "engine/render/renderer.h"

namespace ys {

class MeshRenderer;

/// Emits particles. An effect is one system, with further ones on the objects below it: playing, stopping, clearing
/// and isAlive() take those in. Switching it off clears it. It never draws from the game's random sequence.
class ParticleSystem : public Renderer {
public:
    void fields(Fields& f) override;

    /// Starts a round, unless one is running. The first particles appear in the late step.
    void play(bool withChildren = true);
    /// Ends the emission; the particles live on.
    void stop(bool withChildren = true);
    void clear(bool withChildren = true);
    /// At once, whether playing or not.
    void emit(int count);

    bool isEmitting() const { return _emitting; }
    /// Emitting, or with particles left.
    bool isAlive(bool withChildren = true) const;
    int particleCount() const { return int(_particles.size()); }
    /// Oldest first.
    std::vector<ParticleState> particles() const;

    void setColor(Color color) { settings.color = Gradient({{0, color}}); }
    /// Emits from the surface of a renderer's mesh, wherever that is.
    void emitFrom(MeshRenderer& renderer);

    void collect(DrawList& list) override;

    ParticleSettings settings;
    /// A played effect has died out; its stop action follows.
    Signal<> stopped;

private:
    struct Particle {
        double birth; // on _clock
        float lifetime;
        std::uint32_t seed;
        EmitterPose emitter;
    };

    int executionOrder() const override { return 1000; }
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

    template <class Change>
    void forEachSystem(bool withChildren, Change change);
    EmitterPose emitterPose() const;
    void advance(float delta);
    void runEmission(float delta);
    /// Spreads the births evenly over the last `span` seconds, and over the way that the emitter came in them.
    void spawn(int count, float span, Vec3 way);
    void finish();

    std::vector<Particle> _particles;
    RandomGenerator _random;
    double _clock = 0;
    float _roundTime = 0; // negative during the delay
    float _owed = 0;      // the part of a particle that the rates have not yet made
    std::optional<Vec3> _lastPosition;
    bool _emitting = false;
    bool _burstDue = false;
    bool _running = false; // played, and its end not yet told
    Handle<SceneObject> _shapeObject;
    mutable MeshSurface _surface;
};

} // namespace ys
