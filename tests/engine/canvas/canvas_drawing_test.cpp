/*
 * Draws small interfaces into an offscreen window and judges them by single pixels and by frame
 * statistics. A test spawns objects from JSON, draws a frame and then asks shows() for the colour
 * at a point. Points are in units of the 1080 by 1920 screen, while the framebuffer is 270 by 480.
 * The statistics tell what was skipped or batched, the pixels whether the picture is still right.
 */
#include "engine/render/frame.h"
#include "engine/render/gl.h"
#include "platform/window.h"
#include "support/engine_fixture.h"

namespace ys {

/// Draws with a real, offscreen context at a quarter of the screen's size, and reads the pixels back.
class CanvasDrawingTest : public EngineTest {
protected:
    static constexpr Viewport viewport{0, 0, 270, 480};
    static constexpr Vec3 red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};

    /// Over a blue background.
    FrameStats draw(const std::string& children) {
        Screen::setWindowSize(viewport.width, viewport.height);
        spawn(R"({"Canvas": {}, "RectTransform": {}, "Image": {"color": "#0000ff"}, "children": )" + children + "}");
        drawFrame(viewport);
        return drawFrame(viewport);
    }

    /// At a point counted from the middle of the screen.
    static testing::AssertionResult shows(Vec2 point, Vec3 expected) {
        glm::u8vec4 pixel;
        // Moves the origin to the bottom left corner and divides by four: (50, 650) reads pixel
        // (147, 402).
        glReadPixels(int(point.x + 540) / 4, int(point.y + 960) / 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        // The distance is in steps of 0 to 255 over red, green and blue together; it leaves room
        // for rounding, and alpha is not compared.
        if (glm::distance(Vec3(pixel), expected) < 12) return testing::AssertionSuccess();
        return testing::AssertionFailure() << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b;
    }

    Window window{Window::Kind::Offscreen, {viewport.width, viewport.height}};
};

TEST_F(CanvasDrawingTest, SkipsOnlyWhatAnOpaquePageHides) {
    const std::string dot = R"({"RectTransform": {"size": 100}, "Image": {"color": "#00ff00"}})";
    const auto under = [&](const std::string& page) { return draw("[" + dot + ", {" + page + "}]").triangles; };
    // The RectTransform's brace stays open so that a case can add to it before closing it.
    const std::string redPage = R"("Image": {"color": "#ff0000"}, "RectTransform": {"anchor": "stretch")";

    // Two triangles are the page alone: the background and the dot lie wholly under it. Shifted by
    // 20 it bares a strip at the left, and at alpha 0.9 it shows what is below, so all three
    // rectangles are drawn.
    EXPECT_EQ(under(redPage + "}"), 2);
    EXPECT_TRUE(shows({0, 0}, red));
    EXPECT_EQ(under(redPage + R"(, "pos": [20, 0]})"), 6);
    EXPECT_EQ(under(redPage + R"(}, "CanvasGroup": {"alpha": 0.9})"), 6);
}

TEST_F(CanvasDrawingTest, FillsMasksAndGroupsShapeThePicture) {
    draw(R"([
      {"name": "Dial", "RectTransform": {"pos": [0, 600], "size": 200},
       "Image": {"color": "#ff0000", "fill": "Radial", "fillAmount": 0.75}},
      {"name": "Hole", "RectTransform": {"size": 200}, "Image": {"sprite": "kit/circle"}, "Mask": {"inverted": true},
       "children": [{"name": "Dark", "RectTransform": {"size": 400}, "Image": {"color": "#00ff00"}}]},
      {"name": "Box", "RectTransform": {"pos": [0, -600], "size": 200}, "RectMask": {}, "CanvasGroup": {"alpha": 0.5},
       "children": [{"name": "Wide", "RectTransform": {"size": 400}, "Image": {"color": "#ff0000"}}]}])");
    // Three quarters of the dial are filled, and the empty one is the upper left.
    for (const Vec2& filled : {Vec2(50, 650), Vec2(50, 550), Vec2(-50, 550)}) EXPECT_TRUE(shows(filled, red));
    EXPECT_TRUE(shows({-50, 650}, blue));
    EXPECT_TRUE(shows({0, 0}, blue));
    // This point is about 130 from the middle, so it is outside the circle of radius 100 though
    // inside its 200 square.
    EXPECT_TRUE(shows({92, 92}, green));
    EXPECT_TRUE(shows({150, 0}, green));
    EXPECT_TRUE(shows({0, -600}, (red + blue) / 2.f));
    EXPECT_TRUE(shows({150, -600}, blue));
}

TEST_F(CanvasDrawingTest, AMaskClipsACanvasInTheWorldHoweverItIsTurned) {
    Screen::setWindowSize(viewport.width, viewport.height);
    spawn(R"({"Camera": {"fieldOfView": 90}})"); // at a distance of 9.6, a hundredth of a unit is one of the screen
    spawn(R"({"rotation": [0, 0, 45], "scale": 0.01, "Canvas": {"worldSpace": true},
      "RectTransform": {"size": 1200}, "Image": {"color": "#0000ff"}, "children": [
        {"name": "Box", "RectTransform": {"size": 200}, "RectMask": {},
         "children": [{"name": "Wide", "RectTransform": {"size": 600}, "Image": {"color": "#ff0000"}}]}]})")
        ->setPosition({1, 0, 9.6f});
    drawFrame(viewport);
    // Turned by 45 degrees, the box is a diamond around (100, 0) whose corners reach 141. These
    // points are 120 out along an axis, so an upright clip of 100 would lose them; the blue ones,
    // 90 out on both axes, it would wrongly keep.
    for (const Vec2& inside : {Vec2(220, 0), Vec2(100, -120)}) EXPECT_TRUE(shows(inside, red));
    for (const Vec2& outside : {Vec2(190, 90), Vec2(10, 90), Vec2(10, -90), Vec2(190, -90)})
        EXPECT_TRUE(shows(outside, blue));
}

TEST_F(CanvasDrawingTest, BatchingKeepsWhatOverlapsInOrder) {
    const FrameStats stats = draw(R"([
      {"name": "Row", "repeat": {"count": 8, "step": [0, 100, 0]}, "RectTransform": {"size": [400, 90]},
       "Image": {"sprite": "kit/button_green"}, "Text": {"text": "Row"}},
      {"name": "Letter", "RectTransform": {"pos": [0, -500]},
       "Text": {"text": "I", "size": 600, "color": "#00ff00", "outlineColor": "#ff0000"}},
      {"name": "Cover", "RectTransform": {"pos": [0, -600], "size": 100}, "Image": {"color": "#000000"}}])");
    // The cover must still come after the letter it overlaps, so texts can't simply all be drawn
    // last.
    EXPECT_LE(stats.drawCalls, 4);
    EXPECT_TRUE(shows({0, -500}, green));
    EXPECT_TRUE(shows({70, -500}, red));
    EXPECT_TRUE(shows({0, -600}, {0, 0, 0}));
}

} // namespace ys
