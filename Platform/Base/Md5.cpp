/*
 * Hashes the bytes in one OpenSSL call and spells the digest out as text, throwing when the call
 * fails.
 */
#include "Platform/Base/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Platform {

std::string Md5::HexDigest(std::string_view bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("the MD5 digest is not available");
    }
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half goes first, so the byte 0x3A becomes "3a".
        text += Digits[digest[i] >> 4];
        text += Digits[digest[i] & 15];
    }
    return text;
}

}  // namespace Platform
