#pragma once

#include <string>
#include <string_view>

namespace Platform {

// The MD5 digest (RFC 1321) of some bytes. Our own few lines rather than a cryptography
// library: the digest names an install and checks nothing, and a library loaded for it would
// cost every run its memory.
class Md5 {
public:
    // 32 lower-case hexadecimal digits.
    static std::string HexDigest(std::string_view bytes);
};

}  // namespace Platform
