#pragma once

#include "framework/singletons/singleton.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace ys {

class BaseDataAsset;
class BaseDatabaseMigration;
class Document;

/// The save store: reads every progress record from one encrypted file when it wakes, and writes them all back on
/// request. The file is replaced in one step, so it always holds a whole save. The save that it replaces, when it was
/// written or loaded whole, is kept beside it as the last good save, which loads in its place when the save cannot be
/// decrypted or parsed. It lives in the boot scene.
class EncryptedDatabase : public SingletonDontDestroy<EncryptedDatabase> {
public:
    /// Call it after every change of saved progress.
    static void SaveGame();

    /// The setting "encryptKey". Never log it.
    static std::string ENCRYPT_KEY();
    /// Base64 over AES-128-CBC. Both throw CipherError.
    static std::string EncryptString(std::string_view key, std::string_view plainText);
    static std::string DecryptString(std::string_view key, std::string_view cipherText);

    void fields(Fields& f) override;

    /// Resets every record and saves.
    virtual void ResetDatabase();
    /// Throws when the file cannot be written, or when it could not be read and is kept as it is.
    virtual void Save();
    virtual void Load();
    /// Throws FileError when there is a save that cannot be read, or that is no regular file, so that a launch can stop
    /// before it starts over.
    static void CheckReadable();
    /// "savegame.sdata.good" beside the save.
    static std::filesystem::path LastGoodPath();
    std::string GetSaveDataJson(bool indented = false) const;

protected:
    static std::filesystem::path SavePath();
    /// What Save writes: every record, encrypted.
    std::string EncryptedSave() const;
    /// Before a save of `bytes` is written: where the disk would keep less than the room that is held for the save,
    /// the outbox's files go, and so does the last good save, which the write then does not keep. Answers where the
    /// write keeps the save that it replaces: the last good save's path while the file holds a save that was written or
    /// loaded whole, else nothing, so that no damaged file ever becomes the last good save.
    std::filesystem::path MakeRoom(std::uintmax_t bytes) const;
    /// A write of the save has ended well: the file holds a whole save.
    void SaveWritten() { _saveWhole = true; }

    int executionOrder() const override { return BootOrder::Save; }
    void onAwake() override;
    /// The store stays reachable, so that what others change as they quit is still saved.
    void onQuit() override {}

    std::vector<Handle<BaseDataAsset>> _saveData;

private:
    /// The decrypted and parsed text of a save: an object or null, else nothing.
    static std::optional<Document> parseSave(std::string_view text, const std::string& name);
    /// Loads the last good save in place of the save, and says so; `why` says what the save lacked. False when there
    /// is no last good save that can be read.
    bool loadLastGood(std::string_view why);
    void migrate(Document& root) const;
    bool fillRecords(const Document& root) const;

    std::vector<Handle<BaseDatabaseMigration>> _migrations;
    /// Why the save could not be read at the last load; while it is set, nothing is written over it.
    std::string _unreadable;
    /// The file holds a save that was written or loaded whole.
    bool _saveWhole = false;
};

} // namespace ys
