/*
 * Exercises the saved game from request to disk and back: encryption, delayed writes, retries, the
 * last good copy, damaged values, migrations and the older file formats. Most tests put a file in
 * a temporary data folder, spawn a Database that loads it, change a record, step frames and then
 * read the file again. Files supplies injected faults and free space, and the captured log shows
 * what was reported. These settings are global, so tests clear the faults that they set. A save
 * must be in place before the Database is spawned, and a write must have ended before the file is
 * checked.
 */
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "framework/save/base_database.h"
#include "framework/save/base_database_migration.h"
#include "framework/save/database.h"
#include "framework/save/db_migration_manager.h"
#include "framework/save/legacy_file.h"
#include "platform/date.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/settings.h"
#include "progress/records/inventory_so.h"
#include "run/levels/data_so.h"
#include "support/engine_fixture.h"
#include "support/game_fixture.h"
#include "support/temp_folder.h"

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <limits>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace ys {

// The steps of the older layer are known by the names of their classes.
struct V110 : BaseMigration {
    // Throws its input away, so a run of this step would show as level 110, whatever was saved.
    std::string migration(const std::string&, const std::string&) override { return R"({"level":110})"; }
};
struct V130 : BaseMigration {
    // Splices a member in behind the opening brace, which substr(1) drops: {"level":3} becomes
    // {"isRated":true,"level":3}. The input must be an object with at least one member, or the
    // comma would be left dangling.
    std::string migration(const std::string& json, const std::string&) override {
        return R"({"isRated":true,)" + json.substr(1);
    }
};
REGISTER(V110);
REGISTER(V130);

namespace {

// Given to the settings and also used by the tests themselves, so that they can write and read
// save files without going through a Database.
constexpr const char* key = "0123456789abcdef";

// The authored value is 7 and the reset value 100, so a test can tell a record that was left alone
// from one that was reset and from one that was loaded.
struct Purse : BaseDataAsset {
    void fields(Fields& f) override { f("coins", coins); }
    std::string saveName() const override { return "Test.Purse"; }
    void reset() override { coins = 100; }
    int coins = 7;
};
REGISTER(Purse);

// Adds a coin and only then throws if told to, so that a failed run leaves a change behind for the
// Database to undo.
struct Bonus : BaseDatabaseMigration {
    void fields(Fields& f) override { f("fails", fails); }
    void Migrate(Json& root) override {
        Json& coins = root[GetKey<Purse>()]["coins"];
        coins = coins.get<int>() + 1;
        if (fails) throw std::runtime_error("no luck");
    }
    bool fails = false;
};
REGISTER(Bonus);

// Gives each test its own data folder, a known key and two records. The Database itself is spawned
// by open(), so a test can first prepare the files that it will find.
class SaveTest : public EngineTest {
protected:
    // The purse is loaded here and not in its member initialiser, because its content must be
    // provided first and initialisers run before this body.
    SaveTest() {
        Files::setDataFolder(folder.path());
        Settings::set("encryptKey", key);
        Content::provide("data/purse", R"({"type": "Purse"})");
        purse = loadAsset<Purse>("purse");
    }
    /// The store writes what is pending as the engine quits, which must happen while its folder is still there.
    ~SaveTest() override {
        engine.quit();
        // The data folder is a global setting, and the temporary folder goes away right after this
        // body, when the members are destroyed.
        Files::setDataFolder({});
    }
    // The argument is pasted into a JSON array, so it is a comma-separated list of asset names in
    // quotes or of objects. Spawning loads the save, hence store() comes before open().
    void open(std::string migrations = "") {
        spawn(R"({"Database": {"_saveData": ["records/data", "purse"], "_migrations": [)" + migrations + "]}}");
    }
    void store(std::string_view json) { Files::replace(file, Database::EncryptString(key, json)); }
    // Looks at the disk and not at the record in memory. It throws if there is no save file, so a
    // first write must have ended.
    int storedCoins() {
        return Json::parse(Database::DecryptString(key, Files::read(file).value()))["Test.Purse"]["coins"];
    }
    // Only changes memory and asks for a save; while the engine runs, the file changes in a later
    // frame.
    void pay(int coins) {
        purse->coins = coins;
        EncryptedDatabase::SaveGame();
    }
    /// Steps a frame, and more until the write that it set going has ended.
    void stepUntilWritten() {
        step();
        // Gives up after 5000 rounds of at least a millisecond, so a stuck write fails the check
        // below and does not hang the run. That check returns from this helper alone, and the
        // calling test goes on.
        for (int waits = 0; database().isWriting() && waits < 5000; ++waits) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            step();
        }
        ASSERT_FALSE(database().isWriting());
    }
    static Database& database() { return *Database::instance().as<Database>(); }

    TempFolder folder;
    // Built from the folder's path, so it must be declared after the folder: members are
    // initialised in the order of their declaration.
    std::filesystem::path file = folder.path() / "savegame.sdata";
    Handle<DataSO> data = loadAsset<DataSO>("records/data");
    Handle<Purse> purse;
};

TEST_F(SaveTest, ANewPlayerIsResetAndWrittenInTheFixedFormat) {
    open();
    stepUntilWritten();
    // The 100 coins show the reset, as the authored value is 7. The text is compared whole, so the
    // order of records and members and the lack of blanks are part of the format.
    EXPECT_EQ(Database::DecryptString(key, Files::read(file).value()),
              R"({"DataSO":{"level":0,"version":0,"firstLaunchTime":0,"initialPlayTime":0,"disableAds":false,)"
              R"("disableHaptic":false,"sound":true,"stageLevel":-1,"isRated":false,"levelFreq":0,)"
              R"("debugIsRewardedVideoAvailable":false,"debugIsInterstitialReady":false},"Test.Purse":{"coins":100}})");
}

TEST_F(SaveTest, LoadsAFileThatTheCommandLineCipherWrote) {
    // {"DataSO":{"level":12,"firstLaunchTime":638000000000000001,"gone":1},"Other":{}}
    Files::replace(file, "v/5IfQvWk05Vwk8Jqo22qMUfpExFrf/eGf4yyA+1MgblN+RMtvTEo9EZF9RIffnMcyg2N/"
                         "pcnoRn6OXrQKs5u4tDyx4mO7H7W7r6c33AHUgXU6uORKVbxU3SDVIRzx06");
    open();
    // The unknown member and the unknown record are passed over without harm. The launch time lies
    // beyond 2 to the power of 53, where a double no longer holds each whole number, so the final
    // 1 shows that it was read as an integer. The purse is not in the file and keeps its authored
    // 7.
    EXPECT_EQ(data->level, 12);
    EXPECT_EQ(data->firstLaunchTime, 638000000000000001);
    EXPECT_EQ(purse->coins, 7);
}

TEST_F(SaveTest, RequestsOfOneFrameGiveOneWriteAndQuittingLosesNone) {
    open();
    stepUntilWritten();
    int writes = 0;
    // The comma operator counts a rename and then gives false, so the hook watches the writes
    // without making one fail. The rename stands for a whole write, as it puts the new file in
    // place.
    Files::setFault([&](WriteStep at) { return writes += at == WriteStep::Rename, false; });
    for (int coins : {1, 2, 3}) pay(coins);
    EXPECT_EQ(writes, 0);
    stepUntilWritten();
    // Two more frames would show a second write, had the three requests been queued one by one.
    step(2);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(storedCoins(), 3);

    pay(4);
    // Losing the focus writes at once, without a frame being stepped.
    engine.setFocus(false);
    EXPECT_EQ(storedCoins(), 4);
    pay(5);
    engine.quit();
    EXPECT_EQ(storedCoins(), 5);
    // After quitting no frame will come to do the write, so a request must write at once.
    pay(6);
    EXPECT_EQ(storedCoins(), 6);
    Files::setFault({});
}

TEST_F(SaveTest, AWriteThatTakesLongHoldsUpNoFrameAndWhatChangesMeanwhileIsWrittenNext) {
    open();
    stepUntilWritten();
    std::promise<void> diskDone;
    const std::shared_future<void> disk = diskDone.get_future().share();
    // Held until the frames below are done; a save written in the frame would wait the five seconds out.
    Files::setFault(
        [disk](WriteStep at) { return at == WriteStep::Sync && (disk.wait_for(std::chrono::seconds(5)), false); });
    // The first write carries 1 coin and is held at its sync. The request for 2 coins comes while
    // it runs and must be remembered. The file still shows the 100 of the new player, as the
    // rename has not happened yet.
    pay(1);
    step();
    pay(2);
    step(3);
    EXPECT_TRUE(database().isWriting());
    EXPECT_EQ(storedCoins(), 100);
    diskDone.set_value();
    stepUntilWritten(); // the first write
    stepUntilWritten(); // the second, begun at the end of the next frame
    EXPECT_EQ(storedCoins(), 2);
    Files::setFault({});
}

TEST_F(SaveTest, AWriteThatFailsAtAnyStepKeepsTheOldSaveAndIsTriedAgain) {
    open();
    stepUntilWritten();
    // Each round starts from the coins on disk, 100, 101, 102 and 103, so a failed write is told
    // from a good one by a difference of one coin.
    for (const auto failing : {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
        const int before = storedCoins();
        Files::setFault([=](WriteStep at) { return at == failing; });
        pay(before + 1);
        stepSeconds(3);
        stepUntilWritten();
        EXPECT_EQ(storedCoins(), before);
        EXPECT_NE(log.takeProblems(), "");
        Files::setFault({});
        // There is no new request here: the write that failed must be taken up again by itself
        // within this time.
        stepSeconds(1.2f);
        stepUntilWritten();
        EXPECT_EQ(storedCoins(), before + 1);
    }
    // One message for each failing step, however many tries fell within the three seconds.
    EXPECT_EQ(log.count("could not be saved"), 4);
}

// Said on stderr as well, since the disk that refused the save may refuse the log too.
TEST_F(SaveTest, QuittingWithProgressThatCouldNotBeSavedSaysSoAgain) {
    open();
    stepUntilWritten();
    Files::setFault([](WriteStep at) { return at == WriteStep::Write; });
    testing::internal::CaptureStderr();
    // Two requests fail, yet the text expected below names the failure once before quitting. The
    // second line comes from quitting alone.
    for (const int coins : {1, 2}) {
        pay(coins);
        stepSeconds(2);
        stepUntilWritten();
    }
    engine.quit();
    Files::setFault({});
    const std::string said = "[Database::Save] The game could not be saved: cannot write " + file.string() +
                             ".tmp: Input/output error\n[Database::Save] The game quits without its latest "
                             "progress saved: cannot write " +
                             file.string() + ".tmp: Input/output error\n";
    EXPECT_EQ(log.takeProblems(), said);
    // The error stream puts a mark before each line. The first is added by hand, the second by the
    // replacement, which needs a bracket after the line break and so leaves the end of the text
    // alone.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Error] " + replaceAll(said, "\n[", "\n[Error] ["));
}

TEST_F(SaveTest, ADamagedSaveIsKeptAsideAndTheGameGoesOn) {
    open();
    stepUntilWritten();
    // The new player's reset made it 100. With 7 in memory, a reset during one of the loads below
    // would show.
    purse->coins = 7;
    std::string suffix;
    // Each text fails at a different stage: the encoding, the key, the kind of the root, JSON that
    // is cut short, and a record that is no object.
    for (const std::string& text : {std::string("not Base64!"), Database::EncryptString("fedcba9876543210", "{}"),
                                    Database::EncryptString(key, "[1]"), Database::EncryptString(key, "{\"Da"),
                                    Database::EncryptString(key, R"({"DataSO":[]})")}) {
        Files::replace(file, text);
        Database::instance()->Load();
        EXPECT_NE(log.takeProblems().find("Error deserializing save data, couldn't load!"), std::string::npos);
        EXPECT_EQ(Files::read(file.string() + ".damaged" + suffix), text);
        EXPECT_EQ(purse->coins, 7);
        // The names run .damaged, .damaged2, .damaged3 and so on, so a later damaged save does not
        // overwrite an earlier one.
        suffix = suffix.empty() ? "2" : std::to_string(std::stoi(suffix) + 1);
    }
}

TEST_F(SaveTest, ASaveThatCannotBeReadBackGivesWayToTheLastGoodOne) {
    const auto lastGood = folder.path() / "savegame.sdata.good";
    // Waits for each write to end. Otherwise two requests could fall into one write, and the last
    // good save would not be the one before.
    const auto writeCoins = [&](int coins) {
        pay(coins);
        stepUntilWritten();
    };
    open();
    stepUntilWritten();
    EXPECT_FALSE(exists(lastGood)); // a new player's first save replaces nothing
    // Changes one bit of a character in the middle and gives back the changed copy, so the length
    // stays right and only the content is wrong.
    const auto flipped = [](std::string text) { return text[text.size() / 2] ^= 1, text; };
    const auto cut = [](std::string text) { return text.substr(0, text.size() - 1); };
    // Encrypted with the right key, so only the parser can refuse it. A parser that calls itself
    // for each bracket would need 100,000 levels of stack.
    const auto deep = [](const std::string&) {
        return Database::EncryptString(key, R"({"Test.Purse":)" + std::string(100000, '[') + "}");
    };
    int coins = 10;
    for (const auto& damage :
         std::initializer_list<std::function<std::string(const std::string&)>>{flipped, cut, deep}) {
        // In the first round 10 and then 11 are written, so the save holds 11 and the last good
        // one 10. Damaging the save must bring back 10.
        writeCoins(coins);
        writeCoins(coins + 1);
        const std::string damaged = damage(*Files::read(file));
        Files::replace(file, damaged);
        Database::instance()->Load();
        EXPECT_EQ(purse->coins, coins); // only the last write is lost
        EXPECT_EQ(log.takeProblems(), "[EncryptedDatabase::Load] Error deserializing save data, couldn't load!\n");
        // The count covers the whole test, and taking the problems does not clear it: with coins
        // at 10, 20 and 30 it must be 1, 2 and 3.
        EXPECT_EQ(log.count("savegame.sdata.good, is loaded in its place"), coins / 10);
        // The damaged file is kept aside, and never becomes the last good save.
        writeCoins(coins + 2);
        EXPECT_EQ(Files::read(file.string() + ".damaged"), damaged);
        // Frees the plain name, so that the next round finds its damaged file without a number.
        std::filesystem::remove(file.string() + ".damaged");
        EXPECT_EQ(storedCoins(), coins + 2);
        // Still the 10 of the first round: the write of 12 replaced the damaged file, and that one
        // was not moved into the place of the last good save.
        EXPECT_EQ(Json::parse(Database::DecryptString(key, *Files::read(lastGood)))["Test.Purse"]["coins"], coins);
        coins += 10;
    }

    // A save that has gone loads the last good one too.
    writeCoins(5);
    writeCoins(6);
    // The last good save holds 5 at this point, the write before the 6 that is removed here.
    std::filesystem::remove(file);
    Database::instance()->Load();
    EXPECT_EQ(purse->coins, 5);
    EXPECT_EQ(log.count("There is no save: the last good save, savegame.sdata.good, is loaded in its place"), 1);

    // With neither readable, a damaged save leaves every record as it is, as it always did.
    Files::replace(file, "junk");
    Files::replace(lastGood, "junk");
    purse->coins = 7;
    Database::instance()->Load();
    EXPECT_EQ(purse->coins, 7);
    EXPECT_EQ(log.count("The last good save cannot be read back either"), 1);
    log.takeProblems();
}

// The outbox writes no new line where the disk would be left without the save's room; the lines that it wrote
// earlier give up their room too, and so does the last good save, which is kept again once there is room.
TEST_F(SaveTest, TheOutboxAndTheLastGoodSaveGiveUpTheirRoomToTheSave) {
    open();
    stepUntilWritten();
    const auto outbox = folder.path() / "outbox";
    const auto lastGood = folder.path() / "savegame.sdata.good";
    for (const char* name : {"crash.jsonl", "publisher.jsonl"}) Files::replace(outbox / name, "{}\n");
    // With a gibibyte free nothing has to give way, so both the outbox and the last good save must
    // survive the write.
    Files::setFreeSpace(std::uintmax_t(1) << 30);
    pay(1);
    stepUntilWritten();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outbox), {}), 2);
    EXPECT_TRUE(exists(lastGood));
    // With 64 KiB free the room for the save comes first, though the save itself is small. The
    // write must still succeed, with 2 coins.
    Files::setFreeSpace(64 << 10);
    pay(2);
    stepUntilWritten();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outbox), {}), 0);
    EXPECT_FALSE(exists(lastGood));
    EXPECT_EQ(storedCoins(), 2);
    Files::setFreeSpace(std::uintmax_t(1) << 30);
    pay(3);
    stepUntilWritten();
    // The write of 3 had room again and kept the save before it, which held 2.
    EXPECT_EQ(Json::parse(Database::DecryptString(key, *Files::read(lastGood)))["Test.Purse"]["coins"], 2);
    Files::setFreeSpace({});
}

TEST_F(SaveTest, WhatADamagedSaveLeavesIsANewPlayersProgress) {
    store("null"); // read as a file that says nothing, which leaves every record as it is authored
    const auto database = spawn(R"({"extends": "boot/database"})")->getComponent<Database>();
    // The text is taken before the reset, while the records still have their authored values. If
    // both texts agree, a record that a damaged save leaves alone is the same as that of a new
    // player.
    const std::string authored = database->GetSaveDataJson(true);
    database->ResetDatabase();
    EXPECT_EQ(database->GetSaveDataJson(true), authored);
}

TEST_F(SaveTest, AFailingMigrationIsUndoneAndTheNextOneRuns) {
    store(R"({"Test.Purse":{"coins":10}})");
    open(R"({"type": "Bonus", "fails": true}, {"type": "Bonus"})");
    // The first migration makes 11 of 10 and throws, which is rolled back to 10. The second then
    // gives 11; without the rollback it would be 12.
    EXPECT_EQ(purse->coins, 11);
    EXPECT_NE(log.takeProblems().find("Migration failed! (no luck)"), std::string::npos);
}

TEST_F(SaveTest, RetiredInventoryMembersBecomeItems) {
    // Runs the migration directly on a JSON tree, without a Database, and turns the items into
    // short text. A finish time at the largest date is shown as -1, so an unlimited item reads
    // "skipit:-1" and a counted one "skipit:3".
    const auto migrated = [](const std::string& members) {
        Json root = Json::parse(
            R"({"VelnoCore.InventorySO": {"items": [{"id": "kept", "value": 1, "finishTime": 0}], )" + members + "}}");
        loadAsset<BaseDatabaseMigration>("migrations/inventory_v1")->Migrate(root);
        std::string rows;
        for (const Json& row : root["VelnoCore.InventorySO"]["items"])
            rows += fmt::format("{}:{} ", row["id"].get<std::string>(),
                                row["finishTime"] == DateTime::max().ticks ? -1 : row["value"].get<int>());
        return rows;
    };
    // With nothing to convert the existing list stays. Once a member yields an item, the new rows
    // take the place of the list, so "kept" is missing from the results below.
    EXPECT_EQ(migrated(R"("skipIt": 0, "boughtNoAds": false)"), "kept:1 ");
    EXPECT_EQ(migrated(R"("skipIt": 3, "boughtNoAds": true)"), "no_ads:-1 skipit:3 ");
    // Unlimited wins over the count, so the 5 is not carried over.
    EXPECT_EQ(migrated(R"("skipIt": 5, "unlimitedSkipIt": true, "unlimitedDoubleGun": true)"),
              "double_gun:-1 skipit:-1 ");
    // A member that does not fit counts as absent and costs the others nothing.
    EXPECT_EQ(migrated(R"("skipIt": "many", "boughtNoAds": true)"), "no_ads:-1 ");
    EXPECT_EQ(migrated(R"("boughtNoAds": {"a": 1}, "skipIt": 2)"), "skipit:2 ");
    EXPECT_EQ(log.count("[InventoryMigrationV1::Migrate] savegame.sdata: VelnoCore.InventorySO.skipIt: expected a "
                        "number; the field keeps its value"),
              1);
}

TEST_F(SaveTest, ASaveThatMayNotBeReadIsSaidSoAndNeitherSetAsideNorWrittenOver) {
    store(R"({"Test.Purse":{"coins":10}})");
    // The encrypted bytes themselves are kept, to show later that the file was not even rewritten
    // with equal content.
    const std::string kept = *Files::read(file);
    // The fault is for this one path, so other files can still be read.
    Files::setReadFault([this](const std::filesystem::path& path) { return path == file; });
    open();
    EXPECT_EQ(log.takeProblems(), "[EncryptedDatabase::Load] The save cannot be read, and is left as it is: cannot "
                                  "open " +
                                      file.string() + ": Permission denied\n");
    EXPECT_EQ(purse->coins, 7); // neither read nor reset
    // The record in memory never saw the 10 coins on disk. Writing it would destroy them, so the
    // request must fail.
    pay(20);
    stepSeconds(2);
    stepUntilWritten();
    EXPECT_EQ(log.count("could not be saved"), 1);
    log.takeProblems();

    // Lifted before the comparison, which reads the same path through Files.
    Files::setReadFault({});
    EXPECT_EQ(Files::read(file), kept);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
    // A load that succeeds also permits writing again, as the 30 coins below show.
    Database::instance()->Load();
    EXPECT_EQ(purse->coins, 10);
    pay(30);
    stepSeconds(2);
    stepUntilWritten();
    EXPECT_EQ(storedCoins(), 30);
}

TEST_F(SaveTest, ASaveWithoutAnInventoryFailsItsMigrationAndLoadsAsItIs) {
    store(R"({"DataSO":{"level":4},"Test.Purse":{"coins":10}})");
    open(R"("migrations/inventory_v1", {"type": "Bonus"})");
    EXPECT_EQ(data->level, 4);
    // The failure of the first migration does not stop the second, which makes 11 of 10.
    EXPECT_EQ(purse->coins, 11);
    EXPECT_EQ(log.takeProblems(),
              "[EncryptedDatabase::Load] Migration failed! (the save has no VelnoCore.InventorySO)\n");
}

TEST_F(SaveTest, ALevelCounterBelowZeroIsReadAsTheTutorials) {
    store(R"({"DataSO":{"level":-2147483648,"stageLevel":4}})");
    open();
    // The smallest int is raised to 0, and the next member is read as usual.
    EXPECT_EQ(data->level, 0);
    EXPECT_EQ(data->stageLevel, 4);

    store(R"({"DataSO":{"level":-5,"version":[]}})"); // the record ends with a value that does not fit
    Database::instance()->Load();
    EXPECT_EQ(log.count("DataSO.version: expected a number"), 1);
    // The lower bound must hold although the last member of the record was refused.
    EXPECT_EQ(data->level, 0);
}

// Spawns a store for the game's data and the inventory in place of the purse. No save exists at
// that moment; each test then writes one and loads it as often as it needs.
class DamagedValues : public SaveTest {
protected:
    DamagedValues() { spawn(R"({"Database": {"_saveData": ["records/data", "records/inventory"]}})"); }
    /// Loads the save, and gives how many of the log records that the load wrote contain `text`.
    void load(const std::string& json) {
        store(json);
        // Must be taken before the load, so that logged() leaves out the records of earlier
        // rounds.
        loggedFrom = log.records().size();
        Database::instance()->Load();
    }
    int logged(std::string_view text) const {
        return int(std::count_if(log.records().begin() + loggedFrom, log.records().end(),
                                 [&](const auto& record) { return record.message.find(text) != std::string::npos; }));
    }

    // An index and not an iterator, as it stays right while the log grows.
    std::size_t loggedFrom = 0;

    Handle<InventorySO> inventory = loadAsset<InventorySO>("records/inventory");
};

TEST_F(DamagedValues, AValueThatDoesNotFitCostsOnlyItself) {
    for (const std::string money : {R"("lots")", R"({"x": 1})", "[1, 2]"}) {
        // The record outlives a round, so it is reset, and then given money that is in none of the
        // damaged texts. A 5 afterwards means that the field kept its value.
        inventory->reset();
        inventory->money = 5;
        load(R"({"VelnoCore.InventorySO": {"money": )" + money + R"(, "upgradeFireRateLevel": 9, "gloveProgress": 100,
            "leagueID": 2, "magazineLevel": 9223372036854775807, "openedPopupDatas": [{"popupType": 1,
            "openedLevel": 12}, "junk", {"popupType": 7, "openedLevel": 3}], "battlePassSaveDataList": [{"passId": 3,
            "passScore": [], "passLevel": 5, "claimedFreeRewardList": [1, "two", 3]}], "bossGateLevel": 4},
            "DataSO": {"level": 6}})");
        SCOPED_TRACE(money);
        EXPECT_EQ(inventory->money, 5);
        EXPECT_EQ(inventory->upgradeFireRateLevel, 9);
        EXPECT_EQ(inventory->gloveProgress, 100);
        EXPECT_EQ(inventory->leagueID, 2);
        EXPECT_EQ(inventory->magazineLevel, std::numeric_limits<int>::max());
        // Only "junk" is dropped from the three rows, so the third moves up to index 1.
        ASSERT_EQ(inventory->openedPopupDatas.size(), 2u);
        EXPECT_EQ(inventory->openedPopupDatas[1].openedLevel, 3);
        ASSERT_EQ(inventory->battlePassSaveDataList.size(), 1u);
        const BattlePassSaveData& pass = *inventory->battlePassSaveDataList[0];
        // The score cannot be read from an array and stays 0, while the members on both sides of
        // it are read.
        EXPECT_EQ(std::tie(pass.passId, pass.passScore, pass.passLevel), std::tuple(3, 0, 5));
        EXPECT_EQ(pass.claimedFreeRewardList, std::vector({1, 3}));
        EXPECT_EQ(inventory->bossGateLevel, 4);
        EXPECT_EQ(data->level, 6);

        // One warning for each damaged field, and nothing set aside: the file held nothing more than what loaded.
        for (const char* field : {"InventorySO.money: expected",
                                  "InventorySO.magazineLevel: 9223372036854775807 is "
                                  "beyond its type and reads as 2147483647",
                                  "openedPopupDatas[1]: expected an object; "
                                  "the row is left out",
                                  "[0].passScore: expected a number; the field keeps its value",
                                  "[0].claimedFreeRewardList[1]: expected a number; the row is left out"})
            EXPECT_EQ(logged(field), 1) << field;
        // Equals the number of messages in the list above, so no further warning was written. They
        // are warnings and not problems, hence the empty text in the next check.
        EXPECT_EQ(logged("[EncryptedDatabase::Load]"), 5);
        EXPECT_EQ(log.takeProblems(), "");
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
    }
}

TEST_F(DamagedValues, EachKindOfFieldKeepsItsValueAtEveryTypeThatDoesNotFit) {
    // Gives the whole record as JSON, so that one comparison also catches a change to a field that
    // the case did not touch.
    const auto saved = [&] {
        Document record;
        inventory->writeSave(record.writer());
        return record.json();
    };
    // Each field is paired with values of the wrong kind. Text such as "9x" counts as wrong
    // because it is no number as a whole; a quoted number can be read, as the next test shows.
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"money", {R"("lots")", R"({"a": 1})", "[1]"}},
        {"upgradeFireRateLevel", {R"("9x")", R"({"a": 1})", "[9]"}},
        {"isGloveProgressCompleted", {R"("maybe")", R"({"a": 1})", "[true]"}},
        {"purchasedOfferIds", {"7", R"("a")", R"({"a": 1})", "true"}},
        {"battlePassSaveDataList", {"7", R"("a")", R"({"passId": 9})"}},
        {"openedPopupDatas", {"7", R"("a")", R"({"popupType": 3})"}},
    };
    for (const auto& [field, values] : cases)
        for (const char* value : values) {
            SCOPED_TRACE(fmt::format("{}: {}", field, value));
            // The tested fields get values other than those of a reset, so a field that was
            // cleared or reset is told from one that was kept.
            inventory->reset();
            inventory->money = 5;
            inventory->upgradeFireRateLevel = 3;
            inventory->isGloveProgressCompleted = true;
            inventory->purchasedOfferIds = {"first"};
            inventory->battlePassSaveDataList.add({.passId = 2, .passScore = 8});
            inventory->openedPopupDatas = {{.popupType = PopupType(4), .openedLevel = 6}};
            // Expected is the state before the load plus one change. The member bossGateLevel
            // comes after the damaged one, so its 7 shows that reading went on.
            Json expected = saved();
            expected["bossGateLevel"] = 7;
            // The doubled braces are how the format string writes plain ones; the two single pairs
            // take the field and the value.
            load(fmt::format(R"({{"VelnoCore.InventorySO": {{"{}": {}, "bossGateLevel": 7}}}})", field, value));
            EXPECT_EQ(saved(), expected);
            EXPECT_EQ(logged(fmt::format("InventorySO.{}", field)), 1);
        }
}

TEST_F(DamagedValues, AWholeNumberBeyondItsTypeReadsAsTheNearestLimit) {
    constexpr auto intMax = std::numeric_limits<int>::max(), intMin = std::numeric_limits<int>::min();
    constexpr auto longMax = std::numeric_limits<std::int64_t>::max(),
                   longMin = std::numeric_limits<std::int64_t>::min();
    // Covers integers just beyond and far beyond the type, a number with an exponent and a quoted
    // one. The nearest limit depends on the sign and on the width of the field, 32 or 64 bits.
    const std::tuple<const char*, const char*, std::int64_t> cases[] = {
        {"version", "9223372036854775807", intMax},
        {"version", "-9223372036854775808", intMin},
        {"version", "18446744073709551615", intMax},
        {"version", "1e30", intMax},
        {"version", R"("-99999999999999999999")", intMin},
        {"firstLaunchTime", "18446744073709551615", longMax},
        {"firstLaunchTime", "-1e30", longMin},
        {"firstLaunchTime", "9223372036854775807", longMax}, // at its limit, not beyond: nothing to say
    };
    for (const auto& [field, number, expected] : cases) {
        load(fmt::format(R"({{"DataSO": {{"{}": {}, "stageLevel": 4}}}})", field, number));
        SCOPED_TRACE(number);
        EXPECT_EQ(field == std::string("version") ? data->version : data->firstLaunchTime, expected);
        EXPECT_EQ(data->stageLevel, 4);
        // The number is compared as well as the limit, since 18446744073709551615 ends at the same
        // limit but must be reported.
        const int beyond = expected == longMax && number == std::string("9223372036854775807") ? 0 : 1;
        EXPECT_EQ(logged(fmt::format("DataSO.{}: ", field)), beyond);
        EXPECT_EQ(logged(fmt::format("is beyond its type and reads as {}", expected)), beyond);
        // Otherwise the 4 of this round would satisfy the check of the next one, even if nothing
        // was read.
        data->stageLevel = -1;
    }
    // A real number beyond a float reads as the largest float, and is named too.
    load(R"({"VelnoCore.InventorySO": {"money": -1e39, "gloveLevel": 3}})");
    // The largest float is about 3.4e38, so -1e39 ends at its negative.
    EXPECT_EQ(inventory->money, -std::numeric_limits<float>::max());
    EXPECT_EQ(inventory->gloveLevel, 3);
    EXPECT_EQ(logged("InventorySO.money: -1e+39 is beyond its type and reads as -3.4028235e+38"), 1);
}

TEST_F(DamagedValues, ManyRowsThatDoNotFitAreNamedOnce) {
    std::string rows;
    // Of the 1000 rows the 500 odd ones are junk, 250 have a bad openedLevel and 250 are good. A
    // bad member does not cost the row, so 500 remain, and the good one added at the end makes
    // 501.
    for (int row = 0; row < 1000; ++row)
        rows += row % 2 ? R"("junk",)" : row % 4 ? R"({"popupType": 2, "openedLevel": "x"},)" : R"({"popupType": 3},)";
    load(R"({"VelnoCore.InventorySO": {"openedPopupDatas": [)" + rows + R"({"popupType": 4}], "gloveProgress": 9}})");
    EXPECT_EQ(inventory->openedPopupDatas.size(), 501u);
    EXPECT_EQ(inventory->gloveProgress, 9);
    // One record for each kind of damage, naming the first row where it occurred: row 1 for the
    // junk, row 2 for the member.
    EXPECT_EQ(logged("[EncryptedDatabase::Load]"), 2);
    EXPECT_EQ(logged("openedPopupDatas[1]: expected an object; the row is left out (500 times in "
                     "savegame.sdata: VelnoCore.InventorySO.openedPopupDatas)"),
              1);
    EXPECT_EQ(logged("openedPopupDatas[2].openedLevel: expected a number; the field keeps its value (250 times"), 1);
}

TEST_F(SaveTest, ALegacyFileLosesOnlyTheValueThatDoesNotFit) {
    // There is no encrypted save here, so the progress can only come from the older file of this
    // record.
    Files::replace(LegacyFile::pathOf(*data, 0),
                   LegacyFile::encode(R"({"level": "x", "version": 1e30, "stageLevel": 4})"));
    open();
    EXPECT_EQ(data->stageLevel, 4);
    EXPECT_EQ(data->version, std::numeric_limits<int>::max());
    EXPECT_EQ(log.count("[Database::LoadReturningUser] DataSO_0.sdata: level: expected a number"), 1);
    EXPECT_EQ(log.count("[Database::LoadReturningUser] DataSO_0.sdata: version: 1e+30 is beyond its type"), 1);
}

TEST_F(SaveTest, LegacyFilesAreDeletedOnlyOnceTheSaveHoldsThem) {
    store(R"({"DataSO":{"level":5},"Test.Purse":{"coins":10}})");
    // The number in each name matches the place of the record in the list that open() gives: data
    // is 0, the purse is 1.
    const auto good = folder.path() / "savedata/Test.Purse_1.sdata", bad = folder.path() / "savedata/DataSO_0.sdata";
    Files::replace(good, LegacyFile::encode(R"({"coins":55})"));
    Files::replace(bad, "junk");
    // Each step of a write fails, so nothing that was taken from the older files can reach the new
    // save yet.
    Files::setFault([](WriteStep) { return true; });
    open();
    EXPECT_NE(log.takeProblems(), "");
    // The older file wins over the 10 coins in the save. The level of 5 in the save is not taken
    // either, although the older file of that record is junk.
    EXPECT_EQ(purse->coins, 55);
    EXPECT_EQ(data->level, 0);
    // The readable file is still the only place on disk with the 55 coins, so it must stay. The
    // junk holds nothing to lose and is gone already.
    EXPECT_TRUE(exists(good));
    EXPECT_FALSE(exists(bad));

    Files::setFault({});
    // No new request is needed. Once the pending write succeeds, the save holds the 55 coins and
    // the older file can go.
    stepUntilWritten();
    EXPECT_EQ(storedCoins(), 55);
    EXPECT_FALSE(exists(good));
}

using SavedGame = GameTest;

TEST_F(SavedGame, DoesNotStartFromASaveThatMayNotBeReadAndSaysWhyInOneLine) {
    const auto file = dataFolder() / "savegame.sdata";
    Files::replace(file, "kept");
    Files::setReadFault([file](const std::filesystem::path& path) { return path == file; });
    try {
        boot();
        // Adds a failure without leaving the test, so the fault below is lifted in any case.
        ADD_FAILURE() << "the game started";
    } catch (const LaunchError& error) {
        EXPECT_EQ(error.what(), "the saved game cannot be read, and is left as it is: cannot open " + file.string() +
                                    ": Permission denied");
    }
    Files::setReadFault({});
    EXPECT_EQ(Files::read(file), "kept");
    // The save is the only entry in the folder: no copy was set aside and no other file was begun.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder()), {}), 1);
}

// Opening a FIFO would wait for a writer, and reading a device might never end: both are refused without a wait.
TEST_F(SavedGame, DoesNotStartFromASaveThatIsNoRegularFile) {
    const auto file = dataFolder() / "savegame.sdata";
    // A pipe, a link that leads to a device, and a folder. Each is made under the name of the
    // save.
    const std::function<void()> makers[] = {
        [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
        [&] { std::filesystem::create_symlink("/dev/null", file); },
        [&] { std::filesystem::create_directory(file); },
    };
    for (const auto& make : makers) {
        make();
        // The launch runs on a second thread, so that this one can notice when it hangs. The error
        // is turned into text there and compared here.
        auto launch = std::async(std::launch::async, [this]() -> std::string {
            try {
                boot();
            } catch (const LaunchError& error) {
                return error.what();
            }
            return "the game started";
        });
        if (launch.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
            ADD_FAILURE() << "the launch waits on the save";
            // Ends each wait of a launch held by a FIFO, which may open it more than once.
            for (int tries = 0; launch.wait_for(std::chrono::milliseconds(10)) == std::future_status::timeout;
                 ++tries) {
                // The destructor of a future from std::async waits for its thread, so leaving the
                // test would hang as well. After 500 waits of 10 milliseconds, ending the process
                // is the only way out.
                if (tries == 500) std::abort();
                // Opening a pipe for writing without waiting succeeds only while a reader has it
                // open or is waiting to open it. That releases the reader, and closing at once
                // gives it the end of the file.
                if (const int writer = ::open(file.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) ::close(writer);
            }
        }
        EXPECT_EQ(launch.get(),
                  "the saved game cannot be read, and is left as it is: " + file.string() + " is not a regular file");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder()), {}), 1);
        // Frees the name for the next maker. For the link this removes the link itself and not the
        // device.
        std::filesystem::remove(file);
    }
}

TEST(LegacyFileTest, ReadsOnlyWholeStreams) {
    using namespace std::string_literals;
    // The suffix makes a std::string of the full length. As a plain literal the text would end at
    // its first zero byte, which is right at the start.
    const auto head = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0\6\1\0\0\0"s;
    const std::string text(200, 'x'), stream = head + "\xc8\1" + text + "\x0b";
    EXPECT_EQ(LegacyFile::decode(stream), text);
    EXPECT_EQ(LegacyFile::encode(text), stream);
    // Tries each shorter length, from nothing to one byte less than the whole, so a file that was
    // cut off anywhere is refused.
    for (std::size_t size = 0; size < stream.size(); ++size) EXPECT_FALSE(LegacyFile::decode(stream.substr(0, size)));
    // The head is right in both, so the refusal must come from the bytes after it.
    EXPECT_FALSE(LegacyFile::decode(head + "\xff\xff\xff\xff\x7f" + text));
    EXPECT_FALSE(LegacyFile::decode(head + std::string(20, '\xff')));
}

// Claims to be at version 130000 with a save from 120000, so that one registered step lies before
// the saved version and one after it. The version that is set afterwards can be read from the
// field.
struct OlderStore : BaseDatabase {
    int getDBVersion() const override { return 130000; }
    void setDBVersion(int version) override { written = version; }
    int getPreviousVersionNumber() const override { return written; }
    int written = 120000;
};
REGISTER(OlderStore);

TEST_F(SaveTest, TheOlderLayerRunsOnlyTheStepsAfterItsVersion) {
    Files::replace(LegacyFile::pathOf(*data, 0), LegacyFile::encode(R"({"level":3})"));
    // The steps are listed with the later one first, so a step is chosen by its version and not by
    // its place.
    const auto older = spawn(R"({"DBMigrationManager": {"_migrationTemplate": {"V130": {}, "V110": {}}},
                                 "OlderStore": {"_saveData": ["records/data"], "_migrationManager": "."}})");
    // Level 3 shows that V110 did not run, since it would have left 110. The rating can only come
    // from V130, and the new version is stored afterwards.
    EXPECT_EQ(data->level, 3);
    EXPECT_TRUE(data->isRated);
    EXPECT_EQ(older->getComponent<OlderStore>()->written, 130000);
}

} // namespace
} // namespace ys
