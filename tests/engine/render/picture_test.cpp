/*
 * Draws small scenes into an offscreen window and compares single pixels, then follows how sprite
 * pictures reach the atlas before they are shown. The drawing-ahead tests share one course: finish
 * what earlier tests left, register picture functions under a fresh prefix, name pictures by
 * parsing content, then step drawAhead or draw frames and look at what was drawn. The functions
 * outlive a test, so the counters they change are held by shared pointers, and page counts are
 * compared with a starting value. Finishing the leftovers has to come first, or they would be
 * drawn amid the counting.
 */
#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_renderer.h"
#include "platform/window.h"
#include "support/engine_fixture.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>

namespace ys {
namespace {

using namespace std::chrono_literals;

/// Draws with a real, offscreen context, and reads the pixels back.
class Picture : public EngineTest {
protected:
    // The window is 120 by 100, so 10 columns stay free on either side. With a 90 degree field of
    // view, a point at X and depth Z lands at x = 10 + 50 * (1 + X / Z).
    static constexpr Viewport viewport{10, 0, 100, 100};

    // Color and layer are pasted into the JSON unescaped, so neither may contain a quote.
    static void spawnQuad(const std::string& color, Vec3 position, const std::string& layer = "Default") {
        spawn(R"({"layer": ")" + layer + R"(", "MeshRenderer": {"model": {"quad": 2, "glow": 1}, "tint": ")" + color +
              R"("}})")
            ->setPosition(position);
    }

    // Reads the framebuffer bound at the moment, with y counted from the bottom row. Alpha is
    // ignored, and colors less than 8 apart pass, so 127 does for 128. The unary plus prints the
    // channels as numbers instead of characters.
    static testing::AssertionResult shows(int x, int y, glm::ivec3 expected) {
        glm::u8vec4 pixel;
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        if (glm::distance(Vec3(pixel), Vec3(expected)) < 8) return testing::AssertionSuccess();
        return testing::AssertionFailure() << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b;
    }

    /// Runs `step` until `done` holds, for up to a minute: the workers are slow when the machine is busy, and slower in
    /// the sanitizer build, where drawing what all the tests before named takes seconds.
    static void repeatUntil(const std::function<bool()>& done, const std::function<void()>& step) {
        // `done` is asked before the first step, so nothing runs if it holds already. The deadline
        // is looked at between steps, and passing it is no failure here: a test has to check the
        // outcome itself.
        for (const auto start = std::chrono::steady_clock::now();
             !done() && std::chrono::steady_clock::now() - start < 60s;)
            step();
    }
    static void finishDrawingAhead() {
        repeatUntil([] { return !Sprite::drawingAhead(); }, [] { Sprite::drawAhead(); });
    }
    /// Puts on the atlas what others named. An engine that ends takes the atlas with it, and the next one draws all
    /// that content ever named ahead again: pictures outlive the test that names them. Then it draws five small ones,
    /// as the cost of a kind of step is judged by the last five, so that large pictures drawn before do not keep frames
    /// from drawing ahead.
    static void drawAheadWhatOthersNamed() {
        finishDrawingAhead();
        const std::string small = freshPrefix("small");
        // The first function gives a picture's size in units, the second its pixels. One black
        // pixel keeps the cost of a step next to nothing.
        Sprite::provide(small, {[](std::string_view) { return std::optional(Vec2(1)); },
                                [](std::string_view) {
                                    return SpritePixels{1, 1, {0, 0, 0, 255}};
                                }});
        nameInContent({small + "1", small + "2", small + "3", small + "4", small + "5"});
        finishDrawingAhead();
    }
    /// A prefix of picture names that this process has not seen, so that a test that runs again names new pictures.
    static std::string freshPrefix(std::string_view kind) {
        // The kinds share this count, so prefixes run like `small1:`, `model2:`, `small3:`.
        static int made = 0;
        return fmt::format("{}{}:", kind, ++made);
    }
    /// Reads content that shows these sprites, which names them to be drawn ahead.
    static void nameInContent(std::initializer_list<std::string> sprites) {
        // Parsing is enough to name the sprites, so the template is dropped and nothing is
        // spawned. A comma goes before each entry but the first, and doubled braces are fmt's way
        // to write one.
        std::string children;
        for (const std::string& sprite : sprites)
            children +=
                fmt::format(R"({}{{"SpriteRenderer": {{"sprite": "{}"}}}})", children.empty() ? "" : ",", sprite);
        (void)templateFromJson(fmt::format(R"({{"children": [{}]}})", children));
    }

    // As a member of the derived class it is made after the EngineTest part and goes before it, so
    // the context is there for the whole test body.
    Window window{Window::Kind::Offscreen, {120, 100}};
};

TEST_F(Picture, ShowsDepthGlassHazeAndLayers) {
    spawn(R"({"Camera": {"fieldOfView": 90, "cullingMask": "Default"},
              "SceneSky": {"sky": {"type": "Sky", "zenith": "#00ffff", "horizon": "#ffff00", "cloudCount": 0}}})");
    // The three quads line up behind one pixel: 2/4, 2.5/5 and 3/6 are all 0.5, so x = 10 + 50 *
    // 1.5 = 85. Half blue over red gives 128, 0, 128, and the red must hide the green although
    // that is spawned later.
    spawnQuad("#0000ff/0.5", {2, 0, 4});
    spawnQuad("#ff0000", {2.5f, 0, 5});
    spawnQuad("#00ff00", {3, 0, 6});
    // Not in the camera's culling mask. If it were drawn, it would cover the middle of the view
    // and turn the pixel at 60, 45 green.
    spawnQuad("#00ff00", {0, 0, 2}, "UICamera");
    // -80 / 168 is about -0.476, which puts its middle near x = 10 + 50 * 0.524 = 36 and y = 26.
    // At that distance black must come out almost as yellow as the horizon; 251 instead of 255 is
    // the trace that is left of it.
    spawn(R"({"position": [-80, -80, 168], "MeshRenderer": {"model": {"quad": 40, "color": "black"}}})");
    drawFrame(viewport);
    EXPECT_TRUE(shows(85, 50, {128, 0, 128}));
    EXPECT_TRUE(shows(60, 98, {0, 255, 255}));
    EXPECT_TRUE(shows(60, 45, {255, 255, 0}));
    EXPECT_TRUE(shows(36, 26, {251, 251, 0}));
    // This column lies left of the viewport, so it must show the color of the bars and no sky.
    EXPECT_TRUE(shows(4, 50, {0x1d, 0x21, 0x47}));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The process has one GL context, which every window and launch shares.
TEST(PictureContext, ALaunchLeavesNoStateOfItsOwnForTheNextToTripOver) {
    const Window window{Window::Kind::Offscreen, {120, 100}};
    for (int launch = 0; launch < 2; ++launch) {
        // Made and destroyed in each pass while the window stays, so the second launch meets
        // whatever GL state the first one left behind.
        const Engine engine;
        instantiate(templateFromJson(R"({"Camera": {}})"));
        drawFrame({0, 0, 120, 100});
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "launch " << launch;
    }
}

TEST_F(Picture, ScreenEffectFollowsItsProgress) {
    spawn(R"({"Camera": {}, "SceneSky": {"sky": {"type": "Sky", "horizon": "black"}}})");
    // Kept so that the progress can change between two frames: this is the material the renderer
    // draws with, not a copy of it.
    const MaterialRef effect =
        spawn(R"({"MeshRenderer": {"material": {"extends": "screen_effect", "color": "#ff0000", "_Streaks": 0}}})")
            ->getComponent<MeshRenderer>()
            ->material();
    drawFrame(viewport, Quality::Still);
    EXPECT_TRUE(shows(10, 0, {0, 0, 0}));
    effect->setFloat("_Progress", 1);
    drawFrame(viewport, Quality::Still);
    // 10, 0 is the lowest left pixel of the viewport. At full progress the effect colors this
    // corner, while the middle must stay free.
    EXPECT_TRUE(shows(10, 0, {255, 0, 0}));
    EXPECT_TRUE(shows(60, 45, {0, 0, 0}));
}

TEST_F(Picture, SecondCameraDrawsOnlyItsLayer) {
    const auto camera = spawn(R"({"Camera": {"main": false, "cullingMask": "UICamera"}})")->getComponent<Camera>();
    spawnQuad("#ff0000", {0, 0, 2});
    // Straight behind the red quad, so green in the middle means that the mask left the red one
    // out; depth alone would have shown red.
    spawnQuad("#00ff00", {0, 0, 5}, "UICamera");
    const unsigned texture = drawCamera(*camera, 40, 40);
    const gl::Target reader(40, 40);
    // glReadPixels reads from a framebuffer, not from a texture, so the camera's texture becomes
    // the color attachment of the one bound here.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    EXPECT_TRUE(shows(20, 20, {0, 255, 0}));
    EXPECT_TRUE(shows(2, 20, {0, 0, 0}));
}

TEST_F(Picture, ModelSpriteIsUprightAndOutlined) {
    Content::provide("models/test/cone", R"({"cone": [1, 2], "color": "#ff0000", "glow": 1, "picture": [0, 0, 0]})");
    EXPECT_FALSE(Sprite::find("model:test/none"));
    const SpritePixels picture = Sprite::named("model:test/cone").pixels();
    // Takes fractions of the width and height, with row 0 at the top; both must stay below 1 to
    // remain inside the buffer. In a picture of 100 by 200, at(0.2, 0.1) is row 20, column 20, so
    // byte (20 * 100 + 20) * 4 = 8080.
    const auto at = [&](float x, float y) {
        const auto* pixel =
            &picture
                 .rgba[std::size_t(toInt(y * float(picture.height)) * picture.width + toInt(x * float(picture.width))) *
                       4];
        return glm::ivec4(pixel[0], pixel[1], pixel[2], pixel[3]);
    };
    // An upright cone is narrow at the top, so a fifth of the way across the picture is empty near
    // the upper edge and filled near the lower one. Upside down, the two would change places.
    EXPECT_EQ(at(0.2f, 0.1f).a, 0);
    EXPECT_EQ(at(0.2f, 0.9f), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(at(0.5f, 0.985f), glm::ivec4(0x1d, 0x21, 0x47, 255));
}

/// The read calls of this process so far, as the kernel counts them.
std::optional<long> readCalls() {
    // The file holds pairs of a key and a count. Where it is missing or has no such key, the loop
    // runs out and the result is empty.
    std::ifstream io("/proc/self/io");
    for (std::string key; io >> key;) {
        long count = 0;
        io >> count;
        if (key == "syscr:") return count;
    }
    return std::nullopt;
}

TEST_F(Picture, ModelPicturesThatContentNamesAreDrawnAheadOnceAndWithoutReadingFiles) {
    drawAheadWhatOthersNamed(); // files among them
    const std::string model = freshPrefix("model");
    // Captured by value in the draw function, which may run again for a later engine when this
    // test is long over.
    const auto drawn = std::make_shared<std::vector<std::string>>();
    Sprite::provide(model, {[](std::string_view) { return std::optional(Vec2(1)); },
                            [drawn](std::string_view name) {
                                drawn->emplace_back(name);
                                return SpritePixels{1, 1, {255, 0, 0, 255}};
                            }});
    // Named by code alone, so it must not be drawn ahead; asking for its region at the end is what
    // draws it.
    const Sprite byCode = Sprite::named(model + "code");
    const auto shown = [&](std::string_view name) { return Sprite::named(name).region().texture != 0; };
    nameInContent({model + "a", "mask:" + model + "a"});
    // Asking for the count costs read calls itself, so two calls in a row measure that cost. If
    // one takes 2 reads, the counts run 100, 102, 104 when drawing reads nothing, and both
    // differences are 2.
    const std::optional<long> start = readCalls(), before = readCalls();
    finishDrawingAhead();
    const std::optional<long> after = readCalls();
    EXPECT_EQ(*drawn, std::vector<std::string>{"a"}) << "the silhouette shares the picture; code named the other";
    ASSERT_TRUE(start && before && after);
    EXPECT_EQ(*after - *before, *before - *start) << "files were read while drawing";
    EXPECT_TRUE(shown(model + "a") && shown("mask:" + model + "a"));
    EXPECT_EQ(drawn->size(), 1u) << "shown later, they are not drawn again";
    (void)Sprite::named("mask:" + model + "a").pixels();
    EXPECT_EQ(drawn->size(), 2u) << "the shared picture is let go once both are on the atlas";

    nameInContent({"grey:" + model + "later"});
    // Frames take over the work of drawAhead here. The cap of 600 ends the loop if they make no
    // headway, and the checks below then fail.
    for (int frame = 0; frame < 600 && Sprite::drawingAhead(); ++frame) drawFrame(viewport);
    EXPECT_EQ(drawn->back(), "later") << "frames draw ahead in the time they have to spare";
    EXPECT_FALSE(Sprite::drawingAhead());
    EXPECT_NE(byCode.region().texture, 0u);
    EXPECT_EQ(drawn->back(), "code") << "drawn only when shown";
}

TEST_F(Picture, DrawingAheadKeepsOutOfFramesThatShowSomethingNewAndOfTooLittleTime) {
    using Clock = std::chrono::steady_clock;
    drawAheadWhatOthersNamed();
    const std::string slow = freshPrefix("slow");
    const auto drawnCount = std::make_shared<int>(0);
    Sprite::provide(slow, {[](std::string_view) { return std::optional(Vec2(1)); },
                           [drawnCount](std::string_view) {
                               ++*drawnCount;
                               // Spins for at least 3 ms, so that a picture of this kind costs
                               // more than the 2 ms offered to drawAhead below.
                               for (const auto start = Clock::now(); Clock::now() - start < 3ms;) {
                               }
                               return SpritePixels{1, 1, {255, 0, 0, 255}};
                           }});
    const int& drawn = *drawnCount;
    nameInContent({slow + "a", slow + "b", slow + "c", slow + "d"});
    // Stops with `d` still waiting, which leaves work that a call with too little time has to
    // refuse.
    repeatUntil([&] { return drawn >= 3; }, [] { Sprite::drawAhead(); });
    while (Sprite::drawAhead(2)) {
    }
    EXPECT_EQ(drawn, 3) << "pictures of that kind took 3 ms lately";

    drawFrame(viewport);
    nameInContent({slow + "e"});
    (void)Sprite::named(slow + "new").region(); // as a page does when it opens
    // Taken after `new` was drawn on the spot: three drawn ahead and this one make 4. The count
    // must stay 4 through the next frame and end at 6.
    const int before = drawn;
    drawFrame(viewport);
    EXPECT_EQ(drawn, before) << "the frame showed a new picture";
    for (int frame = 0; frame < 600 && Sprite::drawingAhead(); ++frame) drawFrame(viewport);
    EXPECT_FALSE(Sprite::drawingAhead());
    EXPECT_EQ(drawn, before + 2) << "d and e, each once";
    EXPECT_NE(Sprite::named(slow + "e").region().texture, 0u);
}

TEST_F(Picture, TheFrameAfterContentNamesPicturesMakesTheAtlasPagesThatTheyFillAndOneMore) {
    drawAheadWhatOthersNamed();
    ASSERT_FALSE(Sprite::drawingAhead());
    // Drawn at two pixels a unit, a picture of 550 units takes a page of 2048 pixels of its own.
    const std::string wide = freshPrefix("wide");
    Sprite::provide(wide,
                    {.size = [](std::string_view name) { return std::optional(Vec2(name == "small" ? 50 : 550)); },
                     .draw =
                         [](std::string_view name) {
                             // Has to agree with the size given above times the pixels per unit:
                             // 50 * 2 = 100 and 550 * 2 = 1100. Two sides of 1100 make 2200, more
                             // than a page of 2048 can take.
                             const int side = name == "small" ? 100 : 1100;
                             return SpritePixels{side, side, std::vector<std::uint8_t>(size_t(side) * side * 4)};
                         },
                     .pixelsPerUnit = 2});
    const auto pages = [] { return Sprite::atlasUse().pages; };
    const int before = pages();
    nameInContent({wide + "a", wide + "b", wide + "c"});
    EXPECT_EQ(pages(), before) << "naming makes nothing";
    drawFrame(viewport);
    const int made = pages();
    EXPECT_GT(made, before);
    // Three wide pictures and a spare page make 4 at most. It may be fewer, as pages with room can
    // be there from before.
    EXPECT_LE(made, before + 4) << "a page for each and one more";
    finishDrawingAhead();
    EXPECT_FALSE(Sprite::drawingAhead());
    EXPECT_EQ(pages(), made) << "putting them on the atlas made a page";

    nameInContent({wide + "small"});
    drawFrame(viewport);
    EXPECT_EQ(pages(), made) << "a picture that fits on the pages there are makes none";
    drawFrame(viewport);
    EXPECT_EQ(pages(), made) << "nor does a frame in which nothing was named";

    // This one takes the spare page, so exactly one new page has to follow to keep one empty.
    nameInContent({wide + "d"});
    drawFrame(viewport);
    EXPECT_EQ(pages(), made + 1) << "a picture that fills the empty page makes another";
    finishDrawingAhead();
    EXPECT_EQ(pages(), made + 1);
}

TEST_F(Picture, APictureWhoseWorkerPartFailsIsLeftToBeDrawnWhenShown) {
    drawAheadWhatOthersNamed();
    const std::string failing = freshPrefix("failing");
    // It fails once: drawn again, as each engine that starts draws again what content named, it succeeds.
    const auto failures = std::make_shared<std::atomic<int>>(1);
    Sprite::provide(failing, {[](std::string_view) { return std::optional(Vec2(1)); },
                              [](std::string_view) {
                                  return SpritePixels{1, 1, {255, 0, 0, 255}};
                              },
                              [failures](SpritePixels drawn) {
                                  // The decrement returns the old value: the first call sees 1 and
                                  // throws, the next sees 0 and passes. The count is atomic
                                  // because this function runs on a worker.
                                  if ((*failures)-- > 0) throw ContentError("cannot be finished");
                                  return drawn;
                              }});
    nameInContent({failing + "a"});
    int thrown = 0;
    repeatUntil([] { return !Sprite::drawingAhead(); },
                [&] {
                    // Caught inside the step, so that the loop goes on after the error and can
                    // show that the queue still empties.
                    try {
                        Sprite::drawAhead();
                    } catch (const ContentError&) {
                        ++thrown;
                    }
                });
    EXPECT_EQ(thrown, 1) << "the worker's error reaches the main thread";
    EXPECT_FALSE(Sprite::drawingAhead()) << "nothing waits for the failed picture";
    // Asking for the region must draw the picture now, on its second and successful try, and raise
    // this count by one.
    const int shownBefore = Sprite::drawnWhenShown();
    EXPECT_NE(Sprite::named(failing + "a").region().texture, 0u);
    EXPECT_EQ(Sprite::drawnWhenShown(), shownBefore + 1);
}
} // namespace
} // namespace ys
