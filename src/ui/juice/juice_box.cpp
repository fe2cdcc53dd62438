/*
 * Plays springy scale effects on scene objects. The WobbleY and Wobble2DY calls go through
 * startWobble, which first makes room on the object and then runs the spring as a routine; a
 * harmonic pass puts a hop and a stretch before such a wobble. A shared registry holds the wobbles
 * and tweens under way. It is what lets a new effect return the object to its rest pose before it
 * measures that pose, so that interrupted effects do not add up.
 */
#include "ui/juice/juice_box.h"

#include "engine/canvas/rect_transform.h"
#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "framework/util/utils.h"

#include <algorithm>

namespace ys {

void WobbleAnimation::fields(Fields& f) {
    f("scaleOffsetY", scaleOffsetY)("springForce", springForce)("damping", damping)("reset", reset);
    f("interval", interval);
}

void HarmonicScaleDownAnimation::fields(Fields& f) {
    f("scaleUpTargetY", scaleUpTargetY)("targetYPositionOffsetRatio", targetYPositionOffsetRatio);
    f("duration", duration)("delayBetweenStep", delayBetweenStep);
    f("scaleUpDownOutAnimation", scaleUpDownOutAnimation)("scaleUpDownInAnimation", scaleUpDownInAnimation);
    f("scaleOffsetY", scaleOffsetY)("springForce", springForce)("damping", damping);
}

namespace JuiceBox {
namespace {

/// A wobble ends when its y scale is this close to rest.
constexpr float THRESHOLD = 0.0001f;
/// Seconds. With longer steps the spring would gain energy.
constexpr float LongestStep = 1.f / 30;

// targetY is an offset from the rest scale, not a scale of its own.
struct Spring {
    bool is3D;
    float targetY, springForce, damping;
};

// One wobble's entry in the registry. restScale is the scale to return to, while reset and
// interval say whether and how soon a newer wobble may cut this one short.
struct JuiceAnimationData {
    Handle<SceneObject> object;
    RoutineHandle enumerator;
    Vec3 restScale;
    bool reset;
    float startTime;
    float interval;
};

struct Registry : System {
    /// The wobbles that run, and those that died with their object's deactivation and still owe it its rest scale.
    std::vector<std::shared_ptr<JuiceAnimationData>> _activeAnimations;
    /// The hops and stretches of harmonic passes.
    std::vector<std::pair<Handle<SceneObject>, Tween>> passTweens;
};

std::shared_ptr<JuiceAnimationData> activeAnimationOf(const SceneObject& object) {
    for (const auto& data : systemOf<Registry>()._activeAnimations)
        if (data->object == &object) return data;
    return nullptr;
}

void forget(const SceneObject& object) {
    // Entries whose object is gone are swept out along the way.
    std::erase_if(systemOf<Registry>()._activeAnimations,
                  [&](const auto& data) { return !data->object || data->object == &object; });
}

bool isAnimationAvailableByInterval(const JuiceAnimationData& data) {
    // Counted from the wobble's start. An interval of 0 lets it be cut short at once.
    return std::max(Time::now() - data.startTime, 0.f) >= data.interval;
}

/// Cuts a running wobble short if it allows that, and tells whether the object is at rest now.
bool makeRoom(SceneObject& object) {
    const auto running = activeAnimationOf(object);
    if (!running) return true;
    // A refusal leaves the running wobble untouched, and it is the new one that is dropped.
    if (!running->reset || !isAnimationAvailableByInterval(*running)) return false;
    object.setLocalScale(running->restScale);
    running->enumerator.stop();
    // The local shared pointer keeps the entry's data alive while the registry lets go of it.
    forget(object);
    return true;
}

Routine wobble(Spring spring, std::shared_ptr<JuiceAnimationData> data, Action onComplete) {
    SceneObject& object = *data->object;
    systemOf<Registry>()._activeAnimations.push_back(data);

    const Vec3 rest = data->restScale;
    // A rest of 1 and a targetY of 0.2 start the spring at 1.2. With a targetY of 0 it is at rest
    // already and ends in the first round.
    float deformedY = rest.y + spring.targetY;
    float velocity = 0; // a step's change
    while (true) {
        // A frame of 0.1 seconds counts as a thirtieth, so the wobble slows down on a stutter. A
        // step of zero time changes nothing.
        if (const float dt = std::min(Time::delta(), LongestStep); dt > 0) {
            // For a rest of 1, y at 1.2, a force of 10, a damping of 5 and a step of 0.02: the
            // pull makes the velocity -0.04, damping leaves -0.036, and y becomes 1.164. The
            // velocity is added without another factor of time, so force and damping are tuned to
            // that.
            velocity -= (deformedY - rest.y) * spring.springForce * dt;
            velocity *= 1 - spring.damping * dt;
            deformedY += velocity;
        }
        if (deformedY != 0)
            object.setLocalScale(spring.is3D ? Utils::scaleModifiedWithY(deformedY, rest)
                                             : Vec3(Utils::scale2DModifiedWithY(deformedY, Vec2(rest)), 0));
        if (std::abs(rest.y - deformedY) <= THRESHOLD) break;
        co_await nextFrame();
    }
    // Comes before the callback, which may start a new wobble on the same object: that one finds
    // room, and its entry is not erased here.
    forget(object);
    // Removes the last small error and, after a flat wobble, gives back the z scale that was held
    // at 0.
    object.setLocalScale(rest);
    if (onComplete) onComplete();
}

/// Gives an empty handle when the running wobble may not be cut short.
RoutineHandle startWobble(Component& behaviour, Spring spring, float interval, bool reset, Action onComplete = {}) {
    SceneObject& object = behaviour.object();
    // Has to come before localScale is read below, or a half-finished wobble would be recorded as
    // the rest scale.
    if (!makeRoom(object)) return {};
    const auto data = std::make_shared<JuiceAnimationData>(
        JuiceAnimationData{object, {}, object.localScale(), reset, Time::now(), interval});
    // The handle is stored in the entry so that a later makeRoom can stop this routine.
    return data->enumerator = behaviour.start(wobble(spring, data, std::move(onComplete)));
}

/// Plays one after the other, and leaves the object as it found it when it is killed.
Tween outAndBack(SceneObject& object, const Tween& out, const Tween& back,
                 const HarmonicScaleDownAnimation& animation) {
    const Sequence both = sequence(object).target(object);
    both.append(out.ease(animation.scaleUpDownOutAnimation)).append(back.ease(animation.scaleUpDownInAnimation));
    // Listed so that undoInterruptedPass can find and kill it when a new pass begins.
    systemOf<Registry>().passTweens.emplace_back(object, both);
    return both.onKill([both] { both.rewind(); });
}

Tween C_ScaleUpDown(SceneObject& object, const HarmonicScaleDownAnimation& animation) {
    const Vec3 rest = object.localScale();
    // The stretch flattens z to 0; the tween back to rest restores it.
    const Vec3 stretched(Utils::scale2DModifiedWithY(animation.scaleUpTargetY, Vec2(rest)), 0);
    const Tween out = tweenScale(object, stretched, animation.duration);
    return outAndBack(object, out, tweenScale(object, rest, animation.duration), animation);
}

void C_MoveUpDown(SceneObject& object, const HarmonicScaleDownAnimation& animation) {
    const float rest = object.localPosition().y;
    // A height of 200 and a ratio of 0.25 make a hop of 50. The object needs a RectTransform for
    // this.
    const float hop = object.getComponent<RectTransform>()->size().y * animation.targetYPositionOffsetRatio;
    const Tween out = tweenLocalMoveY(object, rest + hop, animation.duration);
    outAndBack(object, out, tweenLocalMoveY(object, rest, animation.duration), animation);
}

/// Or the next pass would take a stretch or a hop for the rest pose.
void undoInterruptedPass(SceneObject& object) {
    auto& tweens = systemOf<Registry>().passTweens;
    for (const auto& [target, tween] : tweens)
        if (target == &object) tween.kill();
    // Drops the tweens just killed, and those of other objects that are dead by now.
    std::erase_if(tweens, [](const auto& entry) { return !entry.second; });
    // The pass may have been interrupted in its closing wobble instead, which this ends in the
    // same way.
    makeRoom(object);
}

} // namespace

void WobbleY(Component& behaviour, float targetY, float springForce, float damping, float interval, bool reset,
             Action onComplete) {
    // When there is no room the call has no effect, and onComplete is not run.
    startWobble(behaviour, {true, targetY, springForce, damping}, interval, reset, std::move(onComplete));
}

void WobbleY(Component& behaviour, float targetY, float springForce, float damping, Action onComplete) {
    WobbleY(behaviour, targetY, springForce, damping, 0, true, std::move(onComplete));
}

void WobbleY(Component& behaviour, float targetY, float springForce, float damping, bool reset, Action onComplete) {
    WobbleY(behaviour, targetY, springForce, damping, 0, reset, std::move(onComplete));
}

void WobbleY(Component& behaviour, float targetY, float springForce, float damping, float interval, Action onComplete) {
    WobbleY(behaviour, targetY, springForce, damping, interval, true, std::move(onComplete));
}

Routine WobbleY(Component& behaviour, float targetY, float springForce, float damping, float interval, bool reset) {
    // The spring is a routine of its own on the behaviour, and this one only waits for it.
    const RoutineHandle spring = startWobble(behaviour, {true, targetY, springForce, damping}, interval, reset);
    co_await spring;
}

Routine Wobble2DY(Component& behaviour, float targetY, float springForce, float damping, float interval, bool reset) {
    const RoutineHandle spring = startWobble(behaviour, {false, targetY, springForce, damping}, interval, reset);
    co_await spring;
}

// Takes the animation by value, because a routine outlives the call that made it and must not
// refer to the caller's copy.
Routine HarmonicScaleAnimationOneTime(Component& behaviour, HarmonicScaleDownAnimation animation) {
    undoInterruptedPass(behaviour.object());
    // Not awaited, so the hop runs alongside the stretch. Both take twice the duration: with 0.2
    // seconds the wobble begins after 0.4.
    C_MoveUpDown(behaviour.object(), animation);
    co_await C_ScaleUpDown(behaviour.object(), animation);
    co_await Wobble2DY(behaviour, animation.scaleOffsetY, animation.springForce, animation.damping, 0, true);
    co_await seconds(animation.delayBetweenStep);
}

// Has no end of its own and repeats until it is stopped from outside.
Routine HarmonicScaleAnimation(Component& behaviour, HarmonicScaleDownAnimation animation) {
    while (true) co_await HarmonicScaleAnimationOneTime(behaviour, animation);
}

} // namespace JuiceBox

} // namespace ys
