/*
 * Checks how anchors, pivots, margins and sizes become rectangles on a screen of 1080 by 1920, and
 * how they hold when an object is moved, copied or given a new parent. Rectangles are made
 * inactive, so their places must be right without a frame having run. World position and anchored
 * position describe the same place, and the tests set one and read the other.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/input/screen.h"
#include "support/engine_fixture.h"

namespace ys {

class RectTransformTest : public EngineTest {
protected:
    Handle<RectTransform> add(const std::string& rect, SceneObject* parent) {
        return spawn(R"({"active": false, "RectTransform": )" + rect + "}", parent)->getComponent<RectTransform>();
    }

    Handle<SceneObject> canvas = spawn(R"({"Canvas": {}})");
};

TEST_F(RectTransformTest, ShorthandPlacesInactiveRectangles) {
    // The pivot follows the anchor unless given: at the top left, the position (10, -20) puts the
    // upper edge at 1900 and the lower one at 1800. Four margins are left, top, right and bottom;
    // two are horizontal and vertical. A stretched side takes no size, so [400, 140] changes
    // nothing.
    const std::pair<const char*, Rect> cases[] = {
        {R"({"size": [200, 100]})", {440, 910, 200, 100}},
        {R"({"anchor": "top-left", "pos": [10, -20], "size": [200, 100]})", {10, 1800, 200, 100}},
        {R"({"anchor": "top-right", "margin": 30, "size": [200, 100]})", {850, 1790, 200, 100}},
        {R"({"anchor": "bottom", "pivot": 0.5, "size": 100})", {490, -50, 100, 100}},
        {R"({"anchor": "stretch", "size": [400, 140]})", {0, 0, 1080, 1920}},
        {R"({"anchor": "stretch", "margin": [10, 20, 30, 40]})", {10, 40, 1040, 1860}},
        {R"({"anchor": "stretch-top", "margin": [40, 10], "size": [0, 100]})", {40, 1810, 1000, 100}},
        {R"({"anchors": [0.5, 0, 1, 0.25]})", {540, 0, 540, 480}},
    };
    for (const auto& [json, expected] : cases) {
        const auto rect = add(json, canvas);
        EXPECT_EQ(rect->worldRect(), expected) << json;
        EXPECT_EQ(instantiate(rect, canvas)->worldRect(), expected) << "copy of " << json;
    }
}

TEST_F(RectTransformTest, MovingTheObjectMovesTheAnchoredPosition) {
    const auto rect = add(R"({"anchor": "top", "size": 100})", canvas);
    rect->object().setPosition({500, 1800, 0});
    // Counted from the middle of the upper edge, (540, 1920).
    EXPECT_EQ(rect->anchoredPosition(), Vec2(-40, -120));
    EXPECT_EQ(instantiate(rect, canvas)->anchoredPosition(), Vec2(-40, -120));
    // A pose given to the copy wins over the anchored position it would inherit.
    EXPECT_EQ(instantiate(rect, {7, 8, 0}, {}, canvas)->object().position(), Vec3(7, 8, 0));

    // The screen stays 1080 wide and becomes 2160 high, so 120 below the top is now 2040.
    Screen::setWindowSize(540, 1080);
    step();
    EXPECT_EQ(rect->object().position(), Vec3(500, 2040, 0));
}

TEST_F(RectTransformTest, ANewParentKeepsEitherTheWorldPoseOrTheAnchors) {
    const auto rect = add(R"({"anchor": "top", "pos": [0, -10], "size": 100})", canvas);
    const auto centred = add(R"({"size": 400})", canvas);
    rect->object().setParent(&centred->object(), true);
    EXPECT_EQ(rect->object().position(), Vec3(540, 1910, 0));
    // The new parent's upper edge is at 960 + 200 = 1160, and 1910 is 750 above it.
    EXPECT_EQ(rect->anchoredPosition(), Vec2(0, 750));

    // The parent's upper edge is at 200 in its own space, so this is an anchored position of -10,
    // which the next change of parent keeps.
    rect->object().setLocalPosition({0, 190, 0});
    rect->object().setParent(canvas, false);
    EXPECT_EQ(rect->anchoredPosition(), Vec2(0, -10));
    EXPECT_EQ(rect->object().position(), Vec3(540, 1910, 0));
}

TEST_F(RectTransformTest, ACanvasFillsTheScreenOnlyAtTheTop) {
    const auto popup = spawn(R"({"Canvas": {}, "RectTransform": {"size": [300, 200]}})");
    EXPECT_EQ(popup->getComponent<RectTransform>()->worldRect(), (Rect{0, 0, 1080, 1920}));
    // Under another canvas its own size counts again, centred: 540 - 150 and 960 - 100.
    popup->setParent(canvas);
    EXPECT_EQ(popup->getComponent<RectTransform>()->worldRect(), (Rect{390, 860, 300, 200}));
}

} // namespace ys
