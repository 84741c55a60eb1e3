#include <gtest/gtest.h>

#include <string>

#include "Platform/Base/Md5.h"

namespace Platform {
namespace {

TEST(Md5, MatchesKnownDigestsAcrossTheBlockAndPaddingBoundaries) {
    struct Case {
        std::string bytes;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // The length field fits after 55 bytes but not after 56; 64 fill a block exactly.
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
        {std::string(1000, 'a'), "cabe45dcc9ae5b66ba86600cca6b8ba8"},
        // Bytes above 127 and a zero byte are data like any other.
        {std::string("\xff\x00\x80", 3), "60cdccd4000580a3c394b8ad6ea9b899"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Md5::HexDigest(c.bytes), c.digest) << c.bytes.size() << " bytes";
    }
}

}  // namespace
}  // namespace Platform
