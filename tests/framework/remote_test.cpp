#include "framework/remote/custom_json_utility.h"
#include "framework/remote/remote_config.h"
#include "framework/remote/remote_service.h"
#include "support/captured_log.h"

#include <gtest/gtest.h>

namespace ys {
namespace {

TEST(RemoteTest, ATextOfAnotherFormGivesTheDefault) {
    struct Case {
        const char* text;
        int whole;
        float real;
        bool flag;
    };
    for (const auto& [text, whole, real, flag] : {Case{" -12 ", -12, -12, false},
                                                  {"12.5", 9, 12.5f, false},
                                                  {"1,000.5", 9, 1000.5f, false},
                                                  {"1,5", 9, 15, false},
                                                  {",5", 9, 9, false},
                                                  {"1.0,5", 9, 9, false},
                                                  {"(2.5)", 9, -2.5f, false},
                                                  {"¤3", 9, 3, false},
                                                  {"3-", 9, -3, false},
                                                  {"1e2", 9, 100, false},
                                                  {"99999999999", 9, 99999999999.f, false},
                                                  {"1", 1, 1, false},
                                                  {" TRUE", 9, 9, true},
                                                  {"", 9, 9, false}}) {
        SCOPED_TRACE(text);
        RemoteConfig::GetInstance().set("key", text);
        EXPECT_EQ(RemoteService::getInt("key", 9), whole);
        EXPECT_EQ(RemoteService::getFloat("key", 9), real);
        EXPECT_EQ(RemoteService::getBool("key", false), flag);
        EXPECT_EQ(RemoteService::getString("key", "default"), text);
    }
    EXPECT_EQ(RemoteService::getString("missing", "default"), "default");
}

TEST(RemoteTest, ABrokenDocumentGivesWayToTheBuiltInOne) {
    const TextAsset builtIn = "tests/framework/data/numbers.json";
    CapturedLog log;
    const auto parsed = [&] {
        std::vector<int> numbers;
        CustomJsonUtility::TryParseRemote("numbers_json", builtIn, numbers);
        return numbers;
    };
    EXPECT_EQ(parsed(), (std::vector{1, 2}));
    RemoteConfig::GetInstance().set("numbers_json", "[3]");
    EXPECT_EQ(parsed(), std::vector{3});
    EXPECT_TRUE(log.records().empty());

    for (const char* broken : {"", "null", "[3,", "[3, {}]"}) {
        RemoteConfig::GetInstance().set("numbers_json", broken);
        EXPECT_EQ(parsed(), (std::vector{1, 2})) << broken;
    }
    EXPECT_EQ(log.count("Remote json parse error, using default json!"), 4);

    std::vector<int> numbers;
    RemoteConfig::GetInstance().set("numbers_json", "[3]");
    EXPECT_THROW(CustomJsonUtility::TryParseRemote("numbers_json", {}, numbers), ContentError);
}

} // namespace
} // namespace ys
