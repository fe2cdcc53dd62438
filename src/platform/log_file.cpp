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
    constexpr std::array prefixes{"[Error] ", "[Assert] ", "[Warning] ", "[Log] ", "[Exception] "};
    std::string record = prefixes.at(static_cast<std::size_t>(type));
    for (const char c : message.substr(0, messageLimit)) {
        if (c == '\n')
            record += "\n    ";
        else if (c == '\r')
            record += "\\r";
        else if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f)
            record += fmt::format("\\x{:02X}", static_cast<unsigned char>(c));
        else
            record += c;
    }
    return record;
}

LogFile::LogFile(const std::filesystem::path& path)
    : _subscription([path](LogType type, std::string_view message) {
          appendBounded(path, logRecord(type, message), fileLimit, '[');
      }) {
    const std::ofstream emptied(path, std::ios::trunc);
}

} // namespace ys
