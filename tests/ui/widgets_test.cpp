/*
 * Tests small interface components one at a time, each spawned from a short piece of JSON. They
 * are driven by direct calls or by stepped time, and read back through their position, text or
 * active flag. The expected numbers follow from the sizes and times in the JSON, so a change there
 * must be carried over to the checks.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "support/engine_fixture.h"
#include "ui/layout/ui_animated_layout_group.h"
#include "ui/widgets/base_state_behaviour.h"
#include "ui/widgets/custom_layout_rebuilder.h"
#include "ui/widgets/ui_formatable_text.h"
#include "ui/widgets/ui_shine_effect.h"
#include "ui/widgets/ui_toggleable.h"

namespace ys {
namespace {

using Widgets = EngineTest;

// The base is a template, so it takes a concrete type, registered by name, before the JSON below
// can ask for one.
struct TwoStateView : BaseStateBehaviour<DefaultButtonState> {};
REGISTER(TwoStateView);

// Two rows name the same state and the first wins: Active shows A and hides B. Deactive has no
// row, so both are hidden. Until the first setState the targets stay as they were.
TEST_F(Widgets, AStateViewShowsOnlyTheFirstRowOfItsState) {
    const auto view = spawn(R"({"TwoStateView": {"_stateDatas": [
        {"state": "Active", "targetObjects": ["A"]}, {"state": "Active", "targetObjects": ["B"]}]},
        "children": [{"name": "A"}, {"name": "B"}]})");
    const auto shown = [&] { return std::pair(view->child(0).activeSelf(), view->child(1).activeSelf()); };
    EXPECT_EQ(shown(), std::pair(true, true));
    view->getComponent<TwoStateView>()->setState(DefaultButtonState::Active);
    EXPECT_EQ(shown(), std::pair(true, false));
    view->getComponent<TwoStateView>()->setState(DefaultButtonState::Deactive);
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(Widgets, AToggleableKeepsItsRestPositionHoweverItIsInterrupted) {
    const auto panel =
        spawn(R"({"name": "Panel", "active": false, "RectTransform": {"pos": [0, 300]}, "CanvasGroup": {},
        "UIToggleable": {"_canvasGroup": "."}})");
    const auto toggle = panel->getComponent<UIToggleable>();
    const auto group = panel->getComponent<CanvasGroup>();
    // A hide takes 0.5 + 0.1 = 0.6 s, so a wait of 1 s lets it finish and one of 0.2 s breaks into
    // it. The third pass repeats the full hide to show that the interruption did not shift the
    // rest position.
    for (const float hiddenFor : {1.f, 0.2f, 1.f}) {
        toggle->Hide(0.5f, 0.1f);
        EXPECT_FALSE(group->interactable);
        stepSeconds(hiddenFor);
        EXPECT_EQ(panel->activeSelf(), hiddenFor < 0.6f);
        toggle->Show(0.5f);
        // A show starts at 300 - 160 = 140 with zero alpha, also when it cuts a hide short.
        // Starting from wherever the panel was would let it creep.
        EXPECT_EQ(toggle->LocalPosition().y, 140);
        EXPECT_EQ(group->alpha, 0);
        stepSeconds(0.6f);
        EXPECT_TRUE(panel->activeSelf() && group->interactable);
        EXPECT_EQ(toggle->LocalPosition().y, 300);
    }

    // The show's tween belongs to a sequence when the hide breaks in. The hide must take over all
    // the same, from a fully opaque panel that no longer takes taps.
    sequence(panel).append(toggle->Show(0.5f));
    step(5);
    toggle->Hide(0.5f);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_FALSE(group->interactable);
}

// The pattern is kept apart from the shown text; once "Day 7 of 09" had replaced it, there would
// be no place left for the 8. The first call comes while the label is inactive, so filling in must
// work before it is enabled.
TEST_F(Widgets, AFormatableTextKeepsItsFormat) {
    const auto label = spawn(R"({"active": false, "Text": {"text": "Day {0} of {1:00}"}, "UIFormatableText": {}})");
    const auto format = label->getComponent<UIFormatableText>();
    const auto text = label->getComponent<Text>();
    format->SetTextValues(7, 9);
    EXPECT_EQ(text->text(), "Day 7 of 09");
    label->setActive(true);
    // With one value there is nothing for the second placeholder, which stays as written.
    format->SetTextValues(8);
    EXPECT_EQ(text->text(), "Day 8 of {1:00}");
    // SetText brings in a new pattern. Doubled braces stand for a literal one, so the outer pairs
    // leave one brace on each side of the x.
    format->SetText("{{{0}}}");
    format->SetTextValues("x");
    EXPECT_EQ(text->text(), "{x}");
}

TEST_F(Widgets, AShineGlidesOnceAtATimeAndFollowsAResize) {
    const auto button = spawn(R"({"RectTransform": {"size": [200, 80]}, "children": [{"name": "Glint", "Image": {}}],
        "UIShineEffect": {"shineImage": "Glint", "delay": 0.5, "_automaticallyStartGlide": true}})");
    const auto shine = button->getComponent<UIShineEffect>();
    stepSeconds(1.25f);
    // The glint waits one button width to the left, at -200; half a second later it has moved 300
    // to the right.
    EXPECT_EQ(button->child(0).localPosition().x, -200);
    stepSeconds(0.5f);
    EXPECT_NEAR(button->child(0).localPosition().x, 100, 1);
    button->getComponent<RectTransform>()->setSize({300, 80});
    // The new width applies at once, though a glide was under way: the glint goes back to the new
    // start at -300.
    EXPECT_EQ(button->child(0).localPosition().x, -300);
    shine->stopGlideAnimation();
    EXPECT_FALSE(shine->shineImage->enabled());
    // Also proves that the resize left no second glide running beside the stopped one.
    EXPECT_EQ(activeTweenCount(), 0);
}

TEST_F(Widgets, ChildrenOfAnAnimatedRowGlideButANewOneIsPlacedAtOnce) {
    const auto row = spawn(R"({"RectTransform": {"size": [1000, 100]}, "UICustomHorizontalLayoutGroup":
        {"align": "left", "m_Spacing": 10, "m_ChildForceExpandWidth": false, "_animationDuration": 0.5}})");
    const auto addCell = [&] {
        return spawn(R"({"RectTransform": {}, "LayoutElement": {"preferredWidth": 100}})", row)
            ->getComponent<RectTransform>();
    };
    const auto first = addCell();
    addCell();
    // Places the children without a glide, so the test starts from known positions: 50 and 160 for
    // cells 100 wide with 10 between them.
    CustomLayoutRebuilder::ForceRebuildChildrenLayoutImmediate(row);
    EXPECT_EQ(first->anchoredPosition().x, 50);

    const auto front = addCell();
    front->object().setAsFirstSibling();
    Layout::flush();
    // Three cells of 100 and two gaps of 10 make 320. The new cell has no earlier place to glide
    // from and stands at 50 at once, while the former first one has to go from 50 to 160.
    EXPECT_EQ(Layout::sizeOf(*row, 0).preferred, 320);
    EXPECT_EQ(front->anchoredPosition().x, 50);
    stepSeconds(0.25f);
    // Halfway through the 0.5 s the glide has covered 0.75 of its 110, since it slows towards the
    // end: 50 + 82.5 = 132.5.
    EXPECT_NEAR(first->anchoredPosition().x, 50 + 110 * 0.75f, 0.1f);
    stepSeconds(0.25f);
    EXPECT_EQ(first->anchoredPosition().x, 160);
}

} // namespace
} // namespace ys
