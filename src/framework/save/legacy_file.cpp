/*
 * Reads and writes the older save files, in which a record's JSON text sits as one length-prefixed
 * string inside a small binary frame. decode strips the frame and encode builds it; readText adds
 * the file access, and readRecord parses the text and hands it to the record.
 */
#include "framework/save/legacy_file.h"

#include "engine/content/json.h"
#include "engine/content/read_damage.h"
#include "framework/data/base_data_asset.h"
#include "platform/files.h"
#include "platform/log.h"

#include <fmt/core.h>

namespace ys::LegacyFile {

namespace {

using namespace std::string_view_literals;

// The header record (type 0; root id 1, header id -1, version 1.0), then the start of a string record (type 6, id 1).
constexpr auto prefix = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0\6\1\0\0\0"sv;
// The header record fills bytes 0 to 16, so the string record's type byte is at 17.
constexpr std::size_t stringRecordAt = 17;
constexpr char endRecord = 11;
constexpr int maxLengthBytes = 5;

} // namespace

std::filesystem::path folder() {
    return Files::dataFolder() / "savedata";
}

// A record with the save name "Shop" at index 2 is kept in "Shop_2.sdata".
std::filesystem::path pathOf(const BaseDataAsset& record, std::size_t index) {
    return folder() / fmt::format("{0}_{1}.sdata", record.saveName(), index);
}

std::optional<std::string> decode(std::string_view bytes) {
    // Only the type bytes of the two records are compared; the ids and the version between them
    // may differ.
    if (bytes.size() < prefix.size() || bytes[0] != prefix[0] || bytes[stringRecordAt] != prefix[stringRecordAt])
        return std::nullopt;
    bytes.remove_prefix(prefix.size());

    // The length comes in groups of seven bits, the lowest first.
    std::uint64_t length = 0;
    for (int group = 0;; ++group) {
        // A sixth length byte is refused, so the shift stays at 28 or less.
        if (bytes.empty() || group == maxLengthBytes) return std::nullopt;
        const auto byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        // Bytes AC 02 give 44 + (2 << 7) = 300; the high bit of AC says that another byte follows.
        length |= std::uint64_t(byte & 0x7f) << 7 * group;
        if (byte < 0x80) break;
    }
    // The text must be followed by the end record, so a length equal to what is left is already
    // too long. Bytes after the end record are ignored.
    if (length >= bytes.size() || bytes[length] != endRecord) return std::nullopt;
    return std::string(bytes.substr(0, length));
}

std::string encode(std::string_view text) {
    std::string bytes(prefix);
    std::size_t length = text.size();
    // The cast keeps the low eight bits: 300 gives AC, then 2 is left for the last byte.
    for (; length >= 0x80; length >>= 7) bytes += char(length | 0x80);
    bytes += char(length);
    return bytes.append(text) + endRecord;
}

std::string readText(const std::filesystem::path& path) {
    // Missing contents count as empty, which decode refuses, so both cases end in the same error.
    auto text = decode(Files::read(path).value_or(""));
    if (!text) throw FileError(path.string() + " is not a save file");
    return std::move(*text);
}

void readRecord(const std::filesystem::path& path, BaseDataAsset& record) {
    const auto document = Document::parse(readText(path), path.filename(), Strictness::Lenient);
    // As the save is read: a value that does not fit costs only itself.
    ReadDamage damage;
    const ReadContext context{path.filename().string(), Strictness::Tolerant, nullptr, &damage};
    const Reader root(document.json(), context);
    if (!root.isObject()) root.fail("expected an object");
    record.readSave(root);
    for (const std::string& line : damage.lines()) Log::warning("[Database::LoadReturningUser] {}", line);
}

} // namespace ys::LegacyFile
