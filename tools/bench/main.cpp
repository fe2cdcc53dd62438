// Measures the game against the budgets of its design and prints each beside what it measured. See docs/performance.md.

#include "bench/build_times.h"
#include "bench/measure.h"
#include "bench/scenarios.h"
#include "driver/child_process.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace ys {
namespace {

namespace fs = std::filesystem;

/// One line of the table: the values it shows, each with the most that the budget allows (0: only shown).
struct Row {
    // The limit is text for the table, while the check uses the number in measured, and the two
    // can differ: 33 ms is checked as 33.4, and 0 shaders as 0.5, so that a single shader fails.
    // The views point at string literals, which live as long as the program.
    std::string_view what, limit, unit;
    std::vector<std::pair<std::string_view, double>> measured;
};

// In the order of the design's table.
const Row rows[] = {
    {"frame without drawing: busiest level, median / p99",
     "0.5 / 2 ms",
     "ms",
     {{"run.cpu.median", 0.5}, {"run.cpu.p99", 2}}},
    {"  backpack page, scrolled", "0.5 / 2 ms", "ms", {{"backpack.cpu.median", 0.5}, {"backpack.cpu.p99", 2}}},
    {"  leaderboard page, scrolled", "0.5 / 2 ms", "ms", {{"leaderboard.cpu.median", 0.5}, {"leaderboard.cpu.p99", 2}}},
    {"  settlement battle", "0.5 / 2 ms", "ms", {{"battle.cpu.median", 0.5}, {"battle.cpu.p99", 2}}},
    {"in view: busiest level, draw calls / triangles",
     "150 / 25,000",
     "",
     {{"run.gpu.drawCalls", 150}, {"run.gpu.triangles", 25000}}},
    {"  backpack page", "150 / 25,000", "", {{"backpack.gpu.drawCalls", 150}, {"backpack.gpu.triangles", 25000}}},
    {"  leaderboard page",
     "150 / 25,000",
     "",
     {{"leaderboard.gpu.drawCalls", 150}, {"leaderboard.gpu.triangles", 25000}}},
    {"  settlement battle", "150 / 25,000", "", {{"battle.gpu.drawCalls", 150}, {"battle.gpu.triangles", 25000}}},
    {"shaders compiled during play", "0", "", {{"run.gpu.shadersDuringPlay", 0.5}}},
    {"whole frame at 540x960, busiest level, median", "16.7 ms", "ms", {{"run.gpu.median", 16.7}}},
    {"  longest, first opening: backpack / leaderboard / popup",
     "33 ms",
     "ms",
     {{"backpack.first.gpu.worst", 33.4}, {"leaderboard.first.gpu.worst", 33.4}, {"popup.first.gpu.worst", 33.4}}},
    {"first frame after launch", "1000 ms", "ms", {{"launch.firstFrame", 1000}}},
    {"work of a level change: all its frames / longest",
     "100 ms",
     "ms",
     {{"run.cpu.levelChange", 100}, {"run.cpu.levelChangeLongest", 0}}},
    {"memory without drawing: first level / after one stretch / after two",
     "150 MB",
     "MB",
     {{"levels.first.memory", 150}, {"levels.between.memory", 150}, {"levels.last.memory", 150}}},
    {"  growth over the first stretch, as it meets the eras", "", "MB", {{"levels.growth.first.memory", 0}}},
    {"  growth over the second", "flat", "MB", {{"levels.growth.memory", 1}}},
    {"  live objects of a start menu / of its run, growth over the second stretch",
     "flat",
     "",
     {{"levels.growth.menuObjects", 50}, {"levels.growth.runObjects", 50}}},
    {"  all objects, prototypes and data assets too: first level / after one stretch / after two",
     "",
     "",
     {{"levels.first.allObjects", 0}, {"levels.between.allObjects", 0}, {"levels.last.allObjects", 0}}},
    {"  models built: first level / after one stretch / after two",
     "",
     "",
     {{"levels.first.models", 0}, {"levels.between.models", 0}, {"levels.last.models", 0}}},
    {"  templates built: the same",
     "",
     "",
     {{"levels.first.templates", 0}, {"levels.between.templates", 0}, {"levels.last.templates", 0}}},
    {"memory drawn (--only levels-drawn): first level / after one stretch / after two",
     "",
     "MB",
     {{"levels.drawn.first.memory", 0}, {"levels.drawn.between.memory", 0}, {"levels.drawn.last.memory", 0}}},
    {"  growth over the second stretch: memory", "flat", "MB", {{"levels.drawn.growth.memory", 2}}},
    {"  atlas pages: first level / after one stretch / after two",
     "",
     "",
     {{"levels.drawn.first.atlasPages", 0},
      {"levels.drawn.between.atlasPages", 0},
      {"levels.drawn.last.atlasPages", 0}}},
    {"  pictures on the atlas: the same",
     "",
     "",
     {{"levels.drawn.first.pictures", 0}, {"levels.drawn.between.pictures", 0}, {"levels.drawn.last.pictures", 0}}},
    {"clean build", "600 s", "s", {{"build.clean", 600}}},
    {"rebuild after one .cpp", "15 s", "s", {{"build.oneFile", 15}}},
    {"./test once built", "300 s", "s", {{"build.tests", 300}}},
};

/// Each scenario runs in a process of its own, since the game keeps its state for the launch.
Results measureApart(const std::string& name, const Setup& setup) {
    // The child has its own memory, so it hands its results back as text, which is parsed here.
    // One job goes in, so the front of the list is its result.
    const ChildResult result = runApart({[&] { return resultsText(runScenario(name, setup)); }}).front();
    // A failure goes to stderr, which keeps the table on stdout whole, and does not stop the
    // scenarios after it. Values that did not come back show as dashes.
    if (!result.passed) fmt::print(stderr, "yearshot-bench: {}: {}\n", name, result.failure);
    return resultsFrom(result.output);
}

// Times below 100 ms get two decimals, memory gets one and the rest none: 0.5 ms gives 0.50, 150
// ms gives 150 and 148.26 MB gives 148.3.
std::string shown(double value, std::string_view unit) {
    const int decimals = unit == "ms" && value < 100 ? 2 : unit == "MB" ? 1 : 0;
    return fmt::format("{:.{}f}", value, decimals);
}

// Walks the rows, not the results, so a budget has its line even when its scenario did not run. A
// new result needs a row with its key to appear in the table.
void print(const Results& results) {
    fmt::print("| Budget | Limit | Measured | Holds |\n|---|---|---|---|\n");
    for (const Row& row : rows) {
        std::vector<std::string> values;
        std::string holds = "yes";
        for (const auto& [key, most] : row.measured) {
            const auto found = results.find(std::string(key));
            if (found == results.end()) {
                values.emplace_back("-");
                // One absent value empties the verdict of the whole row, and the test for empty
                // below keeps a later value from turning it into NO.
                holds = "";
                continue;
            }
            values.push_back(shown(found->second, row.unit));
            // Compares the value before rounding: against 16.7, a median of 16.704 prints as 16.70
            // and still gives NO, while 16.7 itself holds. A limit of 0 can't fail a row.
            if (most > 0 && found->second > most && !holds.empty()) holds = "NO";
        }
        fmt::print("| {} | {} | {} {} | {} |\n", row.what, row.limit, fmt::join(values, " / "), row.unit, holds);
    }
    std::vector<std::string> stretches;
    // Keys that end in .frames are counts, listed below the table. The ending has seven
    // characters, which are cut off, so a.frames is printed as a.
    for (const auto& [key, value] : results)
        if (key.ends_with(".frames"))
            stretches.push_back(fmt::format("{} {:.0f}", key.substr(0, key.size() - 7), value));
    if (!stretches.empty()) fmt::print("\nFrames measured: {}.\n", fmt::join(stretches, ", "));
}

} // namespace
} // namespace ys

// Settles the level, measures the chosen scenarios one after another and prints the table. Once
// the options are parsed the exit code is 0, also when a budget does not hold, so a caller has to
// read the table.
int main(int argc, char** argv) {
    using namespace ys;
    Setup setup;
    std::vector<std::string> only;
    bool build = false;
    CLI::App parser("Measures frames, drawing, loading, memory and builds against the game's budgets");
    parser.add_option("--level", setup.level, "The level to measure; by default the busiest of a sample");
    parser.add_option("--levels", setup.levelCount, "How many levels each of the memory check's two stretches plays")
        ->check(CLI::PositiveNumber);
    parser.add_option("--only", only, "Only these scenarios")->check(CLI::IsMember(scenarioNames()));
    parser.add_option("--picture", setup.picture, "A picture of the measured run, as a PNG file");
    parser.add_flag("--build", build, "Also time a clean build, a rebuild and the tests (about ten minutes)");
    // Returns from main on --help or a bad option, before anything is measured or written.
    CLI11_PARSE(parser, argc, argv);

    // The process id keeps two benches that run at once out of each other's files.
    const fs::path scratch = fs::temp_directory_path() / fmt::format("yearshot-bench-{}", getpid());
    // Stands outside the try, so what was measured before an error still gets printed.
    Results all;
    try {
        // A level below 0 means that none was chosen, so the busiest is looked for first. If that
        // brings back no level, at() throws, the scenarios are passed over and the table shows
        // dashes.
        if (setup.level < 0) {
            setup.dataDir = (scratch / "busiest").string();
            setup.level = int(measureApart("busiest", setup).at("busiest.level"));
        }
        fmt::print("Level {}, {} levels for memory, on {}.\n\n", setup.level, setup.levelCount, machineName());
        for (const std::string& name : scenarioNames()) {
            // Without --only this skips the scenarios that run on request; with it, those that are
            // not in the list. Naming a scenario is thus the way to run one of the former.
            if (only.empty() ? onlyOnRequest(name) : std::ranges::find(only, name) == only.end()) continue;
            // Each scenario gets a data folder of its own, so that nothing saved by one changes
            // what the next one measures.
            setup.dataDir = (scratch / name).string();
            all.merge(measureApart(name, setup));
        }
        // Does not depend on --only. The folder lies in this process's scratch space and is new,
        // which is what makes the first build a clean one.
        if (build) all.merge(timeBuilds(scratch / "build"));
    } catch (const std::exception& error) {
        fmt::print(stderr, "yearshot-bench: {}\n", error.what());
    }
    // Comes after the try, so the scratch folder is also removed when a measurement threw.
    fs::remove_all(scratch);
    print(all);
    return 0;
}
