#pragma once

#include "platform/json.h"

#include <filesystem>
#include <string>

namespace ys {

Json readJsonFile(const std::filesystem::path& path);

std::filesystem::path savePath(const std::filesystem::path& data);
/// The plain text of the folder's save; throws when it cannot be decrypted.
std::string readPlainSave(const std::filesystem::path& data);
Json readSave(const std::filesystem::path& data);
/// Encrypts `text` as the game does and puts it in place of the folder's save.
void writeSave(const std::filesystem::path& data, const std::string& text);
/// Whether the game's own reading could take the folder's save: it decrypts, and its text is a JSON object.
bool saveParses(const std::filesystem::path& data);

/// The first `share` of the bytes.
std::string cut(const std::string& bytes, double share);
/// Eight bits flipped at places drawn from `seed`.
std::string garbled(std::string bytes, unsigned seed);

} // namespace ys
