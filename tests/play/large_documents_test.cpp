#include "framework/save/encrypted_database.h"
#include "platform/files.h"
#include "support/game_fixture.h"

#include <fmt/format.h>

#include <chrono>

namespace ys {
namespace {

class LargeDocuments : public GameTest {
protected:
    static constexpr const char* key = "0123456789abcdef";

    /// A save whose popup history, pets and tutorial records each hold that many rows.
    void plantSave(int rows) {
        std::string popups, pets, tutorials;
        for (int row = 0; row < rows; ++row) {
            const char* comma = row == 0 ? "" : ",";
            popups += fmt::format(R"({}{{"popupType": 1, "openedLevel": {}}})", comma, row);
            pets += fmt::format(R"({}{{"id": "pet{}", "level": 2, "isClaimed": false, "offerEnabled": false}})", comma,
                                row);
            tutorials += fmt::format(R"({}{{"tutorialName": "Tutorial{}ItemSO", "isCompleted": true}})", comma, row);
        }
        const std::string save = fmt::format(R"({{"VelnoCore.InventorySO": {{"openedPopupDatas": [{}]}},
                                                 "VelnoCore.BackpackSO": {{"petSaveDatas": [{}]}},
                                                 "VelnoCore.Tutorial.TutorialSO": {{"tutorials": [{}]}}}})",
                                             popups, pets, tutorials);
        Files::replace(dataFolder() / "savegame.sdata", EncryptedDatabase::EncryptString(key, save));
    }

    /// Seconds from the start to the start menu, ready to start a level.
    double launch() {
        setting("encryptKey", key);
        const auto start = std::chrono::steady_clock::now();
        boot();
        EXPECT_TRUE(stepUntil([&] {
            const Document state = command(R"({"do": "state"})");
            return state.root()["gameState"].isText() && state.root()["gameState"].asText() == "Menu" &&
                   state.root()["canStart"].asBool();
        }));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    /// How many rows each list holds now.
    std::vector<int> rowCounts() {
        const auto save = Document::parse(EncryptedDatabase::instance()->GetSaveDataJson(), "save");
        const Reader root = save.root();
        return {root["VelnoCore.InventorySO"]["openedPopupDatas"].size(),
                root["VelnoCore.BackpackSO"]["petSaveDatas"].size(),
                root["VelnoCore.Tutorial.TutorialSO"]["tutorials"].size()};
    }
};

TEST_F(LargeDocuments, ASaveOfManyRowsStartsInTimeInProportionToThemAndKeepsThemAll) {
    double seconds[2] = {};
    for (const int rows : {10'000, 100'000}) {
        SCOPED_TRACE(rows);
        plantSave(rows);
        seconds[rows == 100'000] = launch();
        const std::vector<int> counts = rowCounts();
        EXPECT_EQ(counts[0], rows);
        EXPECT_GE(counts[1], rows); // with the game's own pets beside them
        EXPECT_EQ(counts[2], rows);
        quit();
    }
    // The launch itself takes time that rows do not change, so ten times the rows take less than ten times as long
    // (about five); reading that grew with their square took thirty to fifty.
    EXPECT_LT(seconds[1], 10 * seconds[0]) << seconds[0] << " s for 10,000 rows, " << seconds[1] << " s for 100,000";
}

TEST_F(LargeDocuments, ACommandOfManyMembersIsAnsweredInTimeInProportionToThem) {
    boot();
    double seconds[2] = {1e9, 1e9};
    for (const int members : {10'000, 100'000}) {
        std::string line = R"({"do": "state")";
        for (int member = 0; member < members; ++member) line += fmt::format(R"(, "m{}": {})", member, member);
        line += "}";
        for (int run = 0; run < 3; ++run) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_FALSE(command(line).root().has("error"));
            const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            seconds[members == 100'000] = std::min(seconds[members == 100'000], spent);
        }
    }
    // Ten times the members take about ten times as long; a command read in time that grew with their square took a
    // hundred times as long.
    EXPECT_LT(seconds[1], 30 * seconds[0]) << seconds[0] << " s for 10,000 members, " << seconds[1] << " s for 100,000";
}

} // namespace
} // namespace ys
