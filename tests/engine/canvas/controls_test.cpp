/*
 * Plays touches, keys and typed text into the interface controls and checks what they report. The
 * fixture owns one canvas; add() puts a control in its middle, and drag() and tap() feed a touch
 * and run the frames it needs. Input is fed first and frames() called after it, because a control
 * reacts during the step. Later controls lie over earlier ones, as all of them are added at the
 * same place.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/interface_query.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "support/engine_fixture.h"

namespace ys {

class ControlsTest : public EngineTest {
protected:
    static constexpr Vec2 middle{540, 960};

    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Opens the input frame before the step, so that what was fed since the last one is
            // seen by this step.
            InputFeed::beginFrame();
            step();
        }
    }
    // Takes steps + 2 frames: one for the press, one for each move and one for the release. With
    // no steps it is a tap, pressed and released at the given points without a move between.
    void drag(Vec2 from, Vec2 to, int steps) {
        InputFeed::touchDown(0, from);
        frames();
        for (int i = 1; i <= steps; ++i) {
            InputFeed::touchMove(0, lerp(from, to, float(i) / float(steps)));
            frames();
        }
        InputFeed::touchUp(0, to);
        frames();
    }
    void tap(Vec2 point) { drag(point, point, 0); }
    /// A 400 by 200 object in the middle of the screen.
    template <class T>
    Handle<T> add(const std::string& members) {
        // The members go in beside the RectTransform, so they must be written as JSON members
        // without outer braces.
        return spawn(R"({"RectTransform": {"size": [400, 200]}, )" + members + "}", canvas)->getComponent<T>();
    }

    Handle<SceneObject> canvas = spawn(R"({"Canvas": {}})");
    int clicks = 0;
};

TEST_F(ControlsTest, AClickBubblesAndNeedsPressAndReleaseOnTheButton) {
    const auto button = add<Button>(R"("Button": {}, "CanvasGroup": {}, "children": [{"name": "Ear",
        "RectTransform": {"pos": [300, 0], "size": 100}, "Image": {"raycastTarget": true}}])");
    button->onClick.add([&] { ++clicks; });
    // The ear spans 250 to 350 right of the middle, beyond the button's edge at 200, so this click
    // can only arrive through the child.
    tap(middle + Vec2(300, 0));
    // Ends 100 from the middle, still on the button, and therefore counts as a click.
    drag(middle, middle + Vec2(100, 0), 3);
    EXPECT_EQ(clicks, 2);

    // Neither half is enough alone: first the release is off the button, then the press is. A
    // cancelled touch also ends the press without a click.
    drag(middle, {0, 0}, 3);
    drag({0, 0}, middle, 3);
    InputFeed::touchDown(0, middle);
    frames();
    InputFeed::cancelAll();
    frames(2);
    EXPECT_FALSE(button->isPressed());
    button->getComponent<CanvasGroup>()->interactable = false;
    tap(middle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, TheTopmostTargetTakesTheTouchAndTheQueryAgrees) {
    const auto button = add<Button>(R"("Button": {}, "Text": {"text": "<color=#ff0000>Buy</color>"})");
    const auto cover = add<CanvasGroup>(R"("CanvasGroup": {}, "Image": {"raycastTarget": true})");
    add<Component>(R"("Image": {})");
    // Two hits, not three: the last image is on top but is no raycast target.
    EXPECT_EQ(Pointer::raycastAll(middle).size(), 2u);
    EXPECT_EQ(Pointer::raycast(middle), &cover->object());
    // The cover takes the touch, so the query doesn't offer the button beneath it.
    EXPECT_TRUE(queryInterface().buttons.empty());

    cover->blocksRaycasts = false;
    EXPECT_EQ(Pointer::raycast(middle), &button->object());
    cover->blocksRaycasts = true;
    // A canvas of its own with a higher order lifts the button over the cover, though it comes
    // earlier among the siblings.
    button->object().addComponent<Canvas>()->setSortingOrder(1);
    ASSERT_EQ(queryInterface().buttons.size(), 1u);
    // The text is reported as the player reads it, without the colour markup.
    EXPECT_EQ(queryInterface().buttons[0].texts, std::vector<std::string>{"Buy"});
}

TEST_F(ControlsTest, TheQueryLeavesOutTextsUnderAnOpaquePage) {
    add<Component>(R"("Text": {"text": "Under"})");
    const auto page = add<CanvasGroup>(R"("CanvasGroup": {"alpha": 0.5}, "Image": {})");
    // Twice the screen's size, so the page covers the text whatever its edges do; then its alpha
    // alone decides whether the text is listed.
    RectTransform::of(page->object()).setSize(Screen::size() * 2.f);
    EXPECT_EQ(queryInterface().texts.size(), 1u);
    page->alpha = 1;
    EXPECT_TRUE(queryInterface().texts.empty());
}

TEST_F(ControlsTest, ATouchIsOverTheInterfaceInItsFirstAndLastFrame) {
    const auto button = add<Button>(R"("Button": {})");
    // The button vanishes on the click, yet the touch must still count as over the interface in
    // the frame of its release.
    button->onClick.add([&] { button->object().setActive(false); });
    InputFeed::touchDown(0, middle);
    InputFeed::touchDown(1, {5, 5});
    frames();
    EXPECT_TRUE(Pointer::isOverInterface(0));
    EXPECT_FALSE(Pointer::isOverInterface(1));
    InputFeed::touchUp(0, middle);
    frames();
    EXPECT_TRUE(Pointer::isOverInterface(0));
    frames();
    EXPECT_FALSE(Pointer::isOverInterface(0));
}

TEST_F(ControlsTest, DraggingAButtonScrollsGlidesAndSpringsBack) {
    const auto scroll = add<ScrollView>(R"("ScrollView": {"content": "Rows"}, "children": [{"name": "Rows",
        "RectTransform": {"anchor": "stretch-top"}, "ColumnLayout": {}, "SizeFitter": {"height": true},
        "children": [{"name": "Row", "repeat": 22, "RectTransform": {"size": [400, 100]}, "Button": {}}]}])");
    for (const auto& button : scroll->getComponentsInChildren<Button>()) button->onClick.add([&] { ++clicks; });
    // Lets the layout place the rows: 22 of 100 make a content of 2200 in a view of 200, so the
    // offset runs from 0 at the top to 2000.
    frames();
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 1);
    EXPECT_EQ(queryInterface().buttons.size(), 2u);
    // Row 2 would be here, 150 below the middle, but the view ends at 100 and clips it.
    tap(middle - Vec2(0, 150));
    drag(middle - Vec2(0, 50), middle + Vec2(0, 50), 5);
    EXPECT_EQ(clicks, 0);
    frames(200);
    // The finger moved the content by just 100; the rest is the glide after the release.
    EXPECT_GT(scroll->content()->anchoredPosition().y, 300);
    EXPECT_EQ(scroll->velocity, Vec2());

    // Row 10 has its middle 1050 below the top of the content, and half the view is 100, which
    // gives an offset of 950.
    scroll->setNormalizedPosition(scroll->positionCentring(RectTransform::of(scroll->content()->object().child(10))));
    EXPECT_NEAR(scroll->content()->anchoredPosition().y, 950, 0.01);
    tap(middle);
    EXPECT_EQ(clicks, 1);

    scroll->setVerticalNormalizedPosition(0);
    // Pulls past the end at 2000. The content follows beyond it and must settle on exactly 2000
    // again.
    drag(middle, middle + Vec2(0, 300), 10);
    EXPECT_GT(scroll->content()->anchoredPosition().y, 2010);
    frames(90);
    EXPECT_EQ(scroll->content()->anchoredPosition().y, 2000);
}

TEST_F(ControlsTest, ToggleAndSliderReportTouchesAndCodeAlike) {
    std::vector<float> values;
    const auto toggle = add<Toggle>(R"("Toggle": {"graphic": "Tick"}, "children": [{"name": "Tick"}])");
    toggle->onValueChanged.add([&](bool on) { values.push_back(on); });
    tap(middle);
    EXPECT_TRUE(toggle->object().child(0).activeSelf());
    // Already on after the tap, so this reports nothing; only the change to off does.
    toggle->setIsOn(true);
    toggle->setIsOn(false);

    const auto slider = add<Slider>(R"("Slider": {"max": 8, "fill": "Fill"},
        "children": [{"name": "Fill", "RectTransform": {"anchor": "stretch"}}])");
    slider->onValueChanged.add([&](float value) { values.push_back(value); });
    // The slider is 400 wide: a press in its middle gives 4 of 8, and 100 further right is three
    // quarters, or 6.
    drag(middle, middle + Vec2(100, 0), 1);
    EXPECT_EQ(RectTransform::of(slider->object().child(0)).size().x, 300);
    // Held to the maximum of 8, which is also the value reported.
    slider->setValue(99);
    EXPECT_EQ(values, (std::vector<float>{1, 0, 4, 6, 8}));
}

TEST_F(ControlsTest, AnInputFieldTakesTypingWhileItHasTheFocus) {
    const auto field =
        add<InputField>(R"("Text": {}, "InputField": {"label": ".", "text": "é", "content": "Integer"})");
    std::string ended;
    field->onEndEdit.add([&](const std::string& text) { ended = text; });
    tap(middle);
    // Removes the whole "é", which takes two bytes in UTF-8.
    InputFeed::key(Key::Backspace, true);
    // An integer field drops the "x" and the second minus, which leaves "-21".
    InputFeed::text("-2x1-");
    frames();
    // Touching elsewhere ends the editing, so the "7" typed next reaches nothing.
    tap({5, 5});
    InputFeed::text("7");
    frames();
    EXPECT_EQ(ended, "-21");
    EXPECT_EQ(field->text(), "-21");
}

TEST_F(ControlsTest, ADropdownOpensAListToChooseFrom) {
    const auto dropdown = add<Dropdown>(R"("Dropdown": {"options": ["One", "Two", "Three"]})");
    dropdown->onValueChanged.add([&](int) { ++clicks; });
    tap(middle);
    // A copy, so that the iterator found below and end() belong to the same vector.
    const auto buttons = queryInterface().buttons;
    const auto three = std::ranges::find(buttons, std::vector<std::string>{"Three"}, &InterfaceView::Target::texts);
    ASSERT_NE(three, buttons.end());
    // The list exists only since the tap above, and its entries are pressed like other buttons.
    // Values count from zero, so "Three" is 2.
    tap(three->rect.center());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(dropdown->isOpen());
}

} // namespace ys
