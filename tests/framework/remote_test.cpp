/*
 * Checks how remote configuration text is read: as typed values with a default, and as JSON
 * documents with a built-in fallback. Most tests put a text into the RemoteConfig singleton, then
 * read it through the static getters of RemoteService or through CustomJsonUtility. The singleton
 * is shared state, so a test sets its key anew before each read of a new text. One test instead
 * boots the whole game and lets the configuration come from files. Two tests also bound the time
 * that long input may take.
 */
#include "engine/core/format.h"
#include "framework/remote/custom_json_utility.h"
#include "framework/remote/remote_config.h"
#include "framework/remote/remote_service.h"
#include "platform/files.h"
#include "support/captured_log.h"
#include "support/game_fixture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace ys {
namespace {

// The default for numbers is 9, which no text in the table spells, so a 9 in a row means that the
// getter refused the text.
TEST(RemoteTest, ATextOfAnotherFormGivesTheDefault) {
    struct Case {
        const char* text;
        int whole;
        double real;
        bool flag;
    };
    // The getters differ in what they accept. Commas count only for real numbers, where group
    // sizes are not checked: "1,5" gives 15 as a double but the default as an int. A comma needs
    // digits on both sides and may not stand in the fraction or the exponent. " +1,000.25E-2\t" is
    // 1000.25 divided by 100, so 10.0025.
    for (const auto& [text, whole, real, flag] : {Case{" -12 ", -12, -12, false},
                                                  {"12.5", 9, 12.5, false},
                                                  {"1,000.5", 9, 1000.5, false},
                                                  {"1,5", 9, 15, false},
                                                  {",5", 9, 9, false},
                                                  {"1,,0", 9, 9, false},
                                                  {"1,", 9, 9, false},
                                                  {"1,.5", 9, 9, false},
                                                  {"+5", 5, 5, false},
                                                  {"٣", 9, 9, false},
                                                  {"５", 9, 9, false},
                                                  {"1.0,5", 9, 9, false},
                                                  {"(2.5)", 9, 9, false},
                                                  {"(5)", 9, 9, false},
                                                  {"¤3", 9, 9, false},
                                                  {"3-", 9, 9, false},
                                                  {"5 -", 9, 9, false},
                                                  {"- 5", 9, 9, false},
                                                  {"1 000", 9, 9, false},
                                                  {"0x10", 9, 9, false},
                                                  {"1.", 9, 1, false},
                                                  {"-.5", 9, -0.5, false},
                                                  {".", 9, 9, false},
                                                  {"+-5", 9, 9, false},
                                                  {"1e2", 9, 100, false},
                                                  {" +1,000.25E-2\t", 9, 10.0025, false},
                                                  {"1e", 9, 9, false},
                                                  {"1e,2", 9, 9, false},
                                                  {"nan", 9, 9, false},
                                                  {"-inf", 9, 9, false},
                                                  {"99999999999", 9, 99999999999, false},
                                                  {"1", 1, 1, false},
                                                  {" TRUE", 9, 9, true},
                                                  {"", 9, 9, false}}) {
        SCOPED_TRACE(text);
        RemoteConfig::GetInstance().set("key", text);
        EXPECT_EQ(RemoteService::getInt("key", 9), whole);
        // The expected value is narrowed as well, since 10.0025 has different nearest values as
        // float and as double.
        EXPECT_EQ(RemoteService::getFloat("key", 9), float(real));
        EXPECT_EQ(RemoteService::getDouble("key", 9), real);
        EXPECT_EQ(RemoteService::getBool("key", false), flag);
        // The text comes back unchanged, blanks included. An empty text counts as set, so the
        // default is left to a missing key.
        EXPECT_EQ(RemoteService::getString("key", "default"), text);
    }
    EXPECT_EQ(RemoteService::getString("missing", "default"), "default");

    // Beyond the range of the type read.
    RemoteConfig::GetInstance().set("key", "1e39");
    // The largest float is about 3.4e38, so 1e39 is refused there, yet a double holds it.
    EXPECT_EQ(RemoteService::getFloat("key", 9), 9);
    EXPECT_EQ(RemoteService::getDouble("key", 9), 1e39);
    // Too small counts as out of range too: 1e-400 gives the default and not zero.
    for (const char* text : {"-1e309", "5e400", "1e-400"}) {
        RemoteConfig::GetInstance().set("key", text);
        EXPECT_EQ(RemoteService::getDouble("key", 9), 9) << text;
    }
}

TEST(RemoteTest, AReadTakesTimeInProportionToItsText) {
    // Each length in turn, so that a read whose time grows faster fails at the first, short one.
    for (const std::size_t length : {10'000, 100'000, 1'000'000}) {
        SCOPED_TRACE(length);
        const std::string digits(length, '1');
        // Groups are added four characters at a time, so for a length of 10,000 this ends at
        // 10,001.
        std::string grouped = "1";
        while (grouped.size() < length) grouped += ",111";
        const auto start = std::chrono::steady_clock::now();
        // Each of these texts must give the default, either because its number is too large or
        // because it is malformed. The "x" comes last, so that the fault shows only after all the
        // digits.
        for (const std::string& text : {digits, grouped, "1e" + digits, digits + "x", "-" + digits + ".5"}) {
            RemoteConfig::GetInstance().set("key", text);
            EXPECT_EQ(RemoteService::getInt("key", 9), 9);
            EXPECT_EQ(RemoteService::getLong("key", 9), 9);
            EXPECT_EQ(RemoteService::getFloat("key", 9), 9);
            EXPECT_EQ(RemoteService::getDouble("key", 9), 9);
            EXPECT_EQ(RemoteService::getBool("key", false), false);
        }
        // A long fraction is in range, unlike the long whole numbers above: 0.111... approaches
        // one ninth, so it must be read and not refused.
        RemoteConfig::GetInstance().set("key", "0." + digits);
        EXPECT_FLOAT_EQ(RemoteService::getFloat("key", 9), 1.f / 9);
        EXPECT_DOUBLE_EQ(RemoteService::getDouble("key", 9), 1. / 9);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        // Two seconds for a million characters is several times what these reads need, also in the sanitizer build.
        ASSERT_LT(spent.count(), 2 * double(length) / 1e6);
    }
}

class RemoteFileTest : public GameTest {};

TEST_F(RemoteFileTest, AFileOfManyKeysIsReadInTimeInProportionToThem) {
    std::string text = "{";
    // The numbers are written as quoted strings, and each entry ends with a comma. The last comma
    // is then overwritten by the closing brace, which keeps the text valid JSON.
    for (int key = 0; key < 100'000; ++key) text += formatText("\"key_{0}_integer\": \"{0}\",", key);
    text.back() = '}';
    const auto file = dataFolder() / "many.json";
    Files::replace(file, text);
    // The options and settings must be in place before boot(), which reads them.
    options.remoteFile = file.string();
    // The publisher's last configuration, kept in the data folder, holds as many; its host is not there.
    Files::replace(dataFolder() / "publisher-config.json", R"({"tag": "B", "config": )" + text + "}");
    setting("publisherApiRoot", "http://127.0.0.1:9");

    const auto start = std::chrono::steady_clock::now();
    boot();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    EXPECT_LT(spent.count(), 5);
    // Both files hold the same keys and numbers, so this shows that the last key arrived, not from
    // which file. The tag stands only in the publisher's file and shows that this one was read
    // too.
    EXPECT_EQ(RemoteService::getInt("key_99999_integer", 0), 99999);
    EXPECT_EQ(RemoteConfig::GetInstance().userTag, "B");
}

TEST(RemoteTest, ABrokenDocumentGivesWayToTheBuiltInOne) {
    const TextAsset builtIn = "tests/framework/data/numbers.json";
    CapturedLog log;
    // Each call starts from an empty vector, so numbers from an earlier parse cannot make a later
    // check pass.
    const auto parsed = [&] {
        std::vector<int> numbers;
        CustomJsonUtility::TryParseRemote("numbers_json", builtIn, numbers);
        return numbers;
    };
    EXPECT_EQ(parsed(), (std::vector{1, 2}));
    RemoteConfig::GetInstance().set("numbers_json", "[3]");
    EXPECT_EQ(parsed(), std::vector{3});
    EXPECT_TRUE(log.records().empty());

    // The last text is valid JSON whose second element is no number. The 3 before it must not
    // remain in the result.
    for (const char* broken : {"", "null", "[3,", "[3, {}]"}) {
        RemoteConfig::GetInstance().set("numbers_json", broken);
        EXPECT_EQ(parsed(), (std::vector{1, 2})) << broken;
    }
    // One message for each of the four broken texts. The first read, with the key not set, logged
    // nothing.
    EXPECT_EQ(log.count("Remote json parse error, using default json!"), 4);

    std::vector<int> numbers;
    RemoteConfig::GetInstance().set("numbers_json", "[3]");
    // The built-in document must be named even when the remote text is good, as "[3]" is here.
    EXPECT_THROW(CustomJsonUtility::TryParseRemote("numbers_json", {}, numbers), ContentError);
}

} // namespace
} // namespace ys
