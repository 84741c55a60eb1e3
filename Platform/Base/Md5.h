#pragma once

#include <string>
#include <string_view>

namespace Platform {

// The MD5 digest (RFC 1321) of some bytes, from the system's cryptography library.
class Md5 {
public:
    // 32 lower-case hexadecimal digits.
    static std::string HexDigest(std::string_view bytes);
};

}  // namespace Platform
