#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace ys {

/// The save of a data folder as the tool reads and damages it: members in the order of the file.
using SaveJson = nlohmann::ordered_json;

SaveJson readJsonFile(const std::filesystem::path& path);

std::filesystem::path savePath(const std::filesystem::path& data);
/// The plain text of the folder's save; throws when it cannot be decrypted.
std::string readPlainSave(const std::filesystem::path& data);
SaveJson readSave(const std::filesystem::path& data);
/// Encrypts `text` as the game does and puts it in place of the folder's save.
void writeSave(const std::filesystem::path& data, const std::string& text);
/// Whether the game's own reading could take the folder's save: it decrypts, and its text is a JSON object.
bool saveParses(const std::filesystem::path& data);

/// The first `share` of the bytes.
std::string cut(const std::string& bytes, double share);
/// Eight bits flipped at places drawn from `seed`.
std::string garbled(std::string bytes, unsigned seed);

} // namespace ys
