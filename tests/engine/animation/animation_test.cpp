/*
 * Checks animators, blend shapes, timelines and splines on small objects spawned from JSON. SetUp
 * builds one figure whose Animator moves the descendant Arm, and keeps handles to both. The
 * animator tests set flags, triggers or fades, let frames pass and then read the current state or
 * Arm's transform; expected values follow from the clip lengths and keys in the JSON, so changing
 * those changes the numbers in the tests.
 */
#include "engine/animation/animator.h"
#include "engine/animation/blend_shapes.h"
#include "engine/animation/spline.h"
#include "engine/animation/timeline_player.h"
#include "engine/content/json.h"
#include "support/engine_fixture.h"

namespace ys {
namespace {

class Animation : public EngineTest {
protected:
    void SetUp() override {
        const auto figure = spawn(R"({
          "Animator": {"controller": {"type": "AnimatorController", "states": {
            "idle": {},
            "walk": {"when": "Run", "next": "idle", "speedParameter": "speed", "clip": {"loop": true,
                     "tracks": {"Arm": {"ease": "Linear", "position": [0, [0, 0, 2]]}}}},
            "raise": {"clip": {"tracks": {"Arm": {"position": [[0, 4, 0]]}}}},
            "fire": {"trigger": "fire", "next": "idle", "clip": {"length": 0.5}},
            "hit": {"trigger": "Hit", "overlay": true, "clip": {"length": 0.2, "tracks": {"Arm": {"scale": [2]}}}},
            "dead": {"when": "death", "final": true}}}},
          "children": [{"name": "Body", "children": [{"name": "Arm", "position": [1, 0, 0]}]}]})");
        animator = figure->getComponent<Animator>();
        arm = figure->findDescendant("Arm");
    }

    Handle<Animator> animator;
    Handle<SceneObject> arm;
};

TEST_F(Animation, FlagsAndTriggersLeadThroughTheStates) {
    animator->setBool("Run", true);
    step();
    EXPECT_TRUE(animator->isInState("walk"));
    animator->setTrigger("fire");
    // The fire clip lasts 0.5 seconds, so it still plays after 0.4 and is over after 0.6. Its next
    // state is idle, but Run is still set and leads on to walk.
    stepSeconds(0.4f);
    EXPECT_TRUE(animator->isInState("fire"));
    stepSeconds(0.2f);
    EXPECT_TRUE(animator->isInState("walk"));

    // An overlay plays on top: the state stays walk while the arm is scaled.
    animator->setTrigger("Hit");
    step(2);
    EXPECT_TRUE(animator->isInState("walk"));
    EXPECT_FLOAT_EQ(arm->localScale().x, 2);
    animator->setBool("Run", false);
    // Outlasts the 0.2 seconds of the overlay, so the scale returns to 1 and the arm to its rest
    // position.
    stepSeconds(0.3f);
    EXPECT_TRUE(animator->isInState("idle"));
    EXPECT_EQ(arm->localScale(), Vec3(1));
    EXPECT_EQ(arm->localPosition(), Vec3(1, 0, 0));

    animator->setBool("death", true);
    step();
    // A final state ignores triggers.
    animator->setTrigger("fire");
    step();
    EXPECT_TRUE(animator->isInState("dead"));
    // Switching the object off and on clears the flags as well; otherwise death would lead
    // straight back to dead.
    animator->object().setActive(false);
    animator->object().setActive(true);
    step();
    EXPECT_TRUE(animator->isInState("idle"));
}

TEST_F(Animation, SpeedsMultiplyAndADisabledAnimatorHoldsItsTime) {
    animator->setBool("Run", true);
    animator->setFloat("speed", 5);
    animator->speed = 0.5f;
    stepSeconds(0.5f);
    // Playing the current state again must not restart it, or the time below would be 0.
    animator->play("walk");
    animator->setEnabled(false);
    step(10);
    // The speeds give 5 * 0.5 = 2.5, which over half a second makes 1.25 rounds. A quarter into
    // the second round the arm is halfway to 2, so a looped track with two keys reaches the second
    // at mid-round.
    EXPECT_NEAR(animator->normalizedTime(), 1.25, 1e-3);
    EXPECT_NEAR(arm->localPosition().z, 1, 1e-2);
}

TEST_F(Animation, AnInterruptedCrossFadeDoesNotJump) {
    animator->crossFade("raise", 1);
    stepSeconds(0.5f);
    EXPECT_NEAR(arm->localPosition().y, 2, 1e-3);
    // The new fade starts from the pose reached, y 2, and not from the full 4 of raise, so half of
    // it leaves 1.
    animator->crossFade("idle", 1);
    stepSeconds(0.5f);
    EXPECT_NEAR(arm->localPosition().y, 1, 1e-3);
}

TEST_F(Animation, BlendShapesAddUp) {
    const auto door = spawn(R"({"BlendShapes": {"shapes": [
        {"tracks": {".": {"ease": "Linear", "position": [0, [4, 0, 0]]}}},
        {"tracks": {".": {"position": [0, [1, 0, 0]]}}}]}})");
    // A weight of 25 percent takes the first shape to x 1, the second adds its full 1, and the sum
    // is 2.
    door->getComponent<BlendShapes>()->setWeight(0, 25);
    door->getComponent<BlendShapes>()->setWeight(1, 100);
    EXPECT_FLOAT_EQ(door->localPosition().x, 2);
}

struct EventLog : Component, AnimationListener {
    void onAnimationEvent(std::string_view name) override { heard += name; }
    std::string heard;
};

TEST_F(Animation, ATimelineSwitchesPartsAndSendsEachEventOnce) {
    const auto barrel = spawn(R"({"children": [{"name": "Fire", "active": false}], "TimelinePlayer": {"clip": {
        "tracks": {"Fire": {"active": {"0": false, "0.5": true}}}, "events": {"0": "a", "0.5": "b", "1": "c"}}}})");
    // Added before play(), so that the event at time 0 finds its listener.
    const auto events = barrel->addComponent<EventLog>();
    barrel->getComponent<TimelinePlayer>()->play();
    stepSeconds(0.4f);
    EXPECT_FALSE(barrel->child(0).activeSelf());
    // Runs well past the end, where no event may be sent again.
    stepSeconds(2);
    EXPECT_TRUE(barrel->child(0).activeSelf());
    EXPECT_EQ(events->heard, "abc");
}

TEST_F(Animation, BrokenClipsAreContentErrors) {
    // In turn: an unknown clip, keys out of order, an unknown property and a length of zero.
    for (const std::string clip : {R"("nowhere")", R"({"tracks": {"A": {"scale": {"0.5": 1, "0.2": 2}}}})",
                                   R"({"tracks": {"A": {"spin": [0]}}})", R"({"length": 0})"})
        EXPECT_THROW(spawn(R"({"TimelinePlayer": {"clip": )" + clip + "}}"), ContentError) << clip;
}

TEST_F(Animation, SplinesAreMeasuredByDistance) {
    const auto spline = spawn(R"({"position": [0, 0, 10], "Spline": {}})")->getComponent<Spline>();
    // Points go in as world positions and samples come out relative to the object at z 10, so z 11
    // reads as 1.
    spline->setWorldPoints({{0, 0, 10}, {0, 0, 11}, {9, 0, 11}});
    spline->rebuild();
    EXPECT_FLOAT_EQ(spline->length(), 10);
    // The path is 1 + 9 = 10 long; distance 5 uses up the first leg and goes 4 along the second.
    EXPECT_NEAR(glm::distance(spline->sampleAt(5).position, Vec3(4, 0, 1)), 0, 1e-4);
    // A distance beyond the end gives the last point.
    EXPECT_EQ(spline->sampleAt(50).position, Vec3(9, 0, 1));
}

} // namespace
} // namespace ys
