/*
 * Wraps OpenSSL's AES and Base64 routines in functions that take and return strings. Both AES
 * directions share runAes(), and failures there and in Base64 decoding surface as CipherError.
 * Output buffers are made large enough first and cut to the real length afterwards.
 */
#include "platform/cipher.h"

#include <memory>
#include <openssl/evp.h>

namespace ys {
namespace {

constexpr std::size_t blockSize = 16;

const unsigned char* in(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}
int length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

std::string runAes(std::string_view key, std::string_view input, bool encrypt) {
    if (key.size() != blockSize) {
        throw CipherError("the cipher key must have 16 bytes");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const unsigned char vector[blockSize] = {};
    // Padding adds 1 to 16 bytes, so 16 bytes of input encrypt to 32.
    std::string output(input.size() + blockSize, '\0');
    int body = 0;
    int tail = 0;
    // The calls must run in this order: the final step writes its block behind the `body` bytes of
    // the update, and checks the padding when decrypting.
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, in(key), vector, encrypt) ||
        !EVP_CipherUpdate(context.get(), out(output), &body, in(input), length(input)) ||
        !EVP_CipherFinal_ex(context.get(), out(output) + body, &tail)) {
        throw CipherError(encrypt ? "cannot encrypt" : "cannot decrypt: wrong key or damaged data");
    }
    output.resize(body + tail);
    return output;
}

} // namespace

std::string aesEncrypt(std::string_view key, std::string_view plain) {
    return runAes(key, plain, true);
}
std::string aesDecrypt(std::string_view key, std::string_view cipher) {
    return runAes(key, cipher, false);
}

std::string base64Encode(std::string_view bytes) {
    // The extra byte is for the terminating zero that EVP_EncodeBlock writes. 5 bytes need 8
    // characters, so 9 are reserved and 8 kept.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(out(text), in(bytes), length(bytes)));
    return text;
}

std::string base64Decode(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::size_t body = packed.find_last_not_of('=') + 1;
    const std::size_t padding = packed.size() - body;
    std::string bytes(packed.size() / 4 * 3, '\0');
    if (packed.size() % 4 != 0 || padding > 2 || packed.find('=') < body ||
        EVP_DecodeBlock(out(bytes), in(packed), length(packed)) != length(bytes)) {
        throw CipherError("the text is not Base64");
    }
    // EVP_DecodeBlock counts padding as zero bytes: "QUI=" gives 3, of which 2 are kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace ys
