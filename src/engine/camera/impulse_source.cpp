/*
 * Turns impulses into a shaking offset for the camera. generateImpulse() adds a copy of the
 * definition to one shared list, which ages in the Animation phase and drops what has run out.
 * currentShake() only sums the list, so several brains can read it in one frame.
 */
#include "engine/camera/impulse_source.h"

#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace ys {
namespace {

constexpr Vec3 kReach{0.12f, 0.15f, 0.04f}; // world units at gain 1
constexpr Vec3 kRate{9.1f, 11.7f, 6.3f};    // Hz at gain 1; unrelated, so that the path does not repeat

struct Impulse {
    ImpulseDefinition definition;
    float age = 0;

    Vec3 offset() const {
        const float rise = definition.attackTime > 0 ? clamp01(age / definition.attackTime) : 1;
        // The fall is squared below: with the default times, at age 0.275 it is 0.5 and leaves a
        // quarter of the strength.
        const float fall = definition.decayTime > 0 ? clamp01((definition.duration() - age) / definition.decayTime) : 1;
        const Vec3 phase = 2 * pi * kRate * definition.frequencyGain * age;
        // The weights add up to 1, so at full strength an impulse of gain 1 stays within kReach on
        // each axis.
        const Vec3 wave = 0.7f * glm::sin(phase) + 0.3f * glm::sin(1.73f * phase);
        return kReach * wave * (definition.amplitudeGain * rise * fall * fall);
    }
};

struct RunningImpulses : System {
    std::vector<Impulse> list;

    void run(Phase phase) override {
        if (phase != Phase::Animation) return;
        for (Impulse& impulse : list) impulse.age += Time::delta();
        std::erase_if(list, [](const Impulse& impulse) { return impulse.age >= impulse.definition.duration(); });
    }
};

} // namespace

REGISTER(ImpulseSource);

void ImpulseSource::fields(Fields& f) {
    f("amplitudeGain", definition.amplitudeGain)("frequencyGain", definition.frequencyGain);
    f("attackTime", definition.attackTime)("sustainTime", definition.sustainTime)("decayTime", definition.decayTime);
}

void ImpulseSource::generateImpulse() const {
    // Age starts at 0, where the sines are zero, so the shake begins without a jump.
    systemOf<RunningImpulses>().list.push_back({definition});
}

Vec3 ImpulseSource::currentShake() {
    Vec3 sum;
    for (const Impulse& impulse : systemOf<RunningImpulses>().list) sum += impulse.offset();
    return sum;
}

} // namespace ys
