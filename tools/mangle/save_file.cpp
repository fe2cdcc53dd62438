/*
 * Finds, reads, writes and damages the encrypted save inside a data folder. Reading and writing
 * fetch the key from the project's settings on each call, so a text written here decrypts again
 * while that setting stays the same. The two damaging functions work on bytes in memory and leave
 * putting them on disk to their caller.
 */
#include "mangle/save_file.h"

#include "framework/save/encrypted_database.h"
#include "platform/files.h"
#include "platform/project_paths.h"

#include <random>

namespace ys {

namespace fs = std::filesystem;

Json readJsonFile(const fs::path& path) {
    // A file that cannot be read counts as an empty object, while malformed text throws; comments
    // in the JSON are skipped.
    return Json::parse(Files::read(path).value_or("{}"), nullptr, true, true);
}

namespace {
std::string encryptKey() {
    return readJsonFile(fs::path(projectFolder()) / "config/settings.json").at("encryptKey").get<std::string>();
}
} // namespace

fs::path savePath(const fs::path& data) {
    return data / "savegame.sdata";
}

std::string readPlainSave(const fs::path& data) {
    return EncryptedDatabase::DecryptString(encryptKey(), Files::read(savePath(data)).value_or(""));
}

Json readSave(const fs::path& data) {
    return Json::parse(readPlainSave(data));
}

void writeSave(const fs::path& data, const std::string& text) {
    Files::replace(savePath(data), EncryptedDatabase::EncryptString(encryptKey(), text));
}

bool saveParses(const fs::path& data) {
    try {
        return Json::parse(readPlainSave(data)).is_object();
    } catch (const std::exception&) {
        return false;
    }
}

std::string cut(const std::string& bytes, double share) {
    // The length rounds down: 10 bytes with a share of 0.55 keep 5.
    return bytes.substr(0, std::size_t(double(bytes.size()) * share));
}

std::string garbled(std::string bytes, unsigned seed) {
    std::mt19937 random(seed);
    // An empty string comes back unchanged, since there is no index to draw.
    for (int flip = 0; flip < 8 && !bytes.empty(); ++flip) {
        char& byte = bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random)];
        byte = char(byte ^ (1 << (random() % 8)));
    }
    return bytes;
}

} // namespace ys
