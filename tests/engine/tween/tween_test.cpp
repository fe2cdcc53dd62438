/*
 * Plays tweens on a scene object for a counted number of frames, then compares its position, the
 * callback marks and the state of the handles with values worked out by hand. Slides are linear,
 * so elapsed time maps straight onto x, and callbacks append to one shared string that shows both
 * which of them ran and in what order. Sequences, links, rotations, paths and coroutines are
 * driven the same way. The last test instead checks forecasts against what playback really shows.
 */
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/tween/transform_tweens.h"
#include "support/engine_fixture.h"

namespace ys {
namespace {

class Tweens : public EngineTest {
protected:
    /// Frames of a tenth of a second.
    void tenths(int count) {
        for (int i = 0; i < count; ++i) Engine::current().frame(0.1f);
    }
    // The callback holds a pointer to the fixture, so it may only run while the test is alive.
    Tween::Callback note(char mark) {
        return [this, mark] { notes += mark; };
    }
    Tween slide(float x, float seconds) { return tweenLocalMoveX(*box, x, seconds).ease(Ease::Linear); }
    float x() const { return box->localPosition().x; }

    Handle<SceneObject> box = SceneObject::create("Box");
    std::string notes;
};

TEST_F(Tweens, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Samples a thousandth apart may differ by 0.05 at most, so a break between two pieces of a
    // curve would show up here.
    for (int ease = 0; ease <= int(Ease::InOutBounce); ++ease)
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(eased(Ease(ease), float(i) / 1000), eased(Ease(ease), float(i + 1) / 1000), 0.05f)
                << ease << " at " << i;
    // 1 - 0.5 * 0.5 = 0.75. The next two check the overshoot of about a tenth above the end value,
    // and the moment the bounce first touches it.
    EXPECT_FLOAT_EQ(eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_NEAR(eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
    EXPECT_NEAR(eased(Ease::OutBounce, 1 / 2.75f), 1, 0.001f);
}

TEST_F(Tweens, ReadsItsStartAfterTheDelayAndEndsExactly) {
    box->setActive(false);
    const Tween tween = slide(0.7f, 0.4f).delay(0.2f).onStart(note('s')).onComplete(note('c')).onKill(note('k'));
    tenths(1);
    // Moved during the delay, so the slide must start from 0.3 and not from 0. At 0.4 s it has run
    // for 0.2 of its 0.4 s: 0.3 + 0.4 / 2 = 0.5. The y of 5 has to survive, as only x is tweened.
    box->setLocalPosition({0.3f, 5, 0});
    tenths(3);
    EXPECT_NEAR(x(), 0.5f, 1e-5f);
    tenths(2);
    EXPECT_EQ(box->localPosition(), Vec3(0.7f, 5, 0));
    EXPECT_EQ(notes, "sck");
    EXPECT_FALSE(tween);
    // The handle is dead by now, so the restart has to do nothing at all.
    tween.restart();
    EXPECT_EQ(x(), 0.7f);
}

TEST_F(Tweens, FromValuesShowAtOnce) {
    // Without an argument, from() makes the given 0 the start and the current scale of 1 the end.
    // The start shows before the one second delay has passed, and the end is due at 1.2 s, hence
    // twelve frames.
    tweenScale(*box, 0.0f, 0.2f).from().delay(1);
    slide(2, 0.2f).from(-2.0f);
    EXPECT_EQ(box->localScale(), Vec3(0));
    EXPECT_EQ(x(), -2);
    tenths(12);
    EXPECT_EQ(box->localScale(), Vec3(1));
}

TEST_F(Tweens, LoopsYoyoAndRestart) {
    slide(4, 0.4f).loops(2, LoopType::Yoyo).onLoop(note('l'));
    // 0.4 s out to 4 and 0.1 s of the way back gives 4 - 1 = 3. The end of the last loop counts as
    // a loop too, so two marks are expected.
    tenths(5);
    EXPECT_NEAR(x(), 3, 1e-4f);
    tenths(3);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(notes, "ll");

    const Tween endless =
        sequence(box).appendCallback(note('a')).append(slide(2, 0.2f)).append(slide(6, 0.2f)).loops(Forever);
    // A lap takes 0.4 s, so 0.9 s is 0.1 s into the third: three marks, and x halfway from 0 to 2.
    tenths(9);
    EXPECT_NEAR(x(), 1, 1e-4f);
    EXPECT_EQ(notes, "llaaa");
    endless.rewindAndKill();
    EXPECT_EQ(x(), 0);
}

TEST_F(Tweens, SequencesKeepTheirOrderAndOwnTimeScale) {
    const Sequence inner = sequence(box).appendInterval(0.2f).appendCallback(note('a'));
    // In the sequence's own time the first slide and the joined inner sequence both start at 0,
    // and the last slide waits from 0.4 to 0.6 and ends at 0.8. The duration ignores the time
    // scale, but 0.3 s of frames covers 0.6 s of it, past the marks at 0.2 and 0.5.
    const Sequence outer =
        sequence(box).timeScale(2).append(slide(4, 0.4f)).join(inner).append(slide(0, 0.2f).delay(0.2f));
    outer.insertCallback(0.5f, note('b')).onComplete(note('c'));
    EXPECT_FLOAT_EQ(outer.duration(), 0.8f);
    tenths(3);
    EXPECT_EQ(x(), 4);
    EXPECT_EQ(notes, "ab");
    tenths(1);
    EXPECT_EQ(notes, "abc");
    EXPECT_FALSE(inner);
}

TEST_F(Tweens, NothingRunsAtOnceAndDelayedCallsIgnoreTheTimeScale) {
    Time::setScale(0);
    sequence(box).onComplete(note('e'));
    // The call made inside the first one must wait for a later frame, so its mark is still missing
    // after one frame. The scaled call below stays silent because game time stands still.
    delayedCall(box, 0, [&] { delayedCall(box, 0, note('n')); });
    delayedCall(box, 0.1f, note('g')).scaled();
    EXPECT_EQ(notes, "");
    tenths(1);
    EXPECT_EQ(notes, "e");
    tenths(5);
    EXPECT_EQ(notes, "en");
}

TEST_F(Tweens, EndSilentlyWithTheirTargetOrLink) {
    const auto other = SceneObject::create("Other");
    slide(1, 0.2f).onComplete(note('x')).onKill(note('x'));
    tweenScale(*other, 2.0f, 0.2f).link(box).onComplete(note('x'));
    // The sequence belongs to the other object, so it outlives the box. Its slide on the box ends
    // without a mark, while the callback at 0.2 s still runs, ahead of the unlinked one at 0.3 s.
    sequence(other).append(slide(2, 0.2f).onComplete(note('x'))).appendCallback(note('s'));
    unlinkedDelayedCall(0.1f, [&] { box->destroyImmediately(); });
    unlinkedDelayedCall(0.3f, note('u'));
    tenths(4);
    EXPECT_EQ(notes, "su");
    EXPECT_EQ(activeTweenCount(), 0);
}

TEST_F(Tweens, CallbacksMayKillRestartAndRewind) {
    Sequence stopped = sequence(box);
    stopped.appendCallback([&] { stopped.kill(); }).appendCallback(note('x')).onComplete(note('x'));
    // Declared before it is assigned because the callback refers to the variable itself. The first
    // completion leaves one mark and restarts, the second leaves two and lets the tween end.
    Tween twice;
    twice = slide(1, 0.1f).onComplete([&] {
        notes += 'c';
        if (notes.size() < 2) twice.restart();
    });
    tenths(4);
    EXPECT_EQ(notes, "cc");

    Sequence undone = sequence(box).append(slide(5, 1));
    // Rewinding must still work inside the kill callback: the slide from 1 towards 5 has reached
    // about 2.2 after 0.3 s, and x has to be back at 1.
    undone.onKill([&] { undone.rewind(); });
    tenths(3);
    undone.kill();
    EXPECT_EQ(x(), 1);
}

TEST_F(Tweens, KillByTargetWithOrWithoutCompleting) {
    slide(1, 1).onComplete(note('x'));
    // A plain kill leaves out the completion mark, while completing first jumps to the end value
    // and gives it.
    killTweens(box);
    slide(3, 1).onComplete(note('c'));
    EXPECT_TRUE(isTweening(box));
    completeAndKillTweens(box);
    EXPECT_EQ(x(), 3);
    EXPECT_EQ(notes, "c");
    EXPECT_FALSE(isTweening(box));
}

TEST_F(Tweens, RotationsTakeTheShortOrTheGivenWay) {
    const auto angleAfter = [&](Vec3 to, RotateMode mode) {
        box->setLocalEulerAngles({0, 10, 0});
        const Tween turn = tweenLocalRotate(*box, to, 0.4f, mode).ease(Ease::Linear);
        tenths(1);
        // Killed so that the next call can set its own start angle without this turn writing over
        // it.
        turn.kill();
        return box->localEulerAngles().y;
    };
    // A quarter of each turn from 10 degrees: the short way to 290 is -80, so -20 gives 350; to
    // 730 it is 720, so 180 gives 190; adding 360 gives 90 more, so 100.
    EXPECT_NEAR(angleAfter({0, 290, 0}, RotateMode::Shortest), 350, 0.01f);
    EXPECT_NEAR(angleAfter({0, 730, 0}, RotateMode::Beyond360), 190, 0.01f);
    EXPECT_NEAR(angleAfter({0, 360, 0}, RotateMode::LocalAxisAdd), 100, 0.01f);
}

TEST_F(Tweens, JumpsAndPathsPassWhereTheyShould) {
    tweenJump(*box, {4, 0, 0}, 3, 1, 0.2f).ease(Ease::Linear);
    tenths(1);
    EXPECT_NEAR(glm::distance(box->position(), Vec3(2, 3, 0)), 0, 1e-4f);
    tenths(1);
    // The path runs from (4, 0, 0) over 1 + 3 = 4 units. Half the time covers two of them, one on
    // each leg, so progress goes by length and not by the number of points.
    tweenPath(*box, {{5, 0, 0}, {5, 0, 3}}, 0.2f).ease(Ease::Linear);
    tenths(1);
    EXPECT_NEAR(glm::distance(box->position(), Vec3(5, 0, 1)), 0, 1e-4f);
    tenths(1);
    // The two middle points are control points. Halfway, x is (5 + 15 + 21 + 7) / 8 = 6 and y is
    // (12 + 12) / 8 = 3.
    tweenBezier(*box, {5, 4, 3}, {7, 4, 3}, {7, 0, 3}, 0.2f).ease(Ease::Linear);
    tenths(1);
    EXPECT_NEAR(glm::distance(box->position(), Vec3(6, 3, 3)), 0, 1e-3f);
}

TEST_F(Tweens, PunchAndShakeEndAtRest) {
    punchScale(*box, Vec3(0.5f), 0.3f, 1, 0);
    shakePosition(*box, 0.5f, Vec3(1));
    tenths(1);
    EXPECT_GT(box->localScale().x, 1.3f);
    EXPECT_NE(box->localPosition(), Vec3(0));
    tenths(4);
    EXPECT_EQ(box->localScale(), Vec3(1));
    EXPECT_EQ(box->localPosition(), Vec3(0));
}

// The tween is taken by value and so lives in the coroutine's frame, but the string is only
// pointed to and must outlive the routine.
Routine waitFor(Tween tween, std::string* notes) {
    co_await tween;
    *notes += 'w';
}

TEST_F(Tweens, RoutinesWaitForTheEndOrTheKill) {
    const Tween endless = slide(1, 1).loops(Forever);
    startTask(waitFor(endless, &notes));
    startTask(waitFor(tweenScale(*box, 2.0f, 0.2f), &notes));
    tenths(3);
    EXPECT_EQ(notes, "w");
    // An endless tween has no completion, so the kill is what wakes its waiter.
    endless.kill();
    tenths(1);
    EXPECT_EQ(notes, "ww");
}

TEST_F(Tweens, ForecastWhatPlayingThemShows) {
    // Each starts from x = 1; after some frames it is asked where it will be some frames later, and then played there.
    const std::vector<std::pair<const char*, std::function<Tween()>>> cases = {
        {"a delay", [&] { return slide(3, 0.5f).delay(0.25f); }},
        {"an overshoot and yoyo loops",
         [&] { return tweenLocalMoveX(*box, 3, 0.4f).ease(Ease::OutBack).loops(3, LoopType::Yoyo).delay(0.1f); }},
        {"endless restarts", [&] { return tweenLocalMoveX(*box, -2, 0.3f).ease(Ease::InOutSine).loops(Forever); }},
        {"a time scale, a set start and a relative end",
         [&] { return slide(2, 0.6f).relative().from(-1.0f).timeScale(1.5f); }},
        {"a ping-pong with gaps",
         [&] {
             const auto moveTo = [&](float x) {
                 return tweenLocalMove(*box, {x, 0, 0}, 0.5f).ease(Ease::InOutSine).delay(0.2f);
             };
             return sequence(box).delay(0.3f).loops(Forever).append(moveTo(3)).append(moveTo(-3));
         }},
        {"an eased sequence with gaps",
         [&] {
             // The ease bends the clock of the whole sequence. One lap lasts 0.3 + 0.2 + 0.1 + 0.2
             // = 0.8 s, so two laps are 96 frames and the forecast after 95 is asked just before
             // the end.
             return sequence(box)
                 .ease(Ease::OutQuad)
                 .loops(2)
                 .append(slide(4, 0.3f))
                 .appendInterval(0.2f)
                 .append(slide(2, 0.2f).delay(0.1f));
         }},
        {"a yoyo sequence",
         [&] {
             return sequence(box)
                 .loops(3, LoopType::Yoyo)
                 .append(slide(2, 0.2f))
                 .append(slide(-2, 0.3f).ease(Ease::InQuad));
         }},
        {"a sequence within a sequence",
         [&] {
             const Sequence inner =
                 sequence(box).append(slide(0, 0.3f).ease(Ease::InQuad)).appendInterval(0.1f).append(slide(5, 0.2f));
             return sequence(box).loops(2).append(slide(2, 0.2f)).append(inner);
         }},
    };
    const auto frames = [](int count) {
        for (int i = 0; i < count; ++i) Engine::current().frame(1 / 60.f);
    };
    for (const auto& [name, start] : cases)
        for (const int after : {0, 7, 40, 95})
            for (const int ahead : {0, 1, 13, 30, 77}) {
                // Leftovers of the previous round would still move the box, and the start must be
                // 1 before the tween is made.
                killAllTweens();
                box->setLocalPosition({1, 0, 0});
                const Tween tween = start();
                frames(after);
                const auto forecast = tween.valueIn(float(ahead) / 60);
                // A forecast exists exactly as long as the tween does. The delayed slide is over
                // after 45 frames, so the round with 95 stops here, while 40 frames with 77 ahead
                // looks beyond the end and must give the end value.
                ASSERT_EQ(bool(forecast), bool(tween)) << name << ": an ended tween tells nothing";
                if (!tween) continue;
                frames(ahead);
                EXPECT_NEAR(forecast->x, x(), 1e-4f) << name << ", after " << after << " frames, " << ahead << " ahead";
            }

    const Tween inner = slide(2, 1);
    sequence(box).append(inner);
    EXPECT_FALSE(inner.valueIn(0.5f)) << "its sequence's clock drives it";
    EXPECT_FALSE(tweenRotate(*box, Vec3(0, 90, 0), 1).valueIn(0.5f)) << "a rotation is no vector to tell";
}

} // namespace
} // namespace ys
