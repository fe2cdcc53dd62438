/*
 * Checks how rows, columns, grids and size fitters share out space, and when they are rebuilt. The
 * first test lays a row out at once with Layout::rebuildNow(); the others let step() do it, as in
 * a running game. Fitters pass sizes from texts and cells up to the column around them, so a
 * change deep inside has to reach the outermost height in the same step.
 */
#include "engine/canvas/layout_element.h"
#include "engine/canvas/line_layout.h"
#include "engine/text/text.h"
#include "support/engine_fixture.h"

namespace ys {

class LayoutTest : public EngineTest {
protected:
    /// From the bottom left corner of the group.
    static Rect slot(const SceneObject& group, int child) { return RectTransform::of(group.child(child)).worldRect(); }
};

TEST_F(LayoutTest, ARowSharesOutItsWidth) {
    struct Case {
        int width;
        const char* settings;
        Vec2 first, second; // left edge and width
    };
    // A and B prefer 100 and 200, 310 with the spacing. At 410 the spare 100 goes to the
    // alignment, or half to each when expanding. At 210 there are 200 to share, halfway between
    // the minimum 100 and the preferred 300, hence 75 and 125. At 50 both keep their minimum and
    // run over the right edge, whatever the alignment. C is ignored and takes no room.
    const Case cases[] = {
        {410, R"("align": "left")", {0, 100}, {110, 200}},
        {410, R"("align": "center")", {50, 100}, {160, 200}},
        {410, R"("align": "right", "padding": 20)", {80, 100}, {190, 200}},
        {410, R"("expandWidth": true)", {0, 150}, {160, 250}},
        {310, R"("reverse": true)", {210, 100}, {0, 200}},
        {210, R"("align": "left")", {0, 75}, {85, 125}},
        {50, R"("align": "right")", {0, 50}, {60, 50}},
    };
    for (const Case& c : cases) {
        const auto row = spawn(fmt::format(R"({{"RectTransform": {{"pivot": 0, "size": [{}, 100]}},
            "RowLayout": {{"spacing": 10, "controlWidth": true, {}}}, "children": [
            {{"name": "A", "LayoutElement": {{"minWidth": 50, "preferredWidth": 100}}}},
            {{"name": "B", "LayoutElement": {{"minWidth": 50, "preferredWidth": 200}}}},
            {{"name": "C", "LayoutElement": {{"ignore": true, "minWidth": 500}}}}]}})",
                                           c.width, c.settings));
        Layout::rebuildNow(*row);
        EXPECT_EQ(Vec2(slot(*row, 0).x, slot(*row, 0).width), c.first) << c.width << c.settings;
        EXPECT_EQ(Vec2(slot(*row, 1).x, slot(*row, 1).width), c.second) << c.width << c.settings;
    }
}

TEST_F(LayoutTest, NestedFittersFollowChangesWithinTheFrame) {
    const auto column = spawn(R"({"RectTransform": {"pivot": 0, "size": [350, 0]},
        "ColumnLayout": {"spacing": 10, "controlWidth": true, "expandWidth": true}, "SizeFitter": {"height": true},
        "children": [
          {"name": "Grid", "GridLayout": {"cell": 100, "spacing": 20}, "SizeFitter": {"height": true},
           "RectTransform": {}, "children": [{"name": "Cell", "repeat": 4, "RectTransform": {}}]},
          {"name": "Note", "RectTransform": {}, "SizeFitter": {"height": true},
           "Text": {"text": "Short", "size": 40, "lineHeight": 1, "wrap": true}}]})");
    const RectTransform& rect = RectTransform::of(*column);
    step();
    EXPECT_EQ(rect.size().y, 220 + 10 + 40);
    // Three cells and two gaps take 340 of 350, which leaves 5 at each side. The fourth starts the
    // second row, above the note's 40 and the spacing of 10.
    EXPECT_EQ(slot(column->child(0), 3), (Rect{5, 50, 100, 100}));

    column->child(0).child(0).setActive(false);
    column->getComponentInChildren<Text>()->setText("Long enough to need two lines");
    step();
    // Three cells fit in one row, and the note now has two lines of 40.
    EXPECT_EQ(rect.size().y, 100 + 10 + 80);

    column->child(0).destroy();
    step(2);
    // With the grid gone its spacing goes too.
    EXPECT_EQ(rect.size().y, 80);
}

TEST_F(LayoutTest, NothingIsRebuiltWhileNothingChanges) {
    // Counts layout passes instead of placing children.
    struct CountingRow : RowLayout {
        int rebuilds = 0;
        void setLayoutVertical() override { ++rebuilds; }
    };
    const auto holder = spawn(R"({"RectTransform": {}, "SizeFitter": {"width": true},
        "children": [{"name": "Label", "Text": {"text": "A"}, "SizeFitter": {"width": true}}]})");
    const auto row = holder->addComponent<CountingRow>();
    step(2);
    const int settled = row->rebuilds;
    // Setting the text it already has must not mark the layout as changed.
    holder->getComponentInChildren<Text>()->setText("A");
    step(5);
    EXPECT_EQ(row->rebuilds, settled);
}

} // namespace ys
