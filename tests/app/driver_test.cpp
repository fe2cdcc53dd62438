/*
 * Exercises the JSON commands that drive the game from outside: input, stepping, finding objects,
 * describing the interface and refusing bad requests. Each test starts from a small scene with one
 * active probe and one below a switched-off parent. The probe appends what it receives to a
 * string, which makes the order of events part of what is compared.
 */
#include "engine/canvas/button.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "platform/device_clock.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "support/game_fixture.h"

namespace ys {
namespace {

// Sits between Component and the probe so that a search by this type has to match through
// inheritance.
class InputProbeBase : public Component {};

/// Notes what reaches a component from outside.
class InputProbe : public InputProbeBase {
public:
    void fields(Fields& f) override { f("last", last); }

    std::string seen;
    TouchPhase last = TouchPhase::Began;

private:
    // Within one frame the notes come in the order touches, key, text; the expected strings depend
    // on it.
    void onUpdate() override {
        for (const Touch& touch : Input::touches()) {
            last = touch.phase;
            seen += formatText("{0} {1},{2};", enumName(touch.phase), touch.position.x, touch.position.y);
        }
        if (Input::keyDown(Key::Alpha1)) seen += "key;";
        // Added without a separator, which is why the test types "21;" with its own semicolon.
        seen += Input::text();
    }
    void onFocus(bool focused) override { seen += focused ? "focus;" : "blur;"; }
    // Stored on closing, so the notes can be read after the scene has gone.
    void onQuit() override { Preferences::setString("seen", seen); }
};
REGISTER(InputProbe);

class Driver : public GameTest {
protected:
    Driver() {
        Content::provide("scenes/Probe", R"({"children": [
            {"name": "On", "InputProbe": {}},
            {"name": "Off", "active": false, "position": [1, 2, 3], "children": [{"name": "In", "InputProbe": {}}]}]})");
        boot("Probe");
    }
};

TEST_F(Driver, InputReachesTheGameAndClosingSaves) {
    // Commands measure y from the top and the game from the bottom, on a screen 1920 high: y = 20
    // arrives as 1900, and 1920 as 0. The finger still down when focus goes is reported as
    // Canceled.
    for (const char* line :
         {R"({"do":"tap","x":100,"y":20})", R"({"do":"key","name":"1"})", R"({"do":"text","value":"21;"})",
          R"({"do":"step","frames":2})", R"({"do":"touch","phase":"down","x":5,"y":1920})", R"({"do":"step"})",
          R"({"do":"focus","on":false})", R"({"do":"step"})", R"({"do":"focus","on":true})"})
        ASSERT_FALSE(command(line).root().has("error")) << line;
    // Accounts for the last "blur;" of the expected string, as the final command had given the
    // focus back.
    quit();
    Preferences::load();
    EXPECT_EQ(Preferences::getString("seen"),
              "Began 100,1900;Ended 100,1900;key;21;Began 5,0;blur;Canceled 5,0;focus;blur;");
}

TEST_F(Driver, TheClockAndTheSeedAreItsOwn) {
    // Drawn straight after booting, to be compared with the first value after a second boot.
    const float first = Random::value();
    const Document state = command(R"({"do":"step","frames":120})");
    EXPECT_EQ(state.root()["frame"].asInt(), 120);
    EXPECT_EQ(state.root()["scene"].asText(), "Probe");
    EXPECT_TRUE(state.root()["year"].isNull());
    // 120 frames move the clock by 2000 ms, which is 60 frames a second whatever the real time
    // taken.
    EXPECT_EQ(DeviceClock::unixMilliseconds(), startClock + 2000);
    EXPECT_EQ(command(R"({"do":"stats"})").root()["frames"].asInt(), 120);
    // Asking for the stats starts the count again, so a second request finds no frames.
    EXPECT_EQ(command(R"({"do":"stats"})").root()["frames"].asInt(), 0);
    boot();
    EXPECT_EQ(Random::value(), first);
}

TEST_F(Driver, FindsSubclassesAlsoWhenSwitchedOff) {
    const Document reply = command(R"({"do":"find","type":"InputProbeBase"})");
    // Both probes count, the inactive one included.
    ASSERT_EQ(reply.root()["found"].size(), 2);
    // The position is the parent's, as "In" has none of its own, and `last` still has its initial
    // value because a switched-off probe gets no updates.
    EXPECT_EQ(readAs<Document>(reply.root()["found"][1]).text(),
              R"({"path":"Off/In","active":false,"position":[1.0,2.0,3.0],"texts":[],"fields":{"last":"Began"}})");
}

TEST_F(Driver, SeesTheInterfaceFromTheTopLeftAndTapsIt) {
    // The button lies 20 below the top edge: -20 in the scene, where y points up, and 20 in the
    // reply, where it points down. The colour tags must be gone from the reported text.
    Content::provide("scenes/Menu", R"({"children": [{"name": "Screen", "Canvas": {}, "children": [
        {"name": "Claim", "RectTransform": {"anchor": "top-left", "pos": [10, -20], "size": [300, 100]}, "Button": {},
         "children": [{"name": "Label", "RectTransform": {"anchor": "stretch"},
                       "Text": {"text": "<color=#ff0000>Get</color> 5"}}]}]}]})");
    boot("Menu");
    step();
    const Document ui = command(R"({"do":"ui"})");
    EXPECT_EQ(readAs<Document>(ui.root()["buttons"]).text(),
              R"([{"path":"Screen/Claim","rect":[10.0,20.0,300.0,100.0],"texts":["Get 5"]}])");
    EXPECT_EQ(ui.root()["texts"][0]["text"].asText(), "Get 5");
    EXPECT_EQ(command(R"({"do":"find","type":"Button"})").root()["found"][0]["texts"][0].asText(), "Get 5");

    int clicks = 0;
    const auto button = findObject<Button>();
    button->onClick.add(button.get(), [&clicks] { ++clicks; });
    // A button can be named by its label or by its path; each tap adds one click.
    tapButton("Get 5");
    tapButton("Screen/Claim");
    EXPECT_EQ(clicks, 2);
    // Part of a name must not match, although "laim" occurs in "Claim".
    EXPECT_FALSE(hasButton("laim"));
}

TEST_F(Driver, ABadCommandAnswersAnErrorAndChangesNothing) {
    // Covers broken text, a wrong root, missing or unknown commands, and arguments that are
    // missing, mistyped or out of range. The screenshot fails because /dev/null is not a
    // directory.
    for (const char* line :
         {"nonsense \xff", "[]", "{}", R"({"do":"fly"})", R"({"do":"step","frames":-1})",
          R"({"do":"step","frames":"x"})", R"({"do":"tap","x":1})", R"({"do":"touch","phase":"hover","x":1,"y":1})",
          R"({"do":"key","name":"Any"})", R"({"do":"screenshot","path":"/dev/null/a.png"})"}) {
        const Document reply = command(line);
        EXPECT_TRUE(reply.text().starts_with(R"({"error":)")) << line;
    }
    // Still 0, so neither of the bad step commands advanced a frame.
    EXPECT_EQ(command(R"({"do":"state"})").root()["frame"].asInt(), 0);
}

TEST_F(Driver, ATouchOffTheScreenOrOfNoFingerAnswersAnErrorAndReachesNothing) {
    using namespace std::literals;
    // The whole reply is kept, so a change to any reported value would show.
    const std::string before = command(R"({"do":"state"})").text();
    // The views carry their length, so the zero bytes in the last two lines are sent along. As
    // plain C strings they would end there and be valid commands.
    for (const std::string_view line : {
             R"({"do":"tap","x":1e30,"y":1e30})"sv,
             R"({"do":"tap","x":-1e9,"y":5})"sv,
             R"({"do":"tap","x":1080.5,"y":5})"sv,
             R"({"do":"tap","x":5,"y":1921})"sv, // the 540x960 window makes the screen 1920 high
             R"({"do":"touch","phase":"down","x":5,"y":-0.5})"sv,
             R"({"do":"touch","phase":"move","x":5,"y":5,"finger":3})"sv,
             R"({"do":"touch","phase":"up","x":5,"y":5})"sv,
             R"({"do":"touch","phase":"down","x":5,"y":5,"finger":10})"sv,
             R"({"do":"touch","phase":"down","x":5,"y":5,"finger":2147483647})"sv,
             "{\"do\":\"tap\",\"x\":5,\"y\":5}\0junk"sv,
             "{\"do\":\"state\"}\0"sv,
         }) {
        const Document reply = command(line);
        EXPECT_TRUE(reply.text().starts_with(R"({"error":)")) << line << " answered " << reply.text();
    }
    EXPECT_EQ(command(R"({"do":"state"})").text(), before);
    // A touch that had been queued in spite of its error would reach the probe in this frame.
    step();
    EXPECT_EQ(findObject<InputProbe>()->seen, "");

    // The edges belong to the screen, whose height follows the window.
    options.size = {540, 1260};
    // A 540x1260 window makes the screen 1080x2520. The touches below land exactly on its edges,
    // which still count as inside, and use finger 9, while 10 was refused above.
    boot("Probe");
    for (const char* line : {R"({"do":"touch","phase":"down","x":1080,"y":2520,"finger":9})", R"({"do":"step"})",
                             R"({"do":"touch","phase":"move","x":0,"y":0,"finger":9})", R"({"do":"step"})",
                             R"({"do":"touch","phase":"up","x":0,"y":0,"finger":9})", R"({"do":"step"})"})
        ASSERT_FALSE(command(line).root().has("error")) << line;
    // The flip follows the new height: 2520 arrives as 0, and 0 as 2520.
    EXPECT_EQ(findObject<InputProbe>()->seen, "Began 1080,0;Moved 0,2520;Ended 0,2520;");
}

} // namespace
} // namespace ys
