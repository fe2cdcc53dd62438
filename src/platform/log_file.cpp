/*
 * Formats log records as text and appends them to a size-limited file. LogFile subscribes to the
 * log, and its handler sends each record through logRecord.
 */
#include "platform/log_file.h"

#include "platform/bounded_file.h"

#include <array>
#include <fstream>

namespace ys {
namespace {

constexpr std::size_t fileLimit = 1 << 20;
constexpr std::size_t messageLimit = 16 << 10;

} // namespace

std::string logRecord(LogType type, std::string_view message) {
    // Indexed by the LogType value, so the order must match the enum; at() throws for a value past
    // the end.
    constexpr std::array prefixes{"[Error] ", "[Assert] ", "[Warning] ", "[Log] ", "[Exception] "};
    std::string record = prefixes.at(static_cast<std::size_t>(type));
    const std::string_view text = message.substr(0, messageLimit);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c == '\n') {
            record += "\n    ";
        } else if (c == '\r') {
            record += "\\r";
        } else if ((c < 0x20 && c != '\t') || c == 0x7f) {
            record += fmt::format("\\x{:02X}", c);
        } else if (c == 0xc2 && next >= 0x80 && next <= 0x9f) { // U+0080 to U+009F, in UTF-8
            record += fmt::format("\\u{:04X}", next);
            ++i;
        } else {
            record += static_cast<char>(c);
        }
    }
    return record;
}

LogFile::LogFile(const std::filesystem::path& path)
    : _subscription([path](LogType type, std::string_view message) {
          // logRecord starts each record with '[' and indents its further lines, so this character
          // at a line start marks a new record.
          appendBounded(path, logRecord(type, message), fileLimit, '[');
      }) {
    const std::ofstream emptied(path, std::ios::trunc);
}

} // namespace ys
