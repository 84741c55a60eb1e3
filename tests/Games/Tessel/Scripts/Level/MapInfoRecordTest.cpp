/*
 * Checks the JSON form of a level record in both directions: what Encode writes, what Decode
 * refuses with a reason, and what it mends and reports. Most tests encode one dealt record, change
 * a single thing in the JSON and decode it again. Decode gets the expected level number from its
 * caller, and that number wins over the one in the text. It judges only the shape; whether the
 * board can be played is not its concern.
 */
#include "Games/Tessel/Scripts/Level/MapInfoRecord.h"

#include "Games/Tessel/Scripts/Level/LevelMask.h"
#include "Games/Tessel/Scripts/Level/TileKindDeal.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace TesselGame {
namespace {

using Json = nlohmann::ordered_json;

MapInfo DealtRecord() {
    MapInfo info;
    info.gameLevels = 12;
    info.scoreObtained = 4600;
    info.starObtained = 2;
    info.m_blockBaseInfoList = LevelMask::Parse("0,1,1\n1,1,0\n0,0,1", "test");
    // The mask has 2 + 2 + 1 = 5 filled cells and animals are dealt in pairs, so the last filled
    // cell, 2,2, stays without a name. The record thus covers an empty cell, a filled one with an
    // animal and a filled one without.
    TileKindDeal::Deal(info.m_blockBaseInfoList);
    return info;
}

TEST(MapInfoRecord, ReadsBackEveryFieldAndNamesKeysAfterTheFields) {
    const MapInfo info = DealtRecord();
    ASSERT_FALSE(info.m_blockBaseInfoList[2][2].animationName) << "five filled: one nameless";
    const std::string text = MapInfoRecord::Encode(info);
    EXPECT_EQ(MapInfoRecord::Decode(text, 12), info);

    const Json json = Json::parse(text);
    // The order can be compared because the ordered JSON type keeps keys as they stand in the
    // text; the library's default type would sort them.
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"m_blockBaseInfoList", "gameLevels", "scoreObtained",
                                              "starObtained"}));
    const Json& empty = json["m_blockBaseInfoList"][0][0];
    EXPECT_EQ(empty.dump(), R"({"blockType":0,"animationName":null,"rowIndex":0,"colIndex":0})");
    EXPECT_EQ(json["m_blockBaseInfoList"][0][1]["animationName"],
              *info.m_blockBaseInfoList[0][1].animationName);
}

TEST(MapInfoRecord, RecordsOfTheWrongShapeAreRefusedWithTheReason) {
    struct Case {
        const char* reason;
        std::function<void(Json&)> spoil;
    };
    // 1.5 must be refused rather than cut to 1. 4294967296 is 2 to the power of 32, so squeezing
    // it into 32 bits would give 0 stars without a word; the range has to be checked before the
    // value is narrowed.
    const Case cases[] = {
        {"\"gameLevels\" is not a whole number", [](Json& j) { j["gameLevels"] = "12"; }},
        {"\"scoreObtained\" is not a whole number", [](Json& j) { j["scoreObtained"] = 1.5; }},
        {"\"gameLevels\" is not a whole number",
         [](Json& j) {
             // The inner braces hold a text and a value, which the library takes as a key with its
             // value, so the field becomes an object.
             j["gameLevels"] = {{"n", 12}};
         }},
        {"\"starObtained\" is out of range", [](Json& j) { j["starObtained"] = 4294967296; }},
        {"has no \"m_blockBaseInfoList\"", [](Json& j) { j.erase("m_blockBaseInfoList"); }},
        {"\"m_blockBaseInfoList\" is not a list of rows",
         [](Json& j) { j["m_blockBaseInfoList"] = Json::array(); }},
        {"row 1 is not a list of cells", [](Json& j) { j["m_blockBaseInfoList"][1] = 5; }},
        {"row 2 has 2 cells, row 0 has 3", [](Json& j) { j["m_blockBaseInfoList"][2].erase(2); }},
        {"cell 1,1 has no \"blockType\"",
         [](Json& j) { j["m_blockBaseInfoList"][1][1].erase("blockType"); }},
        {"cell 1,0 has blockType 2",
         [](Json& j) { j["m_blockBaseInfoList"][1][0]["blockType"] = 2; }},
        {"cell 0,1 \"animationName\" is neither text nor null",
         [](Json& j) { j["m_blockBaseInfoList"][0][1]["animationName"] = 7; }},
        {"cell 0,0 is not an object", [](Json& j) { j["m_blockBaseInfoList"][0][0] = nullptr; }},
        {"cell 1,1 \"blockType\" is not a whole number",
         [](Json& j) { j["m_blockBaseInfoList"][1][1]["blockType"] = Json::array({1}); }},
        {"row 0 is not a list of cells",
         [](Json& j) { j["m_blockBaseInfoList"][0] = Json::object(); }},
        {"not a JSON object",
         [](Json& j) {
             // Replaces the whole document: still valid JSON, but with a list at the top where the
             // record needs an object.
             j = Json::array({1, 2});
         }},
    };
    const std::string good = MapInfoRecord::Encode(DealtRecord());
    for (const Case& c : cases) {
        // Parsed anew for each case, so the damage done by one does not reach the next.
        Json json = Json::parse(good);
        c.spoil(json);
        try {
            MapInfoRecord::Decode(json.dump(), 12);
            ADD_FAILURE() << "accepted a record where " << c.reason;
        } catch (const RecordFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                << error.what() << " does not say " << c.reason;
        }
    }
    // Text that does not parse must end in the same error type as a wrong shape, so callers need
    // to catch only one. The last text is a complete object after a byte order mark, followed by a
    // stray letter.
    for (const char* text : {"", "{", "garbage", "\xEF\xBB\xBF{}x"}) {
        EXPECT_THROW(MapInfoRecord::Decode(text, 12), RecordFormatError) << text;
    }
}

// What a player's old or hand-edited file may hold, read without losing any star or score.
TEST(MapInfoRecord, WhatCanBeMendedWithoutGuessingIsMendedAndTold) {
    struct Case {
        const char* repair;  // nullptr: read as it is
        std::function<void(Json&)> change;
    };
    // A missing "animationName" simply means no animal and is not reported. Wrong or missing
    // positions are, because the place in the list settles them: cell 0,2 claiming column 1 goes
    // back to column 2. They are counted by cell, not listed one by one.
    const Case cases[] = {
        {nullptr, [](Json& j) { j["m_blockBaseInfoList"][0][0].erase("animationName"); }},
        {"it held level 13", [](Json& j) { j["gameLevels"] = 13; }},
        {"it had no \"gameLevels\"", [](Json& j) { j.erase("gameLevels"); }},
        {"1 cell(s) took their row and column from their place",
         [](Json& j) { j["m_blockBaseInfoList"][0][2]["colIndex"] = 1; }},
        {"2 cell(s) took their row and column from their place",
         [](Json& j) {
             j["m_blockBaseInfoList"][2][0].erase("rowIndex");
             j["m_blockBaseInfoList"][1][2].erase("colIndex");
         }},
    };
    const MapInfo info = DealtRecord();
    for (const Case& c : cases) {
        Json json = Json::parse(MapInfoRecord::Encode(info));
        c.change(json);
        std::vector<std::string> repairs;
        // Every mend has to lead back to exactly the record that was encoded, whatever was changed
        // in between.
        EXPECT_EQ(MapInfoRecord::Decode(json.dump(), 12, &repairs), info) << json.dump();
        EXPECT_EQ(repairs,
                  c.repair ? std::vector<std::string>{c.repair} : std::vector<std::string>{})
            << json.dump();
    }

    // Stars and score are kept even when the level they were stored under is wrong.
    Json json = Json::parse(MapInfoRecord::Encode(info));
    json["gameLevels"] = 40;
    json.erase("starObtained");
    std::vector<std::string> repairs;
    const MapInfo mended = MapInfoRecord::Decode(json.dump(), 12, &repairs);
    EXPECT_EQ(mended.gameLevels, 12);
    EXPECT_EQ(mended.scoreObtained, 4600);
    // A missing star count reads as 0, since nothing else in the record tells it, and the repair
    // list says so.
    EXPECT_EQ(mended.starObtained, 0);
    EXPECT_EQ(repairs,
              (std::vector<std::string>{"it held level 40", "it had no \"starObtained\""}));
}

TEST(MapInfoRecord, KeysItDoesNotKnowAreIgnored) {
    const MapInfo info = DealtRecord();
    Json json = Json::parse(MapInfoRecord::Encode(info));
    json["note"] = "written by the level tool";
    // A "gameLevels" nested deep inside an unknown key must not be mistaken for the record's own,
    // so 99 must not show up in the result.
    json["history"] = {{"wins", Json::array({{{"gameLevels", 99}}, Json::array({1})})}};
    json["m_blockBaseInfoList"][0][0]["hint"] = true;
    EXPECT_EQ(MapInfoRecord::Decode(json.dump(), 12), info);
}

}  // namespace
}  // namespace TesselGame
