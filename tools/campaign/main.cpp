// Has the bot play the campaign and the calendar, and prints how it fared. See docs/content.md.

#include "driver/bot/bot.h"
#include "driver/bot/level_jump.h"
#include "driver/log_watch.h"
#include "driver/scripted_game.h"
#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "progress/calendar/calendar_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "run/flow/game_manager.h"
#include "run/levels/level_so.h"
#include "run/player/player_controller.h"
#include "track/band/band_door.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <set>
#include <unistd.h>

namespace ys {
namespace {

namespace fs = std::filesystem;

// Turns the end-game distance into whole rows, rounded down: a distance of 130 gives 6.
constexpr float rowSpacing = 20;

struct Request {
    /// First and last.
    std::optional<std::pair<int, int>> levels, days;
    // Applies to levels only; days are played one by one. It must be positive, or the loop over
    // the levels would not end.
    int stride = 1;
    bool idle = false;
    std::string pictures;
    Options options{.scripted = true};
};

/// Takes a picture every few seconds of a run, and keeps the highest counts of what was drawn.
class Photographer {
public:
    Photographer(ScriptedGame& game, std::string folder) : _game(game), _folder(std::move(folder)) {}

    void startLevel(std::string name) {
        _name = std::move(name);
        _nextZ = firstZ;
    }

    // Takes at most one picture a call, once the player has reached _nextZ: at 30, 100, 170 and so
    // on. The file is named after that threshold, not the exact position, as in
    // "level007-030.png".
    void glance() {
        if (_folder.empty() || GameManager::gameState() != GameState::GamePlay) return;
        if (GameManager::playerController->object().position().z < float(_nextZ)) return;
        _game.screenshot(fmt::format("{}/{}-{:03}.png", _folder, _name, _nextZ));
        _nextZ += spacing;
    }

    // Takes the stats even without a folder, so that they do not pile up from one level to the
    // next.
    std::string drawn() {
        const auto stats = _game.takeStats();
        return _folder.empty() ? "" : fmt::format(" {} draw calls, {} triangles", stats.drawCalls, stats.triangles);
    }

private:
    static constexpr int firstZ = 30, spacing = 70;

    ScriptedGame& _game;
    std::string _folder, _name;
    int _nextZ = 0;
};

/// Counts the bullet doors of a run that stood on the road, and those of them that were full before it ended.
class BulletDoorCount {
public:
    void startLevel() {
        _seen.clear();
        _full.clear();
    }

    // Runs many times in a run, so sets keep a door from counting twice. A door once seen full
    // stays counted, and the pointers serve only as keys: they are not followed later.
    void glance() {
        for (const auto& door : findObjects<BandDoor>()) {
            _seen.insert(door.get());
            if (door->isFull()) _full.insert(door.get());
        }
    }

    std::string told() const { return fmt::format("{} of {}", _full.size(), _seen.size()); }

private:
    std::set<const BandDoor*> _seen, _full;
};

void playLevels(Bot& bot, Photographer& photographer, std::pair<int, int> range, int stride) {
    fmt::print(
        "| Level | Upgrades bought | Years | Shots a second | Track seconds | End-game rows | Money | Bullet doors "
        "filled |\n|---|---|---|---|---|---|---|---|\n");
    BulletDoorCount doors;
    // Replaces the hook that play() set, so the photographer has to be called here too.
    bot.onGlance = [&] {
        photographer.glance();
        doors.glance();
    };
    // Both ends are included, but the stride may step over the last: 0 to 120 by 50 plays 0, 50
    // and 100.
    for (int level = range.first; level <= range.second; level += stride) {
        jumpToLevel(bot, level);
        photographer.startLevel(fmt::format("level{:03}", level));
        doors.startLevel();
        const PlayedLevel played = bot.playLevel();
        fmt::print("| {} | {} | {} to {} | {:.1f} | {:.0f} | {}{} | {:.0f} | {} |{}\n", level, played.upgrades,
                   played.startYear, played.endYear, played.shotsPerSecond, played.trackSeconds,
                   int(played.endGameDistance / rowSpacing), played.wonPrize ? ", and the weapon" : "", played.money,
                   doors.told(), photographer.drawn());
        // Shows each row as soon as its level ends, even when the output goes to a file or a pipe.
        std::fflush(stdout);
    }
}

/// Answers how many were lost.
int playDays(Bot& bot, Photographer& photographer, std::pair<int, int> range) {
    fmt::print("| Day | Years | Track seconds | Result |\n|---|---|---|---|\n");
    // Set back below, because the same bot goes on to play the levels.
    bot.buysUpgrades = false;
    int lost = 0;
    for (int day = range.first; day <= range.second; ++day) {
        jumpToDay(bot, day);
        photographer.startLevel(fmt::format("day{:02}", day));
        const PlayedLevel played = bot.playLevel();
        lost += !played.wonDay;
        fmt::print("| {} | {} to {} | {:.0f} | {} |{}\n", day, played.startYear, played.endYear, played.trackSeconds,
                   played.wonDay ? "won" : "LOST", photographer.drawn());
        std::fflush(stdout);
    }
    bot.buysUpgrades = true;
    return lost;
}

// Passes only if the log holds no errors and no day was lost; how far the levels went does not
// matter. The request is a copy, since missing ranges are filled in here.
bool play(Request request) {
    const LogWatch watch(/*echo=*/true);
    ScriptedGame game(request.options);
    game.application().start();
    // Everything is played only if neither range was given: with --levels alone, no days are
    // played. Level 0 comes on top of the list, so a list of 100 gives 0 to 100.
    if (!request.levels && !request.days) {
        request.levels = {0, int(loadAsset<LevelListSO>("levels/list")->levels.size())};
        request.days = {1, int(loadAsset<CalendarLevelListSO>("calendar/default")->list.size())};
    }
    Bot bot(game, request.idle ? PlayStyle::idle : PlayStyle::good);
    Photographer photographer(game, request.pictures);
    // Serves the days; playLevels sets its own.
    bot.onGlance = [&] { photographer.glance(); };

    // The days come first: they must be won without upgrades.
    const int lost = request.days ? playDays(bot, photographer, *request.days) : 0;
    if (request.levels) playLevels(bot, photographer, *request.levels, request.stride);
    fmt::print("\n{} errors in the log, {} days lost\n", watch.count(), lost);
    return watch.count() == 0 && lost == 0;
}

} // namespace
} // namespace ys

int main(int argc, char** argv) {
    using namespace ys;
    Request request;
    CLI::App parser("Has the bot play levels and calendar days; all of them, unless some are named");
    parser.add_option("--levels", request.levels, "The first and the last level; 0 is the tutorial");
    parser.add_option("--days", request.days, "The first and the last calendar day");
    parser.add_option("--stride", request.stride, "Play only every so many levels")->check(CLI::PositiveNumber);
    parser.add_flag("--idle", request.idle, "Buy nothing and never steer");
    parser.add_option("--pictures", request.pictures, "A folder for screenshots")->check(CLI::ExistingDirectory);
    parser.add_option("--data-dir", request.options.dataDir, "The save to use and keep; a new one by default");
    parser.add_option("--remote", request.options.remoteFile, "Remote configuration, in place of config/remote.json");
    parser.add_option("--seed", request.options.seed, "The random seed");
    CLI11_PARSE(parser, argc, argv);

    // The process id keeps campaigns that run at the same time out of each other's saves.
    const fs::path scratch = fs::temp_directory_path() / fmt::format("yearshot-campaign-{}", getpid());
    if (request.options.dataDir.empty()) request.options.dataDir = scratch.string();
    // Stays false when play() throws, so that an exception also ends in exit code 1.
    bool passed = false;
    try {
        passed = play(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "yearshot-campaign: {}\n", error.what());
    }
    // Deletes only the scratch folder, never one given with --data-dir; if it was not created,
    // this does nothing. By now play() has returned or thrown, so the game that used the folder is
    // gone.
    fs::remove_all(scratch);
    return passed ? 0 : 1;
}
