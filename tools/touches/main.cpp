// Throws random touches, double taps, focus changes and ad outcomes at the game, then has the bot finish a level.
// Any exception or assertion in the log, or a level that the bot cannot finish, fails it. See docs/hardening.md.

#include "driver/bot/bot.h"
#include "driver/child_process.h"
#include "driver/log_watch.h"
#include "driver/scripted_game.h"
#include "platform/files.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>
#include <random>
#include <unistd.h>

namespace ys {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view adOutcomes[] = {"manual", "finish", "skip", "fail", "none"};

struct Request {
    long long frames = 1'000'000; // over all seeds
    int seeds = 20;
    int firstSeed = 1;
    int jobs = 4;
    int mostLevelsFirst = 12; // seed s plays s mod this many levels before the touches
    fs::path pictures;        // where a failed seed leaves a picture of its screen; empty: nowhere
    fs::path scratch;
};

/// Random fingers in the 1080 x 1920 screen.
class Hands {
public:
    Hands(ScriptedGame& game, unsigned seed) : _game(game), _random(seed) {}

    /// One frame, with something done in it now and then.
    void frame() {
        // Out of 1000 rolls, on average 40 tap, 10 double tap, 20 drag, 3 use several fingers, 2
        // lose the focus, and the other 925 just step.
        const int roll = pick(0, 999);
        if (roll < 40)
            tap();
        else if (roll < 50)
            doubleTap();
        else if (roll < 70)
            drag();
        else if (roll < 73)
            severalFingers();
        else if (roll < 75)
            loseFocus();
        else
            _game.step();
    }

private:
    // Both ends are included. Every draw comes from the one generator, so adding or removing a
    // draw changes what a seed does from there on.
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
    /// The centre of a pixel, as a real touch gives.
    Vec2 point() { return {float(pick(0, 1079)) + 0.5f, float(pick(0, 1919)) + 0.5f}; }

    void tap() { _game.tap(point()); }
    void doubleTap() {
        const Vec2 at = point();
        _game.tap(at);
        // A gap of 0 to 8 frames between the taps covers both very quick and slower repeats at the
        // same point.
        _game.step(pick(0, 8));
        _game.tap(at);
    }
    void drag() { _game.drag(point(), point(), pick(1, 40)); }
    void severalFingers() {
        const int fingers = pick(2, 4);
        std::vector<Vec2> points;
        for (int finger = 0; finger < fingers; ++finger) {
            // Remembered so that each finger is lifted where it went down.
            points.push_back(point());
            _game.touchDown(points.back(), finger);
        }
        _game.step(pick(1, 70));
        for (int finger = 0; finger < fingers; ++finger) _game.touchUp(points[std::size_t(finger)], finger);
        _game.step();
    }
    // The game is stepped while it is out of focus, and once more after the focus returns, so that
    // both states get frames of their own.
    void loseFocus() {
        _game.application().setFocus(false);
        _game.step(pick(1, 60));
        _game.application().setFocus(true);
        _game.step();
    }

    ScriptedGame& _game;
    std::mt19937 _random;
};

std::string settingsFor(const fs::path& folder, int seed) {
    fs::create_directories(folder);
    const fs::path file = folder / "settings.json";
    // The outcome follows from the seed, so a repeated seed meets the same ads: seed 7 gives 7 % 5
    // = 2, which is "skip". Doubled braces are fmt's way of printing single ones.
    Files::replace(file,
                   fmt::format(R"({{"adOutcome": "{}"}})", adOutcomes[std::size_t(seed) % std::size(adOutcomes)]));
    return file.string();
}

/// One seed, in a process of its own.
std::string playSeed(const Request& request, int seed, long long frames) {
    // Created before the game, so that messages from its start are watched too.
    const LogWatch watch;
    const fs::path folder = request.scratch / fmt::format("seed{}", seed);
    Options options{.scripted = true};
    options.dataDir = (folder / "data").string();
    // The settings file has to be written before the game is constructed from these options.
    options.settingsFile = settingsFor(folder, seed);
    options.seed = seed;
    ScriptedGame game(options);
    game.application().start();
    Bot bot(game, PlayStyle::good);
    // With the default of 12, seed 15 plays 3 levels first and seed 24 none, so the touches meet
    // saves at different stages. The divisor must not be 0, which the parser's check ensures.
    const int levelsFirst = seed % request.mostLevelsFirst;
    for (int level = 0; level < levelsFirst; ++level) bot.playLevel();
    Hands hands(game, unsigned(seed));
    // Counts calls of frame() and not game frames; losing the focus, for one, steps the game up to
    // 61 times in a single call.
    for (long long frame = 0; frame < frames; ++frame) hands.frame();
    // Lifts more fingers than severalFingers can put down and restores the focus, so that the bot
    // does not start its level with input left over from the touches.
    for (int finger = 0; finger < 5; ++finger) game.touchUp({}, finger);
    game.application().setFocus(true);
    const PlayedLevel played =
        bot.playLevel(request.pictures.empty() ? "" : (request.pictures / fmt::format("seed{}.png", seed)).string());
    // Comes after the bot's level, so an exception logged during the touches or during that level
    // fails the seed even when the level was finished.
    watch.throwOnExceptions();
    return fmt::format("seed {}: {} levels, then {} frames of touches and ads \"{}\", then level {} in {} frames{}",
                       seed, levelsFirst, frames, adOutcomes[std::size_t(seed) % std::size(adOutcomes)], played.level,
                       played.frames, watch.errorNote());
}

} // namespace
} // namespace ys

int main(int argc, char** argv) {
    using namespace ys;
    Request request;
    CLI::App parser(
        "Random touches, double taps, focus changes and ad outcomes, then a level that the bot must finish");
    parser.add_option("--frames", request.frames, "Frames of touches, over all seeds")->check(CLI::PositiveNumber);
    parser.add_option("--seeds", request.seeds, "How many seeds")->check(CLI::PositiveNumber);
    parser.add_option("--first-seed", request.firstSeed, "The first seed");
    parser.add_option("--jobs", request.jobs, "Seeds played at once")->check(CLI::PositiveNumber);
    parser.add_option("--levels-first", request.mostLevelsFirst, "Seed s first plays s mod this many levels")
        ->check(CLI::PositiveNumber);
    parser.add_option("--pictures", request.pictures, "A folder where each failed seed leaves seedN.png");
    CLI11_PARSE(parser, argc, argv);

    request.scratch = fs::temp_directory_path() / fmt::format("yearshot-touches-{}", getpid());
    std::vector<std::function<std::string()>> work;
    // The total is shared out evenly: 1,000,000 frames over 20 seeds are 50,000 each. A remainder
    // is dropped, and with more seeds than frames each still gets one.
    const long long perSeed = std::max(request.frames / request.seeds, 1LL);
    // The seed is captured by value because the loop variable changes, while the request is shared
    // by reference and must stay alive until runApart returns.
    for (int seed = request.firstSeed; seed < request.firstSeed + request.seeds; ++seed)
        work.emplace_back([&request, seed, perSeed] { return playSeed(request, seed, perSeed); });
    int failed = 0;
    const auto results = runApart(work, request.jobs, 3600);
    // Results are matched to seeds by position, so they must be in the order in which the work was
    // queued.
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].passed)
            fmt::print("{}\n", results[i].output);
        else
            fmt::print("seed {}: FAILED: {}\n", request.firstSeed + int(i), results[i].failure), ++failed;
    }
    // Deleted after the seeds have ended, failed ones included; what remains of a failure is its
    // printed line and, if a folder was given, its picture.
    fs::remove_all(request.scratch);
    fmt::print("\n{} passed, {} failed\n", results.size() - std::size_t(failed), failed);
    return failed == 0 ? 0 : 1;
}
