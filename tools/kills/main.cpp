// Kills the game at random moments while the bot plays, and plays it on a full and on a read-only disk. After each the
// save must load, undamaged, with at least the progress of the last level that was seen to end, and the last good save
// beside it must be whole. See docs/hardening.md.

#include "driver/bot/bot.h"
#include "driver/scripted_game.h"
#include "framework/save/encrypted_database.h"
#include "platform/files.h"
#include "platform/log.h"
#include "progress/inventory/inventory_manager.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <poll.h>
#include <random>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ys {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// What a game process said through its pipe: the level that it loaded, and the levels that it finished since.
struct Seen {
    int loaded = -1;
    int damaged = 0;  // saves that could not be read
    int lastGood = 0; // the last good save: 1 whole, 0 none, -1 damaged
    int finished = -1;
    bool ended = false;
};

void say(int pipe, const std::string& line) {
    const std::string text = line + "\n";
    [[maybe_unused]] const ssize_t written = write(pipe, text.data(), text.size());
}

/// Whether the last good save beside the save is whole: 1, none: 0, or damaged: -1.
int lastGoodSave() {
    try {
        const auto text = Files::readRegular(EncryptedDatabase::LastGoodPath());
        if (!text) return 0;
        return nlohmann::json::parse(EncryptedDatabase::DecryptString(EncryptedDatabase::ENCRYPT_KEY(), *text))
                       .is_object()
                   ? 1
                   : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

/// The game process: reports the loaded level, then plays and reports each level that ends, until it is killed or has
/// played `levels`.
[[noreturn]] void playGame(const fs::path& data, int pipe, int levels) {
    int damaged = 0;
    const Log::Subscription watch([&](LogType type, std::string_view message) {
        if (type == LogType::Error && message.find("couldn't load") != std::string_view::npos) ++damaged;
    });
    int code = 0;
    try {
        // Leaving this block quits as closing the window does.
        Options options{.scripted = true};
        options.dataDir = data.string();
        ScriptedGame game(options);
        game.application().start();
        Bot bot(game, PlayStyle::good);
        bot.reachStartMenu();
        say(pipe, fmt::format("loaded {} {} {}", InventoryManager::level(), damaged, lastGoodSave()));
        for (int played = 0; played < levels; ++played) {
            bot.playLevel();
            say(pipe, fmt::format("finished {}", InventoryManager::level()));
        }
    } catch (const std::exception& error) {
        say(pipe, fmt::format("failed {}", error.what()));
        code = 1;
    }
    close(pipe);
    _exit(code);
}

void readLines(int pipe, Seen& seen, std::string& pending) {
    char buffer[512];
    const ssize_t count = read(pipe, buffer, sizeof buffer);
    if (count <= 0) {
        seen.ended = true;
        return;
    }
    pending.append(buffer, std::size_t(count));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
        const std::string line = pending.substr(0, end);
        if (line.starts_with("loaded "))
            std::sscanf(line.c_str(), "loaded %d %d %d", &seen.loaded, &seen.damaged, &seen.lastGood);
        else if (line.starts_with("finished "))
            seen.finished = std::stoi(line.substr(9));
        else if (line.starts_with("failed "))
            throw std::runtime_error("the game " + line);
    }
}

struct Run {
    std::chrono::milliseconds lifetime{0};
    bool fromStart = false; // the lifetime counts from the start, not from the loaded save, so it may end before that
    int levels = 1'000'000;
    std::function<void()> onLoaded;
};

/// Runs the game for its lifetime, or until it ends by itself, and kills it.
Seen runGame(const fs::path& data, const Run& run) {
    const int levels = run.levels;
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        playGame(data, ends[1], levels);
    }
    close(ends[1]);
    Seen seen;
    std::string pending;
    std::optional<Clock::time_point> deadline;
    if (run.fromStart) deadline = Clock::now() + run.lifetime;
    bool loaded = false;
    try {
        while (!seen.ended) {
            if (!loaded && seen.loaded >= 0) {
                loaded = true;
                if (!deadline) deadline = Clock::now() + run.lifetime;
                if (run.onLoaded) run.onLoaded();
            }
            if (deadline && Clock::now() >= *deadline) break;
            pollfd watched{ends[0], POLLIN, 0};
            if (poll(&watched, 1, 5) > 0) readLines(ends[0], seen, pending);
        }
    } catch (...) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(ends[0]);
        throw;
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ends[0]);
    if (seen.loaded < 0 && !run.fromStart) throw std::runtime_error("the game ended before it had loaded its save");
    return seen;
}

/// Checks what a launch loaded against what earlier launches were seen to save.
class Ledger {
public:
    /// On a disk that cannot be written, a finished level cannot have been saved: `saving` is then false.
    void check(const Seen& seen, std::string_view after, bool saving = true) {
        if (seen.loaded < 0) return; // killed before it had loaded
        if (seen.damaged > 0) throw std::runtime_error(fmt::format("after {}, the save could not be read", after));
        if (seen.lastGood < 0) throw std::runtime_error(fmt::format("after {}, the last good save was damaged", after));
        if (seen.loaded < _saved)
            throw std::runtime_error(fmt::format("after {}, the save held level {} where level {} had been saved",
                                                 after, seen.loaded, _saved));
        _saved = std::max({_saved, seen.loaded, saving ? seen.finished : -1});
    }
    int saved() const { return _saved; }

private:
    int _saved = 0;
};

int killAtRandom(const fs::path& data, int kills, unsigned seed) {
    std::mt19937 random(seed);
    Ledger ledger;
    for (int kill = 1; kill <= kills; ++kill) {
        const std::chrono::milliseconds lifetime{std::uniform_int_distribution(0, 2500)(random)};
        ledger.check(runGame(data, {.lifetime = lifetime, .fromStart = true}), fmt::format("kill {}", kill - 1));
        if (kill % 20 == 0) fmt::print("{} kills, level {}\n", kill, ledger.saved());
    }
    ledger.check(runGame(data, {}), fmt::format("kill {}", kills));
    fmt::print("{} kills at random moments: the save always loaded, and the last reached level {}\n", kills,
               ledger.saved());
    return 0;
}

/// Fills the file system that holds `filler` but for about `room` bytes; the file's removal frees it again.
void fillUp(const fs::path& filler, std::uintmax_t room = 0) {
    {
        std::ofstream out(filler, std::ios::binary);
        const std::string block(1 << 16, 'x');
        while (out.write(block.data(), std::streamsize(block.size()))) out.flush();
    }
    const auto size = fs::file_size(filler);
    fs::resize_file(filler, size - std::min(size, room));
}

/// In a mount namespace of its own, the data folder lies on a small file system that is nearly full when the game
/// starts, then full, and then on one that turns read-only while the game plays.
int playOnABadDisk(const fs::path& data) {
    fs::create_directories(data);
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", data.c_str(), "tmpfs", 0, "size=8m") != 0) {
        // Unsharing needs root; making "/" private also needs it to be a mount point, which it is not in a chroot.
        fmt::print("The full and read-only disks were skipped: this process cannot mount a file system of its own "
                   "here ({}).\n",
                   std::strerror(errno));
        return 0;
    }
    Ledger ledger;
    ledger.check(runGame(data, {.lifetime = std::chrono::hours(1), .levels = 2}), "two levels");

    // Three levels on a disk filled but for `room` bytes, then a launch from the freed disk. The log that the launch
    // would empty goes first, so that its room is not counted.
    const fs::path filler = data / "filler";
    const auto playNearlyFull = [&](std::uintmax_t room, std::string_view before, std::string_view disk) {
        fs::remove(data / "log.txt");
        fillUp(filler, room);
        const Seen played = runGame(data, {.lifetime = std::chrono::hours(1), .levels = 3});
        ledger.check(played, before);
        fs::remove(filler);
        const Seen after = runGame(data, {});
        ledger.check(after, fmt::format("three levels on {}", disk));
        fmt::print("On {}: the game played on from level {} to {}, and the save then loaded level {}\n", disk,
                   played.loaded, played.finished, after.loaded);
    };
    // Room for the save but not for a few levels of log and outbox, which must give way to it.
    playNearlyFull(32 << 10, "two levels", "a nearly full disk");

    // The outbox of earlier launches holds the room that the save needs: it must give it up.
    ledger.check(runGame(data, {.lifetime = std::chrono::hours(1), .levels = 1}), "three levels on a nearly full disk");
    fs::create_directories(data / "outbox");
    for (const char* name : {"publisher.jsonl", "app-events.jsonl"}) {
        std::ofstream outbox(data / "outbox" / name, std::ios::app);
        for (int line = 0; line < 100; ++line) outbox << fmt::format("{{\"line\":\"{:0>190}\"}}\n", line);
    }
    playNearlyFull(4 << 10, "a level", "a disk that the outbox filled");

    fillUp(filler);
    const Seen full = runGame(data, {.lifetime = std::chrono::hours(1), .levels = 2});
    ledger.check(full, "three levels on a disk that the outbox filled", false);
    fs::remove(filler);
    ledger.check(runGame(data, {}), "two levels on a full disk");
    fmt::print("Full disk: the game played on from level {} to {}, and the save then loaded\n", full.loaded,
               full.finished);

    const auto makeReadOnly = [&] {
        if (mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            throw std::runtime_error(fmt::format("cannot make the disk read-only: {}", std::strerror(errno)));
    };
    const Seen readOnly = runGame(data, {.lifetime = std::chrono::hours(1), .levels = 2, .onLoaded = makeReadOnly});
    ledger.check(readOnly, "a full disk", false);
    if (mount(nullptr, data.c_str(), nullptr, MS_REMOUNT, nullptr) != 0)
        throw std::runtime_error(fmt::format("cannot make the disk writable again: {}", std::strerror(errno)));
    ledger.check(runGame(data, {}), "two levels on a read-only disk");
    fmt::print("Read-only disk: the game played on from level {} to {}, and the save then loaded\n", readOnly.loaded,
               readOnly.finished);
    umount(data.c_str());
    return 0;
}

} // namespace
} // namespace ys

int main(int argc, char** argv) {
    using namespace ys;
    int kills = 200;
    unsigned seed = 1;
    bool disks = true;
    CLI::App parser("Kills the game at random moments, and plays it on a full and on a read-only disk");
    parser.add_option("--kills", kills, "How many kills")->check(CLI::NonNegativeNumber);
    parser.add_option("--seed", seed, "For the moments of the kills");
    parser.add_flag("!--no-disks", disks, "Leave out the full and the read-only disk");
    CLI11_PARSE(parser, argc, argv);

    const fs::path scratch = fs::temp_directory_path() / fmt::format("yearshot-kills-{}", getpid());
    int failed = 0;
    try {
        killAtRandom(scratch / "kills", kills, seed);
    } catch (const std::exception& error) {
        fmt::print("Kills: FAILED: {}\n", error.what());
        ++failed;
    }
    if (disks) {
        // The mount namespace stays with the child that made it.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            int code = 0;
            try {
                code = playOnABadDisk(scratch / "disk");
            } catch (const std::exception& error) {
                fmt::print("Disks: FAILED: {}\n", error.what());
                code = 1;
            }
            std::fflush(nullptr);
            _exit(code);
        }
        int status = 0;
        waitpid(child, &status, 0);
        failed += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    fs::remove_all(scratch);
    return failed == 0 ? 0 : 1;
}
