/*
 * Spawns particle systems from JSON settings, steps the engine through simulated time and checks
 * how many particles live, where they are and when an effect ends. Handles turn false once their
 * object is destroyed, which is how the tests see a stop action. The last test runs the effect
 * templates found in the content.
 */
#include "engine/content/content.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_fixture.h"

namespace ys {
namespace {

class Particles : public EngineTest {
protected:
    // The settings are the inside of a JSON object, without braces; an empty string leaves the
    // defaults.
    static Handle<ParticleSystem> spawnSystem(const std::string& settings) {
        return spawn(R"({"ParticleSystem": {)" + settings + "}}")->getComponent<ParticleSystem>();
    }
};

TEST_F(Particles, EmissionFollowsDelayBurstRateAndLimit) {
    const struct {
        const char* settings;
        int afterASecond;
    } cases[] = {
        {R"("burst": 5)", 5},
        {R"("burst": 5, "delay": 2)", 0},
        {R"("rate": 21, "duration": 0.5)", 10},
        {R"("burst": 2, "duration": 0.4, "loop": true)", 6},
        {R"("rate": 500, "loop": true, "maxParticles": 30)", 30},
        {R"("burst": 5, "playOnAwake": false)", 0},
    };
    for (const auto& [settings, count] : cases) {
        // A lifetime of 9 outlasts the second, so the count is what was emitted: a rate of 21 for
        // 0.5 s gives 10.5, so 10 whole particles, and a 0.4 s loop bursts at 0, 0.4 and 0.8.
        const auto system = spawnSystem(settings + std::string(R"(, "lifetime": 9)"));
        stepSeconds(1);
        EXPECT_EQ(system->particleCount(), count) << settings;
    }
}

TEST_F(Particles, TheStopActionWaitsForEveryLayer) {
    const auto effect = spawn(R"({"ParticleSystem": {"burst": 1, "lifetime": 0.1, "stopAction": "Destroy"},
        "children": [{"ParticleSystem": {"loop": true, "rate": 30, "lifetime": 0.5, "playOnAwake": false}}]})");
    stepSeconds(1);
    effect->getComponent<ParticleSystem>()->stop();
    // The root's own particle is long gone; the child's last ones live up to 0.5 s after the stop,
    // so the effect remains at 0.4 s and is gone at 0.6 s.
    stepSeconds(0.4f);
    EXPECT_TRUE(effect);
    stepSeconds(0.2f);
    EXPECT_FALSE(effect);
}

TEST_F(Particles, WorldParticlesStayBehindAndFall) {
    const auto local = spawnSystem(R"("burst": 1, "lifetime": 2)");
    const auto world = spawnSystem(R"("burst": 1, "lifetime": 2, "world": true, "gravity": 10)");
    // Both bursts must happen at the origin before the objects move.
    step();
    local->object().setPosition({5, 0, 0});
    world->object().setPosition({5, 0, 0});
    stepSeconds(1);
    EXPECT_EQ(local->particles().at(0).position, Vec3(5, 0, 0));
    EXPECT_NEAR(glm::distance(world->particles().at(0).position, Vec3(0, -5, 0)), 0, 1e-3);
}

TEST_F(Particles, MeshEmissionLiesOnTheRenderersSurface) {
    MeshBuilder builder;
    builder.addQuad({0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {});
    const auto renderer = spawn(R"({"position": [0, 3, 0], "scale": 2})")->addComponent<MeshRenderer>();
    renderer->setMesh(builder.build());
    const auto system = spawnSystem("");
    system->emitFrom(*renderer);
    system->emit(200);
    Vec3 mean;
    for (const ParticleState& particle : system->particles()) {
        EXPECT_TRUE((Bounds{{0, 3, 0}, {2, 3, 2}}.contains(particle.position)));
        mean += particle.position / 200.f;
    }
    // The scaled quad spans 0 to 2 in x and z, so even sampling averages near its middle;
    // favouring one triangle would shift the mean.
    EXPECT_LT(glm::distance(mean, Vec3(1, 3, 1)), 0.2);
}

TEST_F(Particles, EveryEffectShowsAndEndsWithoutTouchingTheGamesRandomSequence) {
    const auto random = Random::state();
    for (const std::string& name : Content::list("templates/effects")) {
        const auto effect = instantiate(Template<ParticleSystem>("effects/" + name));
        if (!effect) continue;
        effect->play();
        size_t seen = 0;
        // An effect may destroy itself while it plays, so the handle is tested before each frame.
        for (int frame = 0; frame < 60 && effect; ++frame, step()) seen += effect->particles().size();
        EXPECT_GT(seen, 0u) << name;
        if (effect) effect->stop();
        stepSeconds(4);
        EXPECT_FALSE(effect && effect->isAlive()) << name;
    }
    // Effects that drew from the game's generator would shift later game draws.
    EXPECT_EQ(Random::state(), random);
}

} // namespace
} // namespace ys
