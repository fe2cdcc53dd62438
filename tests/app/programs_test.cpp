/*
 * Starts the built executables through a shell and judges them by what they leave behind: exit
 * status, output, error text and files. Each test owns a temporary folder that serves as the
 * working directory; run() feeds standard input from a file there and leaves out and err beside
 * it, which read() and lines() then inspect. A later run() overwrites both, so results must be
 * read before the next start. The window test writes its own command line, because it needs a
 * virtual display and a script that works the mouse.
 */
#include "engine/content/json.h"
#include "engine/core/format.h"
#include "platform/files.h"
#include "platform/project_paths.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace ys {
namespace {

/// Starts the built programs as a script would, from another folder and without a display.
class Programs : public testing::Test {
protected:
    // The arguments are pasted in without quotes, so the shell splits them into separate options.
    int run(const std::string& program, const std::string& arguments, const std::string& input = "") {
        Files::replace(folder.path() / "in", input);
        // XDG_DATA_HOME moves the default data folder into the temporary one, which is why a log
        // turns up under yearshot/. A program that hangs is ended after 100 seconds with status
        // 124, which no test expects.
        const auto line = fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u "
                                      "SDL_VIDEODRIVER XDG_DATA_HOME=\"$PWD\" timeout 100 '{}/{}' {} <in >out 2>err",
                                      folder.path().string(), buildFolder(), program, arguments);
        // The result is a wait status, not the exit code: on Linux a program that exits with 2
        // gives 512 here.
        const int status = std::system(line.c_str());
        return WEXITSTATUS(status);
    }
    // A file that cannot be read counts as empty text.
    std::string read(const std::string& name) const { return Files::read(folder.path() / name).value_or(""); }
    int lines(const std::string& name) const { return int(std::ranges::count(read(name), '\n')); }

    TempFolder folder;
};

TEST_F(Programs, TheDriverAnswersEachLineUntilItQuits) {
    const std::string script = R"({"do":"step","frames":2}
                                  oops
                                  {"do":"screenshot","path":"a.png"}
                                  {"do":"quit"}
                                  {"do":"state"})";
    ASSERT_EQ(run("yearshot-drive", "--scene Empty --size 90x160", script), 0) << read("err");
    // Four answers end in a newline each, so the split yields a fifth, empty piece. An answer to
    // the line after quit would make it six.
    const auto replies = split(read("out"), '\n');
    ASSERT_EQ(replies.size(), 5u);
    EXPECT_TRUE(replies[0].starts_with(R"({"frame":2,"scene":"Empty",)")) << replies[0];
    EXPECT_TRUE(replies[1].starts_with(R"({"error":)"));
    EXPECT_EQ(replies[2] + replies[3], "{}{}");
    // In a PNG the first chunk's type stands at byte 12, followed by width and height as
    // big-endian 32-bit numbers: 0x5a is 90 and 0xa0 is 160. The length is passed because the
    // literal contains zero bytes.
    EXPECT_EQ(read("a.png").substr(12, 12), std::string("IHDR\0\0\0\x5a\0\0\0\xa0", 12));
    EXPECT_TRUE(read("yearshot/log.txt").starts_with("[Log] "));
}

TEST_F(Programs, ABadOptionOrFileGivesOneLineAndCode2) {
    // This file serves twice: as JSON whose top level is no object, and as a plain file where
    // --data-dir needs a folder. none.json is left out on purpose, as the missing file.
    Files::replace(folder.path() / "list.json", "[1]");
    Files::replace(folder.path() / "cut.json", "{\"a\":");
    Files::replace(folder.path() / "key.json", R"({"encryptKey": "short"})");
    Files::replace(folder.path() / "type.json", R"({"adOutcome": 3})");
    for (const char* program : {"yearshot", "yearshot-drive"}) {
        for (const std::string arguments :
             {"--fly", "--size 540", "--size 0x0", "--seed x", "--remote none.json", "--remote list.json",
              "--settings cut.json", "--settings key.json", "--settings type.json", "--data-dir list.json/data"}) {
            EXPECT_EQ(run(program, "--scene Empty " + arguments), 2) << arguments;
            EXPECT_EQ(lines("err"), 1) << read("err");
            EXPECT_EQ(read("out"), "");
        }
    }
}

TEST_F(Programs, TheSameSeedAndClockGiveTheSameSaveWhichTheNextLaunchResumes) {
    const std::string script = R"({"do":"play","levels":2}
                                  {"do":"state"})";
    const std::string options = "--seed 5 --clock 1741780800000 --data-dir ";
    ASSERT_EQ(run("yearshot-drive", options + "a", script), 0) << read("err");
    ASSERT_EQ(run("yearshot-drive", options + "b", script), 0) << read("err");
    EXPECT_FALSE(read("a/savegame.sdata").empty());
    EXPECT_EQ(read("a/savegame.sdata"), read("b/savegame.sdata"));

    // Reads the second reply, since the first one answers the play command.
    const auto progress = [&] {
        const Document state = Document::parse(split(read("out"), '\n').at(1), "state");
        std::vector<float> values;
        for (const char* name : {"level", "money", "tickets", "year", "fireInterval", "range", "power"})
            values.push_back(state.root()[name].asFloat());
        return values;
    };
    const auto before = progress();
    EXPECT_EQ(before[0], 2);
    // With "levels":0 this launch plays nothing, so its state shows just what came from the save
    // in b.
    ASSERT_EQ(run("yearshot-drive", options + "b", replaceAll(script, "2}", "0}")), 0) << read("err");
    EXPECT_EQ(progress(), before);
}

TEST_F(Programs, AMousePressInARealWindowBeginsTheRun) {
    // The press is repeated up to 120 times, half a second each, because the window may exist
    // before the game takes input. The last line makes the game's own exit status that of the
    // script, so a game that dies of the kill signal instead of ending normally fails the test.
    Files::replace(folder.path() / "play.sh", fmt::format(R"(
        '{}/yearshot' --data-dir data & game=$!
        window=$(timeout 60 xdotool search --sync --name Yearshot)
        xdotool windowfocus --sync "$window"
        for try in $(seq 120); do
            xdotool mousemove --window "$window" 270 420 mousedown 1 sleep 0.2 mouseup 1 sleep 0.3
            grep -qs level_started data/outbox/publisher.jsonl && break
        done
        kill $game && wait $game)",
                                                          buildFolder()));
    // xvfb-run sets DISPLAY itself; the Wayland variable is removed so that the window opens on
    // the X server, where xdotool can find it.
    const auto line = fmt::format("cd '{}' && env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER xvfb-run --auto-servernum "
                                  "--server-args='-screen 0 1280x1024x24' bash play.sh >out 2>err",
                                  folder.path().string());
    EXPECT_EQ(std::system(line.c_str()), 0) << read("err");
    EXPECT_NE(read("data/outbox/publisher.jsonl").find("level_started"), std::string::npos);
    EXPECT_EQ(read("data/log.txt").find("[Exception]"), std::string::npos) << read("data/log.txt");
}

TEST_F(Programs, WithoutADisplayTheGameSaysSo) {
    // Status 1 tells this case from a bad option, which gives 2.
    EXPECT_EQ(run("yearshot", "--scene Empty"), 1);
    EXPECT_TRUE(read("err").starts_with("yearshot: no display is available")) << read("err");
}

} // namespace
} // namespace ys
