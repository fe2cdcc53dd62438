#include "framework/save/database.h"

#include "engine/content/registry.h"
#include "framework/data/base_data_asset.h"
#include "framework/save/legacy_file.h"
#include "platform/log.h"

namespace ys {

REGISTER(Database);

namespace {
constexpr float retryDelay = 1; // real seconds
} // namespace

void Database::SaveGameImmediately() {
    if (const auto store = instance().as<Database>()) store->SaveImmediately();
}

void Database::SaveImmediately() {
    if (!tryWrite()) _saveGame = true;
}

void Database::Save() {
    _saveGame = true;
    if (_quitting) writePending();
}

void Database::Load() {
    if (LoadReturningUser())
        SaveImmediately();
    else
        EncryptedDatabase::Load();
}

void Database::onStart() {
    start(saveWhenAsked());
}

void Database::onFocus(bool focused) {
    if (!focused && _saveGame) tryWrite();
}

void Database::onQuit() {
    _quitting = true;
    writePending();
}

Routine Database::saveWhenAsked() {
    for (;;) {
        writePending();
        if (_saveGame) co_await realSeconds(retryDelay);
        co_await endOfFrame();
    }
}

void Database::writePending() {
    if (_saveGame && tryWrite()) _saveGame = false;
}

bool Database::tryWrite() {
    try {
        EncryptedDatabase::Save();
    } catch (const std::exception& error) {
        if (!std::exchange(_failing, true))
            Log::error("[Database::Save] The game could not be saved: {}", error.what());
        return false;
    }
    _failing = false;
    std::error_code ignored;
    for (const auto& path : std::exchange(_importedFiles, {})) std::filesystem::remove(path, ignored);
    return true;
}

bool Database::LoadReturningUser() {
    std::error_code ignored;
    for (std::size_t index = 0; index < _saveData.size(); ++index) {
        const auto path = LegacyFile::pathOf(*_saveData[index], index);
        if (!std::filesystem::exists(path, ignored)) continue;
        try {
            LegacyFile::readRecord(path, *_saveData[index]);
            _importedFiles.push_back(path);
        } catch (const std::exception&) {
            std::filesystem::remove(path, ignored);
        }
    }
    return !_importedFiles.empty();
}

} // namespace ys
