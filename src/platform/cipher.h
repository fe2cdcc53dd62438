#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Bytes travel as std::string.

namespace ys {

class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// AES-128-CBC with PKCS7 padding and the all-zero initialisation vector of the save format.
/// Throws CipherError unless the key has 16 bytes.
std::string aesEncrypt(std::string_view key, std::string_view plain);
/// Also throws when the length or the padding is wrong, which is how a wrong key or damage usually shows.
std::string aesDecrypt(std::string_view key, std::string_view cipher);

/// One line, padded.
std::string base64Encode(std::string_view bytes);
/// Skips white space. Throws CipherError for anything else that is not Base64.
std::string base64Decode(std::string_view text);

} // namespace ys
