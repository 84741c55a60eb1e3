/*
 * Checks the conversions around the host calls by comparing fixed inputs with their results: a
 * JSON reply flattened into a table, post fields put in a list, MD5 digests, and colours to and
 * from hex. They need no host, server or fixture, and malformed replies and colours must end in
 * std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "Games/Tessel/Scripts/Host/GameCommon.h"

namespace TesselGame {
namespace {

using Table = std::map<std::string, std::string>;

TEST(GameCommonReply, FlattensToDottedPathsWithArrayIndices) {
    EXPECT_EQ(GameCommon::ConvertToDictionary(R"({"response": {"showads": 1, "msg": "稍后再试"}})"),
              (Table{{"response.showads", "1"}, {"response.msg", "稍后再试"}}));
    // Array items add their index and members add a dot, so the x inside the second item of a is
    // found at "a[1].b". Empty containers keep an entry with their brackets as text, while an
    // empty reply gives an empty table.
    EXPECT_EQ(GameCommon::ConvertToDictionary(
                  R"({"a": [10, {"b": "x"}, [true, null]], "e": {}, "f": [], "g": 2.5, "h": -7})"),
              (Table{{"a[0]", "10"},
                     {"a[1].b", "x"},
                     {"a[2][0]", "true"},
                     {"a[2][1]", "null"},
                     {"e", "{}"},
                     {"f", "[]"},
                     {"g", "2.5"},
                     {"h", "-7"}}));
    EXPECT_EQ(GameCommon::ConvertToDictionary("{}"), Table{});
}

TEST(GameCommonReply, RejectsWhatIsNoJsonObject) {
    // One level more than allowed. Set inside an object below, it is refused for its depth and not
    // for its outermost type.
    const std::string deep = std::string(GameCommon::MaxReplyDepth + 1, '[') +
                             std::string(GameCommon::MaxReplyDepth + 1, ']');
    for (const std::string& reply :
         {std::string("[1, 2]"), std::string("\"text\""), std::string("1"), std::string(""),
          std::string("<html>502 Bad Gateway</html>"), std::string(R"({"response": )"),
          R"({"a": )" + deep + "}", std::string(100000, '[')}) {
        EXPECT_THROW(GameCommon::ConvertToDictionary(reply), std::invalid_argument)
            << reply.substr(0, 40);
    }
}

TEST(GameCommonFields, KeepTheirOrderAndALaterValueReplacesAnEarlierOne) {
    EXPECT_EQ(GameCommon::CreateJavaMapFromDictainary({}), HostFields{});
    // The later apptoken replaces the value in place: "u" stands first, where "t" was, and not
    // after openid.
    EXPECT_EQ(GameCommon::CreateJavaMapFromDictainary(
                  {{"apptoken", "t"}, {"openid", "o"}, {"apptoken", "u"}, {"adstype", "1"}}),
              (HostFields{{"apptoken", "u"}, {"openid", "o"}, {"adstype", "1"}}));
}

TEST(GameCommonDigest, IsTheMd5OfTheUtf8Bytes) {
    EXPECT_EQ(GameCommon::MD5EncryptString(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(GameCommon::MD5EncryptString("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(GameCommon::MD5EncryptString("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(GameCommon::MD5EncryptString("用户id"), "64bb2109e0fb4fb57a1d572beff22307");
}

TEST(GameCommonColor, ToHexRoundsHalvesToEvenAndWidensAboveOne) {
    struct Case {
        Platform::Color color;
        const char* hex;
    };
    // Each channel is multiplied by 255: 0.5 gives 127.5, which goes to the even 128, or 80. 1.5
    // gives 382.5, which goes to 382, or 17E, so that text has nine digits.
    for (const Case& c :
         {Case{{1.0f, 1.0f, 1.0f, 1.0f}, "FFFFFFFF"}, Case{{0.0f, 0.0f, 0.0f, 0.0f}, "00000000"},
          Case{{0.5f, 0.5f, 0.5f, 1.0f}, "808080FF"}, Case{{1.5f, 0.0f, 0.0f, 1.0f}, "17E0000FF"},
          // 0.3 x 255 is 76.5 in single precision: the half goes to the even 76.
          Case{{0.1f, 0.2f, 0.3f, 0.4f}, "1A334C66"}}) {
        EXPECT_EQ(GameCommon::ColorToHex(c.color), c.hex);
    }
}

TEST(GameCommonColor, FromHexReadsEightDigitsAndIgnoresTheRest) {
    EXPECT_EQ(GameCommon::HexToColor("FF000080"), Platform::Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(GameCommon::HexToColor("a82ba4ffXYZ"), Platform::Color::FromBytes(168, 43, 164, 255));
    // The last two are eight characters long, so the length alone does not rule them out; each
    // character must be a hex digit, with no blanks or sign.
    for (const char* bad : {"", "FFFFFF", "#FFFFFFFF", "FFFFFFGG", "FF FF FF", "+FFFFFFF"}) {
        EXPECT_THROW(GameCommon::HexToColor(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace TesselGame
