/*
 * Turns save requests into writes that do not hold up the frame. Save raises _saveGame, and the
 * routine saveWhenAsked lowers it as it starts a write; a failed write raises it again. Writes
 * made on the spot first call endWriting(true), so two never work on the save file at once. Both
 * kinds report to wrote, which keeps the failure state. The thread has its own copies of the text
 * and paths and returns its error as text, so it shares no members and needs no lock.
 */
#include "framework/save/database.h"

#include "engine/content/registry.h"
#include "framework/data/base_data_asset.h"
#include "framework/save/legacy_file.h"
#include "platform/files.h"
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
    endWriting(true);
    if (!tryWrite()) _saveGame = true;
}

void Database::Save() {
    _saveGame = true;
    // Once quitting has begun, the request is written here instead of being left to the routine.
    if (_quitting) writePending();
}

void Database::Load() {
    endWriting(true);
    // Imported values take the place of the encrypted save, which is then not read, and are
    // written at once so that the legacy files can go.
    if (LoadReturningUser())
        SaveImmediately();
    else
        EncryptedDatabase::Load();
}

void Database::onStart() {
    start(saveWhenAsked());
}

void Database::onFocus(bool focused) {
    if (focused) return;
    endWriting(true);
    if (_saveGame) tryWrite();
}

void Database::onQuit() {
    _quitting = true;
    writePending();
    // Said once more as the game ends, so that a run of failures that began long ago is not taken for one that ended.
    if (_saveGame) Log::alert("[Database::Save] The game quits without its latest progress saved: {}", _lastError);
}

Routine Database::saveWhenAsked() {
    for (;;) {
        // The flag is lowered before the text is made, so a Save that comes during the write
        // raises it anew and gets a write of its own.
        if (std::exchange(_saveGame, false)) startWriting();
        while (!endWriting(false)) co_await endOfFrame();
        // Only a failure brings the wait; a new request after a good write starts after the next
        // frame's end.
        if (_saveGame && _failing) co_await realSeconds(retryDelay);
        co_await endOfFrame();
    }
}

void Database::writePending() {
    // This comes before the flag is tested, since the write under way may fail and raise it.
    endWriting(true);
    if (_saveGame && tryWrite()) _saveGame = false;
}

bool Database::tryWrite() {
    try {
        EncryptedDatabase::Save();
    } catch (const std::exception& error) {
        return wrote(error.what());
    }
    return wrote("");
}

void Database::startWriting() {
    if (_saveData.empty()) return;
    try {
        // Made here and not on the thread, because it reads the records, which the game goes on
        // changing.
        std::string text = EncryptedSave();
        std::filesystem::path aside = MakeRoom(text.size());
        // The launch policy matters: a deferred task would never report ready, and
        // endWriting(false) would return false forever.
        _writing = std::async(std::launch::async,
                              [path = SavePath(), text = std::move(text), aside = std::move(aside)]() -> std::string {
                                  // An exception that left the lambda would be thrown again by
                                  // get() in endWriting, which does not catch it.
                                  try {
                                      Files::replace(path, text, aside);
                                  } catch (const std::exception& error) {
                                      return error.what();
                                  }
                                  return "";
                              });
    } catch (const std::exception& error) {
        if (!wrote(error.what())) _saveGame = true;
    }
}

// True means that no write is under way any more, not that it succeeded. get() empties the future,
// so each outcome is taken once.
bool Database::endWriting(bool wait) {
    if (!_writing.valid()) return true;
    if (!wait && _writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    if (!wrote(_writing.get())) _saveGame = true;
    return true;
}

bool Database::wrote(const std::string& error) {
    if (!error.empty()) {
        // On stderr too, since the disk that refused the save may refuse the log as well.
        if (!std::exchange(_failing, true)) Log::alert("[Database::Save] The game could not be saved: {}", error);
        _lastError = error;
        return false;
    }
    SaveWritten();
    _failing = false;
    _lastError.clear();
    std::error_code ignored;
    // The legacy files go only after a successful write, since until then their values may be
    // nowhere else on the disk.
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
