#pragma once

#include "framework/save/encrypted_database.h"

namespace ys {

/// The game's save store. It turns any number of requests into one write at the end of the frame, tries a failed write
/// again, and imports the per-record files of the older layout once.
class Database : public EncryptedDatabase {
public:
    /// Writes at once; a pending request stays pending.
    static void SaveGameImmediately();
    void SaveImmediately();

    void Save() override;
    void Load() override;

private:
    void onStart() override;
    void onFocus(bool focused) override;
    void onQuit() override;

    Routine saveWhenAsked();
    void writePending();
    bool tryWrite();
    bool LoadReturningUser();

    bool _saveGame = false;
    bool _quitting = false;
    /// The last write failed; a run of failures is logged once.
    bool _failing = false;
    /// Legacy files whose values have yet to reach the save file.
    std::vector<std::string> _importedFiles;
};

} // namespace ys
