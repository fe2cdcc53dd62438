#include "engine/core/format.h"
#include "platform/bounded_file.h"
#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log_file.h"
#include "platform/outbox.h"
#include "platform/preferences.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace ys {
namespace {

class Storage : public testing::Test {
protected:
    Storage() { Files::setDataFolder(folder.path()); }
    ~Storage() override {
        Files::setFault({});
        Files::setFreeSpace({});
        Files::setDataFolder({});
    }

    TempFolder folder;
    const std::filesystem::path file = folder.path() / "file";
};

TEST_F(Storage, AWriteThatFailsAtAnyStepLeavesTheOldContent) {
    Files::replace(file, "old");
    for (const WriteStep failing : {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
        Files::setFault([failing](WriteStep step) { return step == failing; });
        EXPECT_THROW(Files::replace(file, "new"), FileError);
        EXPECT_EQ(Files::read(file), "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
    Files::setFault({});
    Files::replace(file, "new");
    EXPECT_EQ(Files::read(file), "new");
}

TEST_F(Storage, AnUnreadableFileIsNotAMissingOne) {
    EXPECT_EQ(Files::read(file), std::nullopt);
    EXPECT_THROW(Files::read(folder.path()), FileError);
}

TEST_F(Storage, PreferencesOutlastAFailedWriteAndARestart) {
    Files::replace(folder.path() / "preferences.json", "{damaged");
    Preferences::load();
    Preferences::setInt("count", 3);
    Preferences::setString("name", "Ada");
    Preferences::setInt("gone", 1);
    Preferences::deleteKey("gone");
    Files::setFault([](WriteStep) { return true; });
    Preferences::save();
    Files::setFault({});
    Preferences::save();

    Preferences::deleteAll();
    Preferences::load();
    EXPECT_EQ(Preferences::getInt("count"), 3);
    EXPECT_EQ(Preferences::getString("name"), "Ada");
    EXPECT_EQ(Preferences::getInt("name", -1), -1);
    EXPECT_FALSE(Preferences::hasKey("gone"));
}

TEST_F(Storage, ABoundedFileKeepsItsNewestWholeRecords) {
    for (int i = 100; i < 300; ++i) {
        ASSERT_TRUE(appendBounded(file, "[" + toText(i) + "\n more", 200, '['));
        const std::string content = *Files::read(file);
        ASSERT_LE(content.size(), 200u);
        ASSERT_EQ(content.front(), '[');
    }
    EXPECT_TRUE(Files::read(file)->ends_with("[298\n more\n[299\n more\n"));
}

TEST_F(Storage, TheLogAndTheOutboxGiveWayToTheSaveOnANearlyFullDisk) {
    const LogFile log(folder.path() / "log.txt");
    for (const std::uintmax_t free : {std::uintmax_t(1) << 30, std::uintmax_t(1) << 20, std::uintmax_t(0)}) {
        Files::setFreeSpace(free);
        Log::warning("room {}", free);
        Outbox::write(Outbox::Crash, Json{{"room", free}});
    }
    EXPECT_EQ(Files::read(folder.path() / "log.txt"), "[Warning] room 1073741824\n");
    EXPECT_EQ(Files::read(folder.path() / "outbox/crash.jsonl"), "{\"room\":1073741824}\n");
    Files::replace(file, "saved"); // the save itself takes what there is
    EXPECT_EQ(Files::read(file), "saved");
}

TEST_F(Storage, TheLogHoldsOnlyThisLaunch) {
    Files::replace(file, "[Log] earlier\n");
    const LogFile log(file);
    Log::warning("two\n[Error] lines");
    Log::write(LogType::Exception, "thrown");
    EXPECT_EQ(Files::read(file), "[Warning] two\n    [Error] lines\n[Exception] thrown\n");
}

// A terminal obeys C1 controls as well as C0 ones, also written in UTF-8; other letters beyond ASCII stay as they are.
TEST(LogRecord, WritesEveryControlCharacterAsAnEscape) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a\rb\x1b[2J\x07\x7f", R"(a\rb\x1B[2J\x07\x7F)"},
        {"\xc2\x9b"
         "2J \xc2\x85 end\xc2",
         R"(\u009B2J \u0085 end)"
         "\xc2"},
        {"tab\t caf\xc3\xa9 \xe2\x82\xac \xc2\xa0", "tab\t caf\xc3\xa9 \xe2\x82\xac \xc2\xa0"},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(logRecord(LogType::Log, message), "[Log] " + std::string(shown));
}

TEST(Cipher, MatchesTheStandardAndRefusesDamage) {
    const std::string key = "0123456789abcdef";
    const std::string sealed = aesEncrypt(key, "{\"level\":3}");
    EXPECT_EQ(base64Encode(sealed), "+Nt0QjvVGSgfQhb2oQTLGA==");
    EXPECT_EQ(aesDecrypt(key, base64Decode(base64Encode(sealed) + "\r\n")), "{\"level\":3}");
    EXPECT_THROW(aesDecrypt("fedcba9876543210", sealed), CipherError);
    EXPECT_THROW(aesDecrypt(key, sealed.substr(1)), CipherError);
    EXPECT_THROW(aesEncrypt("short", "x"), CipherError);
    for (const char* bytes : {"", "a", "ab", "abc"}) EXPECT_EQ(base64Decode(base64Encode(bytes)), bytes);
    for (const char* text : {"abc", "a=bc", "====", "ab!d"}) EXPECT_THROW(base64Decode(text), CipherError) << text;
}

} // namespace
} // namespace ys
