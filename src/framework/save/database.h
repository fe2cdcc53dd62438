#pragma once

#include "framework/save/encrypted_database.h"

#include <future>

namespace ys {

/// The game's save store. It turns any number of requests into one write at the end of the frame, tries a failed write
/// again, and imports the per-record files of the older layout once. The save is encrypted in the frame and written
/// on a thread of its own, since making it last on the disk may take a tenth of a second while other programs write.
class Database : public EncryptedDatabase {
public:
    /// Writes at once; a pending request stays pending.
    static void SaveGameImmediately();
    void SaveImmediately();

    void Save() override;
    void Load() override;
    /// Whether a write is under way on its thread.
    bool isWriting() const { return _writing.valid(); }
    /// Whether a save that was asked for has yet to reach the disk: still to start, or being written.
    bool isSaving() const { return _saveGame || isWriting(); }

private:
    void onStart() override;
    void onFocus(bool focused) override;
    void onQuit() override;

    Routine saveWhenAsked();
    void writePending();
    bool tryWrite();
    void startWriting();
    /// Takes the outcome of the write under way once it has ended, or waits for it; false while it goes on.
    bool endWriting(bool wait);
    /// Logs a failure, the first of a run; once written, lets go of the legacy files. False when it failed.
    bool wrote(const std::string& error);
    bool LoadReturningUser();

    bool _saveGame = false;
    bool _quitting = false;
    /// The last write failed; a run of failures is logged once.
    bool _failing = false;
    /// Why the last write failed, or nothing.
    std::string _lastError;
    /// Legacy files whose values have yet to reach the save file.
    std::vector<std::string> _importedFiles;
    /// The write under way, which gives its error, or nothing.
    std::future<std::string> _writing;
};

} // namespace ys
