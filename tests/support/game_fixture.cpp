/*
 * Starts, drives and ends a ScriptedGame for a test and judges what it logged. Remote values and
 * settings are kept in the fixture and applied to each launch, so they outlast quit() and another
 * boot(). Every log record is stored for logged(); those worse than a warning are also held as
 * errors until expectError() takes them or expectNoErrors() reports them.
 */
#include "support/game_fixture.h"

#include "driver/commands.h"
#include "driver/interface.h"
#include "engine/core/format.h"
#include "framework/save/database.h"
#include "platform/device_clock.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log_file.h"
#include "platform/remote_source.h"
#include "platform/settings.h"

#include <algorithm>
#include <thread>

namespace ys {
namespace {

auto containing(std::string_view text) {
    return [text](const std::string& record) { return record.find(text) != record.npos; };
}

} // namespace

// The subscription is declared after the two lists that it fills, so they exist before the first
// record can arrive.
GameTest::GameTest()
    : _capture([this](LogType type, std::string_view message) {
          _records.push_back(logRecord(type, message));
          if (type != LogType::Log && type != LogType::Warning) _errors.push_back(_records.back());
      }) {
    useTestClock();
    options.dataDir = dataFolder();
    options.scripted = true;
    options.clock = startClock;
}

GameTest::~GameTest() {
    // The game ends first, so errors logged while it closes still fail the test. The data folder
    // is unset before the member that owns it is destroyed.
    quit();
    expectNoErrors();
    Files::setDataFolder({});
}

void GameTest::remote(const std::string& key, const std::string& value) {
    RemoteSource::values()[key] = _remote[key] = value;
}

void GameTest::setting(const std::string& key, const std::string& value) {
    Settings::set(key, _settings[key] = value);
}

void GameTest::boot() {
    // The old game has to be gone before the new one is constructed; assigning alone would let
    // both exist for a moment.
    quit();
    _game = std::make_unique<ScriptedGame>(options);
    // After the constructor and before start(), so that the first scene already loads with these
    // values.
    for (const auto& [key, value] : _remote) RemoteSource::values()[key] = value;
    for (const auto& [key, value] : _settings) Settings::set(key, value);
    _game->application().start();
}

void GameTest::boot(const std::string& scene) {
    options.scene = scene;
    boot();
}

void GameTest::quit() {
    _game.reset();
}

ScriptedGame& GameTest::game() {
    if (!_game) throw std::logic_error("the game is not running: call boot() first");
    return *_game;
}

bool GameTest::stepUntil(const std::function<bool()>& condition, float maxSeconds) {
    return game().stepUntil(condition, ceilToInt(maxSeconds * 60));
}

void GameTest::finishRequests() {
    // Handling a reply in step() can start another request, so this repeats until two frames leave
    // none in flight.
    do {
        while (Http::pending() > 0) Http::poll(50);
        step(2);
    } while (Http::pending() > 0);
}

void GameTest::finishSaving() {
    const auto database = Database::instance().as<Database>();
    ASSERT_TRUE(database);
    for (int waits = 0; database->isSaving() && waits < 5000; ++waits) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step();
    }
    ASSERT_FALSE(database->isSaving());
}

void GameTest::advanceClock(double seconds) {
    DeviceClock::advance(TimeSpan::fromSeconds(seconds));
}

bool GameTest::hasButton(std::string_view pathOrText) {
    return findButton(pathOrText).has_value();
}

void GameTest::tapButton(std::string_view pathOrText) {
    if (!stepUntil([pathOrText] { return hasButton(pathOrText); }, 10))
        throw std::runtime_error(
            fmt::format("no button \"{}\" is within reach: {}", pathOrText, command(R"({"do":"ui"})").text()));
    tap(*findButton(pathOrText));
}

bool GameTest::shows(std::string_view text) {
    return std::ranges::any_of(screenTexts(), containing(text));
}

Document GameTest::command(std::string_view line) {
    return runCommand(game(), line);
}

std::vector<std::string> GameTest::outbox(std::string_view name) const {
    auto lines = split(Files::read(dataFolder() / "outbox" / (std::string(name) + ".jsonl")).value_or(""), '\n');
    // This needs split() to give at least one piece, even for the empty text of a missing file.
    lines.pop_back(); // what follows the last line break
    return lines;
}

int GameTest::logged(std::string_view text) const {
    return int(std::ranges::count_if(_records, containing(text)));
}

void GameTest::expectError(std::string_view text) {
    // Only the list of errors shrinks; logged() still counts the records.
    if (std::erase_if(_errors, containing(text)) == 0) ADD_FAILURE() << "no error was logged with: " << text;
}

void GameTest::expectNoErrors() {
    _errors.resize(std::min<std::size_t>(_errors.size(), 10)); // one that recurs every frame would bury the rest
    // The exchange empties the list, so an error reported here is not reported again by the
    // destructor.
    for (const std::string& error : std::exchange(_errors, {})) ADD_FAILURE() << error;
}

} // namespace ys
