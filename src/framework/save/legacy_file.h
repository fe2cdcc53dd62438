#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ys {

class BaseDataAsset;

/// The older save layout: one file for each record, a binary serialisation stream whose root is the record's JSON.
namespace LegacyFile {

std::filesystem::path folder();
std::filesystem::path pathOf(const BaseDataAsset& record, std::size_t index);

/// The root string of the stream; none for anything else, and for one that is cut short.
std::optional<std::string> decode(std::string_view bytes);
std::string encode(std::string_view text);

/// The root string of that file. Throws when there is none.
std::string readText(const std::filesystem::path& path);
/// Overwrites the record from that file. Throws when it cannot be read.
void readRecord(const std::filesystem::path& path, BaseDataAsset& record);

} // namespace LegacyFile
} // namespace ys
