/*
 * Keeps a list of records in step with a folder that holds one file for each. On awake the version
 * numbers decide whether the files are first rewritten as text by the migration manager, and then
 * the records are filled from them. A record's place in _saveData goes into its file path, so
 * loading, saving and migrating must all see the list in the same order. A failed file is logged
 * and does not stop the work on the others.
 */
#include "framework/save/base_database.h"

#include "engine/content/fields.h"
#include "framework/data/base_data_asset.h"
#include "framework/save/db_migration_manager.h"
#include "framework/save/legacy_file.h"
#include "platform/files.h"
#include "platform/log.h"

namespace ys {

void BaseDatabase::saveGame() {
    Log::info("XXXX Save request!");
    if (const auto store = instance()) store->Save();
}

void BaseDatabase::fields(Fields& f) {
    f("_saveData", _saveData)("_migrationManager", _migrationManager);
}

void BaseDatabase::onAwake() {
    SingletonDontDestroy::onAwake();
    // The base call may leave this object no longer alive, and then it must not migrate or load.
    if (!alive()) return;
    if (versionCheck()) migrateDB();
    Log::info("[Database::Awake] Working in device mode.");
    loadGame();
}

void BaseDatabase::Save() {
    Log::info("XXXX Game saved!");
    saveLocalGame();
}

void BaseDatabase::saveLocalGame() {
    for (std::size_t index = 0; index < _saveData.size(); ++index) {
        Document json;
        _saveData[index]->writeSave(json.writer());
        // The try stands inside the loop, so a file that cannot be replaced costs only its own
        // record.
        try {
            Files::replace(LegacyFile::pathOf(*_saveData[index], index), LegacyFile::encode(json.text()));
        } catch (const FileError& error) {
            Log::warning("[Database::saveLocalGame] {}", error.what());
        }
    }
}

void BaseDatabase::loadGame() {
    bool found = false;
    for (std::size_t index = 0; index < _saveData.size(); ++index) {
        const auto path = LegacyFile::pathOf(*_saveData[index], index);
        if (!std::filesystem::exists(path)) continue;
        // Set before the read, so a file that exists but fails to load still counts. Defaults are
        // written only when no record has a file at all.
        found = true;
        safely([&] { LegacyFile::readRecord(path, *_saveData[index]); });
    }
    if (!found) reset();
}

void BaseDatabase::reset() {
    for (const auto& record : _saveData) record->reset();
    Save();
}

bool BaseDatabase::isSaveDataOrderCorrect() const {
    for (std::size_t index = 0; index < _saveData.size(); ++index)
        if (_saveData[index]->getSaveDataOrderId() != int(index)) return false;
    return true;
}

void BaseDatabase::checkDatabaseOrder() const {
    if (!isSaveDataOrderCorrect()) throw std::logic_error("Database order problem. Go and test it.");
}

// True only for an older save: 100 against 120 migrates, while 120 against 120, or a previous
// version of 0, does not.
bool BaseDatabase::versionCheck() const {
    const int previous = getPreviousVersionNumber(), current = getDBVersion();
    const bool outdated = previous > 0 && previous < current;
    if (previous <= 0)
        Log::info("[Database::versionCheck] First Installation.");
    else if (outdated)
        Log::info("[Database::versionCheck] UPDATE NEEDED! From Version 'v{0}' To Version: 'v{1}' ", previous, current);
    else
        Log::info("[Database::versionCheck] Version: '{0}' Version(Major 3 Digits): '{1}'", current, current / 1000);
    return outdated;
}

void BaseDatabase::migrateDB() {
    Log::info("[Database::migrateDB] Migration started.");
    // The steps are chosen by the version that wrote the files, and must be in place before the
    // first migrateFile.
    _migrationManager->initialize(getPreviousVersionNumber());
    for (std::size_t index = 0; index < _saveData.size(); ++index) {
        try {
            migrateFile(index);
        } catch (const std::exception& error) {
            Log::error("[Database::migrateDB] Error: {}", error.what());
        }
    }
    _migrationManager->release();
    // The records must take in the migrated files before Save, which writes the records back over
    // those same files. Otherwise the values held in memory would replace the migrated ones.
    loadGame();
    setDBVersion(getDBVersion());
    Save();
    Log::info("[Database::migrateDB] Total {0} files are updated!", _saveData.size());
}

void BaseDatabase::migrateFile(std::size_t index) const {
    if (!std::filesystem::exists(LegacyFile::folder()))
        return Log::info("[Database::migrateDB] There is no such a directory at {0}", LegacyFile::folder().string());
    const auto path = LegacyFile::pathOf(*_saveData[index], index);
    // The steps work on the decoded text, and the record's saveName tells them whose JSON it is.
    const std::string json = _migrationManager->migrate(LegacyFile::readText(path), _saveData[index]->saveName());
    Files::replace(path, LegacyFile::encode(json));
}

} // namespace ys
