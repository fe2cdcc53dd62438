/*
 * Checks the spring wobble and the harmonic scale pass on one badge, comparing its scale with
 * exact values frame by frame. Wobbles report their end through a callback that the fixture
 * counts, which shows whether one ran out, was replaced or was refused. The expected numbers
 * depend on how many frames have passed, so adding or removing a step changes them.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "support/engine_fixture.h"
#include "ui/juice/juice_box.h"

namespace ys {
namespace {

class Juice : public EngineTest {
protected:
    // Members are built before this body runs, so the badge is already in the scene for this first
    // frame.
    Juice() { step(); }
    void wobble(float interval = 0, bool reset = true) {
        JuiceBox::WobbleY(*rect, 0.5f, 10, 10, interval, reset, [this] { ++completed; });
    }

    Handle<SceneObject> badge = spawn(R"({"RectTransform": {"size": [100, 100]}})");
    Handle<RectTransform> rect = badge->getComponent<RectTransform>();
    int completed = 0;
};

TEST_F(Juice, AWobbleSpringsBackToTheExactScale) {
    wobble();
    for (const float y : {1.4306f, 1.3129f, 1.1714f}) {
        EXPECT_NEAR(badge->localScale().y, y, 1e-4f);
        EXPECT_NEAR(badge->localScale().z, 1 / y, 1e-4f);
        step();
    }
    // Three steps in the loop and 57 here make 60 frames with the spring still running; the next
    // one ends it.
    step(57);
    EXPECT_EQ(completed, 0);
    step();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(badge->localScale(), Vec3(1));
}

TEST_F(Juice, TheRunningWobbleDecidesWhetherItIsCutShort) {
    wobble(0.5f);
    step(10);
    const Vec3 before = badge->localScale();
    // Ten frames are within the running wobble's interval of 0.5, so this call is refused. After
    // 25 more the next call is accepted and starts from the first value again.
    wobble();
    EXPECT_EQ(badge->localScale(), before);
    step(25);
    wobble(0, false);
    EXPECT_NEAR(badge->localScale().y, 1.4306f, 1e-4f);
    step(40);
    // The running wobble was started without reset, so this call is ignored. It ends after 40 + 25
    // frames; a restart here would leave it unfinished and the count at zero.
    wobble();
    step(25);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(badge->localScale(), Vec3(1));
}

TEST_F(Juice, SlowFramesAndPausesDoNotThrowTheSpringOff) {
    wobble();
    Time::setScale(0);
    step(100);
    EXPECT_NEAR(badge->localScale().y, 1.4306f, 1e-4f);
    Time::setScale(1);
    for (int i = 0; i < 100; ++i) engine.frame(0.15f);
    EXPECT_EQ(completed, 1);
}

TEST_F(Juice, AHarmonicPassEndsAtRestEvenWhenItReplacesAnother) {
    // The first pass is stopped after 12 frames, far from rest. The second must still reach the
    // same scale and height after 12 frames, so it can't have taken the stretched badge as its
    // base.
    for (const int frames : {12, 30}) {
        const RoutineHandle loop = rect->start(JuiceBox::HarmonicScaleAnimation(*rect, {}));
        step(12);
        EXPECT_NEAR(badge->localScale().y, 1.85f, 1e-3f);
        EXPECT_NEAR(badge->localPosition().y, 85, 1e-2f);
        step(frames - 12);
        loop.stop();
    }
    const RoutineHandle once = rect->start(JuiceBox::HarmonicScaleAnimationOneTime(*rect, {}));
    stepSeconds(6);
    EXPECT_FALSE(once.running());
    EXPECT_EQ(badge->localScale(), Vec3(1));
    EXPECT_EQ(badge->localPosition(), Vec3(0));
}

} // namespace
} // namespace ys
