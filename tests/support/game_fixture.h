#pragma once

#include "driver/scripted_game.h"
#include "engine/content/json.h"
#include "platform/log.h"
#include "support/temp_folder.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>

namespace ys {

/// Runs the real game without a window, in a data folder of its own. Set what you need, then call boot():
///
///     remote("some_key_integer", "3");
///     boot();
///     ASSERT_TRUE(stepUntil([] { return findObject<StartMenu>(); }));
///     tapButton("Claim");
///
/// The test fails if an error, assertion or exception is logged that expectError() has not taken.
/// Points are the driver's: in the 1080-wide screen, from its top left corner.
class GameTest : public testing::Test {
protected:
    /// 2025-03-12 12:00 UTC, a Wednesday. The time zone is UTC.
    static constexpr std::int64_t startClock = testClockStart;

    GameTest();
    ~GameTest() override;

    /// Seed, clock, size and first scene, for the next boot().
    Options options;
    /// Before or after boot().
    void remote(const std::string& key, const std::string& value);
    void setting(const std::string& key, const std::string& value);

    /// Loads the first scene and runs no frame yet.
    void boot();
    /// With another first scene; "" for none.
    void boot(const std::string& scene);
    /// Ends the launch as closing the window does. The data folder stays for the test to look at.
    void quit();
    ScriptedGame& game();

    void step(int frames = 1) { game().step(frames); }
    void stepSeconds(float seconds) { step(ceilToInt(seconds * 60)); }
    /// Whether the condition came to hold within that much game time.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& condition, float maxSeconds = 30);
    /// Steps, without racing through game time, until no HTTP request is in flight.
    void finishRequests();
    /// Steps, without racing through game time, until every save asked for is on the disk.
    void finishSaving();
    /// Moves the device's clock without running frames.
    void advanceClock(double seconds);
    void setFocus(bool focused) { game().application().setFocus(focused); }

    void tap(Vec2 point) { game().tap(point); }
    void drag(Vec2 from, Vec2 to, int frames = 10) { game().drag(from, to, frames); }
    /// Whether a tap could reach a control that shows this text, or whose path ends so: "Claim", "Settings/Close".
    static bool hasButton(std::string_view pathOrText);
    /// Waits up to 10 s for that control and taps it. Throws, naming what is on screen, when it does not come.
    void tapButton(std::string_view pathOrText);
    /// Whether some text on screen contains this one.
    static bool shows(std::string_view text);
    void screenshot(const std::string& path) { game().screenshot(path); }
    /// The reply to one line of the driver's language.
    Document command(std::string_view line);

    const std::filesystem::path& dataFolder() const { return _folder.path(); }
    /// The lines of outbox/<name>.jsonl.
    std::vector<std::string> outbox(std::string_view name) const;
    /// How many log records contain the text. They read as in log.txt: "[Warning] ...".
    int logged(std::string_view text) const;
    /// Takes the errors so far that contain the text, and fails if there is none.
    void expectError(std::string_view text);
    /// Fails for each error so far. It is also checked when the test ends.
    void expectNoErrors();

private:
    TempFolder _folder;
    std::map<std::string, std::string> _remote, _settings;
    std::vector<std::string> _records, _errors;
    Log::Subscription _capture;
    std::unique_ptr<ScriptedGame> _game;
};

} // namespace ys
