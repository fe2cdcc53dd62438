// Makes the README's pictures from the real game, played by the bot from a new save. See docs/driver.md.

#include "driver/bot/bot.h"
#include "driver/interface.h"
#include "driver/scripted_game.h"
#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "platform/log_file.h"
#include "popups/base/popup_manager.h"
#include "run/flow/game_manager.h"
#include "run/player/player_controller.h"
#include "track/end_game/finish_line.h"

#include <CLI/CLI.hpp>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <filesystem>
#include <unistd.h>

namespace ys {
namespace {

namespace fs = std::filesystem;

/// 2025-03-12 12:00 UTC, so that the calendar and the pass look the same on every run.
constexpr std::int64_t clock = 1'741'780'800'000;
constexpr int gap = 12;    // pixels between two pictures
constexpr int second = 60; // frames
constexpr stbi_uc ink[3] = {0x1d, 0x21, 0x47};

/// Pictures of the game, laid side by side into one PNG.
class Strip {
public:
    // The game is held by reference and has to outlive the strip.
    Strip(ScriptedGame& game, fs::path scratch) : _game(game), _scratch(std::move(scratch)) {}

    void take() {
        // Files are numbered by the pictures held so far. After a save the count restarts at 0, so
        // the next strip overwrites the earlier files, whose pixels are already on a finished
        // page.
        const fs::path path = _scratch / fmt::format("{}.png", _pictures.size());
        _game.screenshot(path.string());
        _pictures.push_back(path);
    }
    size_t size() const { return _pictures.size(); }

    /// Ink between the pictures.
    void save(const fs::path& path) {
        std::vector<std::vector<stbi_uc>> pictures;
        int width = 0, height = 0;
        for (const fs::path& picture : _pictures) {
            int w = 0, h = 0;
            // The final 3 makes stb deliver RGB whatever channels the file has, which the size
            // computed below relies on.
            stbi_uc* pixels = stbi_load(picture.c_str(), &w, &h, nullptr, 3);
            if (!pixels) throw std::runtime_error("cannot read " + picture.string());
            pictures.emplace_back(pixels, pixels + size_t(w) * h * 3);
            stbi_image_free(pixels);
            width = w, height = h; // all are of one size
        }
        // Gaps lie between pictures and not at the edges: three pictures 360 wide make 3 * 360 + 2
        // * 12 = 1104. At least one picture must have been taken, or the width turns negative.
        const int count = int(pictures.size()), pageWidth = count * width + (count - 1) * gap;
        std::vector<stbi_uc> page(size_t(pageWidth) * height * 3);
        // The whole page is inked first, so what the copied rows leave uncovered becomes the gaps.
        for (size_t at = 0; at < page.size(); at += 3) std::ranges::copy(ink, &page[at]);
        // Row y of picture i starts i * (width + gap) pixels into the page's row y; with a width
        // of 360 the second picture begins at column 372.
        for (int i = 0; i < count; ++i)
            for (int y = 0; y < height; ++y)
                std::ranges::copy_n(&pictures[i][size_t(y) * width * 3], width * 3,
                                    &page[(size_t(y) * pageWidth + i * (width + gap)) * 3]);
        stbi_write_png_compression_level = 9;
        if (!stbi_write_png(path.c_str(), pageWidth, height, 3, page.data(), pageWidth * 3))
            throw std::runtime_error("cannot write " + path.string());
        // Emptying the list lets one Strip serve several pages.
        _pictures.clear();
    }

private:
    ScriptedGame& _game;
    fs::path _scratch;
    std::vector<fs::path> _pictures;
};

void waitFor(ScriptedGame& game, const std::function<bool()>& condition, std::string_view what) {
    // The condition gets 60 * 60 = 3600 frames to come true before this gives up.
    if (!game.stepUntil(condition, 60 * second)) throw std::runtime_error(fmt::format("{} did not come", what));
}

/// Shooting the first doors, halfway with a later weapon, breaking walls, and the reward.
void photographRun(ScriptedGame& game, Bot& bot, Strip& strip) {
    // Read before the run starts, so a level with its finish line must already be loaded;
    // makePictures sees to that with reachStartMenu.
    const float finish = findObject<FinishLine>()->object().position().z;
    // The strip's own size tells which picture is due, so it must be empty on entry. With the
    // finish at 100, pictures come past 30, past 65, and past 125 once the end game is on. Each is
    // taken once, because taking it moves the count on; if one condition is never met, the later
    // ones are not tried.
    bot.onGlance = [&] {
        const float z = GameManager::playerController->object().position().z;
        const bool inEndGame = GameManager::gameState() == GameState::EndGame_Default;
        if ((strip.size() == 0 && z > 0.3f * finish) || (strip.size() == 1 && z > 0.65f * finish) ||
            (strip.size() == 2 && inEndGame && z > finish + 25))
            strip.take();
    };
    bot.playRun();
    // The callback refers to locals of this function, so it must be detached before they go out of
    // scope.
    bot.onGlance = nullptr;
    const auto rewardShown = [] {
        // Comparing the whole list means that no other popup may be showing along with this one.
        return PopupManager::registeredInstance()->shownPopups() == std::vector{PopupType::LevelComplete};
    };
    waitFor(game, rewardShown, "the level-complete popup");
    game.step(4 * second); // its reward wheel is up
    strip.take();
}

/// The start menu, the shop, the backpack and the settlement.
void photographScreens(ScriptedGame& game, Bot& bot, Strip& strip) {
    bot.reachStartMenu();
    game.step(second);
    strip.take();
    // Taps a button and then runs the game for the given seconds, so that the screen has changed
    // before the next tap or picture. A missing button throws rather than leaving a picture of the
    // wrong screen.
    const auto press = [&](std::string_view name, int seconds) {
        const auto button = findButton(name);
        if (!button) throw std::runtime_error(fmt::format("no button {}", name));
        game.tap(*button);
        game.step(seconds * second);
    };
    press("Bar/Shop", 2);
    strip.take();
    press("Bar/Backpack", 1);
    press("WeaponsTab", 2);
    strip.take();
    press("Bar/Meta", 20);
    strip.take();
}

void makePictures(const fs::path& folder, int levels, const fs::path& scratch) {
    // Declared before the game, so it is still listening while the game shuts down. Plain logs and
    // warnings are dropped, and long messages are cut to 500 bytes.
    const Log::Subscription echo([](LogType type, std::string_view message) {
        if (type != LogType::Log && type != LogType::Warning)
            fmt::print(stderr, "{}\n", logRecord(type, message.substr(0, 500)));
    });
    const Options options{.dataDir = (scratch / "data").string(), .size = {360, 640}, .scripted = true, .clock = clock};
    ScriptedGame game(options);
    game.application().start();
    Bot bot(game, PlayStyle::good);
    // These levels give the save some progress before anything is photographed; with 0 the run
    // pictured is the first one.
    for (int level = 0; level < levels; ++level) bot.playLevel();

    Strip strip(game, scratch);
    bot.reachStartMenu();
    photographRun(game, bot, strip);
    strip.save(folder / "run.png");
    photographScreens(game, bot, strip);
    strip.save(folder / "screens.png");
}

} // namespace
} // namespace ys

int main(int argc, char** argv) {
    using namespace ys;
    std::string folder = "docs/screenshots";
    int levels = 4;
    CLI::App parser("Makes run.png and screens.png, the pictures of the README, from a new save");
    parser.add_option("folder", folder, "Where the pictures go")->capture_default_str();
    parser.add_option("--levels", levels, "How many levels the bot plays before the pictures")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(parser, argc, argv);

    // The process id keeps two runs at the same time out of each other's folder.
    const fs::path scratch = fs::temp_directory_path() / fmt::format("yearshot-screenshots-{}", getpid());
    int status = 0;
    // Errors are caught here so that the scratch folder is removed after a failure too. The game
    // lives inside makePictures, so it is gone before its data folder is deleted.
    try {
        fs::create_directories(folder);
        makePictures(folder, levels, scratch);
    } catch (const std::exception& error) {
        fmt::print(stderr, "yearshot-screenshots: {}\n", error.what());
        status = 1;
    }
    fs::remove_all(scratch);
    return status;
}
