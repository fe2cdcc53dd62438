/*
 * Keeps all records in one encrypted file, as members of a single JSON object, with a last good
 * copy beside it. Loading reads and decrypts the file, runs the migrations on the JSON, and then
 * fills the records; saving goes from the records to text, makes room, and replaces the file. Two
 * pieces of state link them: _unreadable, set by a failed read, stops later saves, and _saveWhole
 * tells whether the file on disk may become the last good copy.
 */
#include "framework/save/encrypted_database.h"

#include "engine/content/fields.h"
#include "engine/content/read_damage.h"
#include "framework/data/base_data_asset.h"
#include "framework/save/base_database_migration.h"
#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/outbox.h"
#include "platform/settings.h"

namespace ys {

REGISTER(EncryptedDatabase);

namespace {

std::filesystem::path savePath() {
    return Files::dataFolder() / "savegame.sdata";
}

std::filesystem::path lastGoodPath() {
    return Files::dataFolder() / "savegame.sdata.good";
}

/// Keeps a copy of a save that cannot be read, because the next write replaces it. The first copy is the one most
/// likely to hold real progress, so later ones go beside it.
void reportDamage() {
    Log::error("[EncryptedDatabase::Load] Error deserializing save data, couldn't load!");
    constexpr int maxCopies = 5;
    std::error_code error;
    auto copy = savePath() += ".damaged";
    // Takes the first free name from .damaged, .damaged2 and so on up to .damaged5. When all five
    // exist the loop ends on .damaged5, and that one is overwritten.
    for (int number = 2; number <= maxCopies && std::filesystem::exists(copy, error); ++number)
        copy = savePath() += ".damaged" + std::to_string(number);
    if (!std::filesystem::copy_file(savePath(), copy, std::filesystem::copy_options::overwrite_existing, error))
        std::filesystem::rename(savePath(), copy, error);
    if (error) Log::error("[EncryptedDatabase::Load] The damaged save could not be kept: {}", error.message());
}

} // namespace

void EncryptedDatabase::SaveGame() {
    if (const auto store = instance()) store->Save();
}

std::string EncryptedDatabase::ENCRYPT_KEY() {
    return Settings::getString("encryptKey");
}

std::string EncryptedDatabase::EncryptString(std::string_view key, std::string_view plainText) {
    return base64Encode(aesEncrypt(key, plainText));
}

std::string EncryptedDatabase::DecryptString(std::string_view key, std::string_view cipherText) {
    return aesDecrypt(key, base64Decode(cipherText));
}

void EncryptedDatabase::fields(Fields& f) {
    f("_saveData", _saveData)("_migrations", _migrations);
}

void EncryptedDatabase::onAwake() {
    Load();
}

void EncryptedDatabase::ResetDatabase() {
    for (const auto& record : _saveData) record->reset();
    Save();
}

std::filesystem::path EncryptedDatabase::SavePath() {
    return savePath();
}

std::filesystem::path EncryptedDatabase::LastGoodPath() {
    return lastGoodPath();
}

std::filesystem::path EncryptedDatabase::MakeRoom(std::uintmax_t bytes) const {
    Outbox::giveWay(savePath(), bytes);
    // Asks for twice the size of the text: 300 KB needs room for 600 KB. If that is lacking, the
    // last good copy is given up so that the new save can be written.
    if (!Files::leavesRoom(lastGoodPath(), 2 * bytes)) {
        std::error_code ignored;
        std::filesystem::remove(lastGoodPath(), ignored);
        return {};
    }
    // An empty path means that the old save is not kept. A file that did not parse must not take
    // the place of the last good copy.
    return _saveWhole ? lastGoodPath() : std::filesystem::path();
}

std::string EncryptedDatabase::EncryptedSave() const {
    // Thrown from here because both the direct Save and the threaded write get their text from
    // this method.
    if (!_unreadable.empty()) throw FileError("the save that could not be read is kept: " + _unreadable);
    return EncryptString(ENCRYPT_KEY(), GetSaveDataJson());
}

void EncryptedDatabase::Save() {
    if (_saveData.empty()) return;
    // Made before MakeRoom, which may delete the last good copy, so that a refusal to save leaves
    // that copy alone.
    const std::string text = EncryptedSave();
    Files::replace(savePath(), text, MakeRoom(text.size()));
    SaveWritten();
}

std::string EncryptedDatabase::GetSaveDataJson(bool indented) const {
    Document root;
    root.writer().setObject();
    // fillRecords looks records up by the same saveName, so a changed name leaves the old values
    // unread, and two records must not share one.
    for (const auto& record : _saveData) record->writeSave(root.writer()[record->saveName()]);
    return root.text(indented);
}

void EncryptedDatabase::CheckReadable() {
    try {
        // Only a failed read throws; a missing file gives no text and passes.
        Files::readRegular(savePath());
    } catch (const FileError& error) {
        // Said to a player who may not know the file by its name, nor that it is still whole.
        throw FileError(std::string("the saved game cannot be read, and is left as it is: ") + error.what());
    }
}

std::optional<Document> EncryptedDatabase::parseSave(std::string_view text, const std::string& name) {
    std::optional<Document> root;
    try {
        root = Document::parse(DecryptString(ENCRYPT_KEY(), text), name, Strictness::Lenient);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Null is let through as a save without values. An array or a number is refused, since records
    // are found by member name.
    if (!root->json().is_null() && !root->json().is_object()) return std::nullopt;
    return root;
}

// A failed read leaves the file and the records alone and blocks saving. A missing file leads to
// the last good copy, or else to a reset. A file that does not parse is copied aside before the
// last good copy is tried, and without one the records keep the values they have.
void EncryptedDatabase::Load() {
    if (_saveData.empty()) return;
    _saveWhole = false;
    std::optional<std::string> text;
    try {
        text = Files::readRegular(savePath());
    } catch (const FileError& error) {
        // The save may be whole: it is neither set aside nor written over by a new player's progress.
        _unreadable = error.what();
        return Log::error("[EncryptedDatabase::Load] The save cannot be read, and is left as it is: {}", _unreadable);
    }
    // Must come before ResetDatabase, as the save that follows a reset would otherwise be refused.
    _unreadable.clear();
    if (!text) {
        if (!loadLastGood("There is no save")) ResetDatabase();
        return;
    }
    std::optional<Document> root = parseSave(*text, "savegame.sdata");
    if (!root) {
        reportDamage();
        loadLastGood("The save could not be read back");
        return;
    }
    // Set as soon as the file has parsed, whatever migrations or single records do afterwards.
    _saveWhole = true;
    if (root->json().is_null()) return;

    migrate(*root);
    // The copy is made because the next write would replace the member that its record could not
    // read.
    if (!fillRecords(*root)) reportDamage();
}

// True when the copy was used, even if it holds only null. _saveWhole stays false, so the next
// write does not put the bad save over this copy.
bool EncryptedDatabase::loadLastGood(std::string_view why) {
    std::optional<Document> root;
    try {
        if (const auto text = Files::readRegular(lastGoodPath()))
            root = parseSave(*text, "savegame.sdata.good");
        else
            return false;
    } catch (const FileError& error) {
        Log::warning("[EncryptedDatabase::Load] The last good save cannot be read either: {}", error.what());
        return false;
    }
    if (!root) {
        Log::warning("[EncryptedDatabase::Load] The last good save cannot be read back either");
        return false;
    }
    Log::warning("[EncryptedDatabase::Load] {}: the last good save, savegame.sdata.good, is loaded in its place", why);
    if (root->json().is_null()) return true;
    migrate(*root);
    fillRecords(*root);
    return true;
}

void EncryptedDatabase::migrate(Document& root) const {
    for (const auto& migration : _migrations) {
        // Copied anew for each migration: if the second of three throws, the changes of the first
        // and third remain.
        Json before = root.json();
        try {
            migration->Migrate(root.json());
        } catch (const std::exception& error) {
            root.json() = std::move(before);
            Log::error("[EncryptedDatabase::Load] Migration failed! ({})", error.what());
        }
    }
}

/// A value that does not fit costs only itself: its field keeps its value, a list row is left out, and the log names
/// each such field once. A record whose member is no object at all keeps every value, and the file is kept aside.
bool EncryptedDatabase::fillRecords(const Document& root) const {
    bool whole = true;
    ReadDamage damage;
    // Tolerant reading collects misfits in damage instead of throwing for each, and they are
    // logged once all records are done.
    const ReadContext context{root.root().context().file, Strictness::Tolerant, nullptr, &damage};
    const Reader members(root.json(), context);
    for (const auto& record : _saveData) {
        const std::string name = record->saveName();
        try {
            // A record without a member in the save, such as one of a newly added type, keeps its
            // present values and does not count as damage.
            if (members.has(name)) record->readSave(members[name]);
        } catch (const ContentError& error) {
            Log::warning("[EncryptedDatabase::Load] {}", error.what());
            whole = false;
        }
    }
    for (const std::string& line : damage.lines()) Log::warning("[EncryptedDatabase::Load] {}", line);
    return whole;
}

} // namespace ys
