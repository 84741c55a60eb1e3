/*
 * Turns a level's record into JSON text and back. Encoding builds a small document and dumps it;
 * decoding runs the parser over a RecordReader, whose callbacks move through the nesting of
 * record, grid, row and cell while filling one MapInfo. A callback that returns false stops the
 * parse, and the reason it stored beforehand becomes the message of the RecordFormatError that
 * Finish throws. Departures that can be mended are collected as short sentences for the caller
 * instead. A reader serves a single parse, and Finish comes last because it moves the result out.
 */
#include "Games/Tessel/Scripts/Level/MapInfoRecord.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace TesselGame {
namespace {

using Json = nlohmann::ordered_json;

// The keys of a record and of its cells, each with the bit that marks it as seen.
enum Key : unsigned {
    GridKey = 1u << 0,
    GameLevelsKey = 1u << 1,
    ScoreKey = 1u << 2,
    StarKey = 1u << 3,
    BlockTypeKey = 1u << 4,
    AnimationNameKey = 1u << 5,
    RowIndexKey = 1u << 6,
    ColIndexKey = 1u << 7,
    UnknownKey = 0,
};
// Record keys fill bits 0 to 3 (15) and cell keys bits 4 to 7 (240). The sets don't overlap, so
// "rowIndex" directly in the record counts as unknown there, and UnknownKey, being 0, belongs to
// neither set.
constexpr unsigned RecordKeys = GridKey | GameLevelsKey | ScoreKey | StarKey;
constexpr unsigned CellKeys = BlockTypeKey | AnimationNameKey | RowIndexKey | ColIndexKey;
// Without these nothing can be played. An empty cell may have no "animationName"; a missing
// level, score, stars or cell place is known from the file's name, a fresh level or the cell's
// place in its row.
constexpr unsigned NeededRecordKeys = GridKey;
constexpr unsigned NeededCellKeys = BlockTypeKey;
constexpr std::int32_t MinStars = 0;
constexpr std::int32_t MaxStars = 3;

struct KeyName {
    Key key;
    std::string_view name;
};
// Encode spells the same names out itself. A name changed on one side only would be skipped as
// unknown when the record is read back.
constexpr KeyName KeyNames[] = {
    {GridKey, "m_blockBaseInfoList"}, {GameLevelsKey, "gameLevels"},
    {ScoreKey, "scoreObtained"},      {StarKey, "starObtained"},
    {BlockTypeKey, "blockType"},      {AnimationNameKey, "animationName"},
    {RowIndexKey, "rowIndex"},        {ColIndexKey, "colIndex"},
};

std::string_view NameOf(Key key) {
    for (const KeyName& entry : KeyNames) {
        if (entry.key == key) {
            return entry.name;
        }
    }
    return "?";
}

// The first key of a set that is missing from seen, or UnknownKey when none is.
Key FirstMissing(unsigned wanted, unsigned seen) {
    for (const KeyName& entry : KeyNames) {
        if ((wanted & entry.key) != 0 && (seen & entry.key) == 0) {
            return entry.key;
        }
    }
    return UnknownKey;
}

// Builds the record straight from the parser's events. The level map screen reads every level's
// record while it builds, and a document tree of some thousand small objects per record would
// cost several times the parse itself.
class RecordReader final : public nlohmann::json_sax<Json> {
public:
    // The level starts as the expected one and is not overwritten later, so a record without
    // "gameLevels" or with another number still comes out under the level asked for.
    explicit RecordReader(int expectedLevel) : expectedLevel_(expectedLevel) {
        info_.gameLevels = expectedLevel;
    }

    MapInfo Finish(bool parsed, std::vector<std::string>* repairs) {
        // The stored problem is tested first: a refused value also makes the parse report failure,
        // and the general "not valid JSON" would hide the exact reason.
        if (!problem_.empty()) {
            throw RecordFormatError(problem_);
        }
        if (!parsed || place_ != Place::Done) {
            throw RecordFormatError("not valid JSON");
        }
        if (const Key missing = FirstMissing(NeededRecordKeys, recordSeen_);
            missing != UnknownKey) {
            throw RecordFormatError("the record has no \"" + std::string(NameOf(missing)) + "\"");
        }
        // The grid is known to be present by now, so this notes a missing level, score or star
        // count. A record holding just its grid yields three notes, with score and stars left at
        // 0.
        for (const KeyName& entry : KeyNames) {
            if ((RecordKeys & entry.key) != 0 && (recordSeen_ & entry.key) == 0) {
                repairs_.push_back("it had no \"" + std::string(entry.name) + "\"");
            }
        }
        if (placedCells_ > 0) {
            repairs_.push_back(std::to_string(placedCells_) +
                               " cell(s) took their row and column from their place");
        }
        // The caller's list is replaced, not added to, and only on success; when Finish throws, it
        // keeps what it held.
        if (repairs != nullptr) {
            *repairs = std::move(repairs_);
        }
        return std::move(info_);
    }

    bool null() override { return Scalar(Token::Null); }
    bool boolean(bool) override { return Scalar(Token::Other); }
    // The parser reports negative whole numbers here and the others through number_unsigned. A
    // value outside 32 bits is remembered as not fitting instead of being cut down, so 2147483648
    // is refused later and cannot turn into a negative number.
    bool number_integer(number_integer_t value) override {
        numberFits_ = value >= std::numeric_limits<std::int32_t>::min() &&
                      value <= std::numeric_limits<std::int32_t>::max();
        number_ = numberFits_ ? static_cast<std::int32_t>(value) : 0;
        return Scalar(Token::Integer);
    }
    bool number_unsigned(number_unsigned_t value) override {
        numberFits_ =
            value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int32_t>::max());
        number_ = numberFits_ ? static_cast<std::int32_t>(value) : 0;
        return Scalar(Token::Integer);
    }
    bool number_float(number_float_t, const string_t&) override { return Scalar(Token::Other); }
    bool string(string_t& value) override {
        // The pointer refers to the parser's own buffer and is used before this callback returns;
        // it must not be read in a later event.
        text_ = &value;
        return Scalar(Token::Text);
    }
    bool binary(binary_t&) override { return Scalar(Token::Other); }
    bool key(string_t& name) override {
        key_ = UnknownKey;
        // The name is looked up among record and cell keys alike. Whether it belongs at the
        // current place is decided by IsUnknownKey when its value arrives.
        for (const KeyName& entry : KeyNames) {
            if (entry.name == name) {
                key_ = entry.key;
                break;
            }
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        // No problem is stored here, so Finish reports broken syntax as "not valid JSON".
        return false;
    }

    bool start_object(std::size_t) override {
        // Skipping has to run before any place is looked at, since an object under an unknown key
        // must change nothing but the depth.
        if (Skipping(+1)) {
            return true;
        }
        if (place_ == Place::Start) {
            place_ = Place::Record;
            return true;
        }
        if (place_ == Place::Row) {
            // Each cell starts from a fresh value, because EndCell has moved the previous one away
            // and a field left out must not inherit its neighbour's.
            cell_ = BaseBlockInfo{};
            cellSeen_ = 0;
            place_ = Place::Cell;
            return true;
        }
        return TakeValue(Token::Other);
    }

    bool end_object() override {
        if (Skipping(-1)) {
            return true;
        }
        if (place_ == Place::Record) {
            place_ = Place::Done;
            return true;
        }
        return EndCell();
    }

    bool start_array(std::size_t) override {
        if (Skipping(+1)) {
            return true;
        }
        if (place_ == Place::Record && key_ == GridKey) {
            recordSeen_ |= GridKey;
            // If the key occurs twice, the later list replaces the earlier one, so rows of the two
            // are never mixed.
            info_.m_blockBaseInfoList.clear();
            place_ = Place::Grid;
            return true;
        }
        if (place_ == Place::Grid) {
            // Rows must all be as wide as row 0, so its length is the right reservation for the
            // later ones; row 0 itself reserves nothing.
            const std::size_t length = RowLength();
            info_.m_blockBaseInfoList.emplace_back().reserve(length);
            place_ = Place::Row;
            return true;
        }
        return TakeValue(Token::Other);
    }

    bool end_array() override {
        if (Skipping(-1)) {
            return true;
        }
        auto& grid = info_.m_blockBaseInfoList;
        if (place_ == Place::Grid) {
            if (grid.empty()) {
                return Fail("\"m_blockBaseInfoList\" is not a list of rows");
            }
            place_ = Place::Record;
            return true;
        }
        const std::size_t row = grid.size() - 1;
        // An empty row is refused before widths are compared. Otherwise an empty row 0 would match
        // itself, and a grid of empty rows would pass.
        if (grid.back().empty()) {
            return Fail("row " + std::to_string(row) + " is not a list of cells");
        }
        if (grid.back().size() != grid.front().size()) {
            return Fail("row " + std::to_string(row) + " has " +
                        std::to_string(grid.back().size()) + " cells, row 0 has " +
                        std::to_string(grid.front().size()));
        }
        place_ = Place::Grid;
        return true;
    }

private:
    // The path is Start, Record, Grid, Row, Cell, then back out one step at a time to Record, and
    // Done once the outer object closes.
    enum class Place { Start, Record, Grid, Row, Cell, Done };
    enum class Token { Null, Integer, Text, Other };

    // Values under keys this reader does not know are passed over, nested ones included.
    bool Skipping(int step) {
        // Depth counts the open brackets of the skipped value: for "extra": {"a": [1]} it goes 1,
        // 2, 1, 0, and reading resumes.
        if (skipDepth_ > 0) {
            skipDepth_ += step;
            return true;
        }
        // Only an opening bracket may begin a skip. A closing one at depth 0 ends the current cell
        // or record, even when the last key read there was unknown.
        if (step > 0 && IsUnknownKey()) {
            skipDepth_ = 1;
            return true;
        }
        return false;
    }

    bool IsUnknownKey() const {
        return (place_ == Place::Record && (key_ & RecordKeys) == 0) ||
               (place_ == Place::Cell && (key_ & CellKeys) == 0);
    }

    std::size_t RowLength() const {
        return info_.m_blockBaseInfoList.empty() ? 0 : info_.m_blockBaseInfoList.front().size();
    }

    // The cell being read: its row and its place in that row.
    std::string CellName() const {
        // Valid only in Row or Cell, where a row exists. That row is already in the grid but the
        // cell is not yet in the row, so the row's size is the cell's column.
        const auto& grid = info_.m_blockBaseInfoList;
        return "cell " + std::to_string(grid.size() - 1) + "," + std::to_string(grid.back().size());
    }

    std::string FieldName(const std::string& where) const {
        return where + " \"" + std::string(NameOf(key_)) + "\"";
    }

    bool Scalar(Token token) {
        // The depth is checked as well as the key, since a known name nested inside a skipped
        // value must not be stored.
        if (skipDepth_ > 0 || IsUnknownKey()) {
            return true;
        }
        return TakeValue(token);
    }

    // A plain value at this place, or an object or a list that this place does not open.
    bool TakeValue(Token token) {
        switch (place_) {
            case Place::Start:
                return Fail("not a JSON object");
            case Place::Record:
                return RecordField(token);
            case Place::Cell:
                return CellField(token);
            case Place::Grid:
                // The refused row was never added, so the grid's size is its index; CellName
                // subtracts one because its row is already there.
                return Fail("row " + std::to_string(info_.m_blockBaseInfoList.size()) +
                            " is not a list of cells");
            case Place::Row:
                return Fail(CellName() + " is not an object");
            case Place::Done:
                break;
        }
        return Fail("not valid JSON");
    }

    bool RecordField(Token token) {
        if (key_ == GridKey) {
            return Fail("\"m_blockBaseInfoList\" is not a list of rows");
        }
        if (!IsWholeNumber(token, "the record")) {
            return false;
        }
        recordSeen_ |= key_;
        if (key_ == GameLevelsKey) {
            // A differing level is noted, not adopted: with 7 expected and 4 stored, the result
            // keeps 7 and the note says "it held level 4".
            if (number_ != expectedLevel_) {
                repairs_.push_back("it held level " + std::to_string(number_));
            }
        } else if (key_ == ScoreKey) {
            info_.scoreObtained = number_;
        } else {
            // A win earns one to three stars; the score beside them stays as it is.
            info_.starObtained = std::clamp(number_, MinStars, MaxStars);
            // A stored 5 becomes 3 and a stored -1 becomes 0, each with a note giving the old
            // number.
            if (info_.starObtained != number_) {
                repairs_.push_back("it held " + std::to_string(number_) + " stars");
            }
        }
        return true;
    }

    bool CellField(Token token) {
        cellSeen_ |= key_;
        if (key_ == AnimationNameKey) {
            if (token == Token::Text) {
                cell_.animationName = std::move(*text_);
            } else if (token == Token::Null) {
                cell_.animationName.reset();
            } else {
                return Fail(CellName() + " \"animationName\" is neither text nor null");
            }
            return true;
        }
        if (!IsWholeNumber(token, "cell")) {
            return false;
        }
        if (key_ == BlockTypeKey) {
            // Checked before the cast, so no number outside the two known values ever becomes a
            // BlockType.
            if (number_ != BlockType_None && number_ != BlockType_Fill) {
                return Fail(CellName() + " has blockType " + std::to_string(number_));
            }
            cell_.blockType = static_cast<BlockType>(number_);
        } else if (key_ == RowIndexKey) {
            cell_.rowIndex = number_;
        } else {
            cell_.colIndex = number_;
        }
        return true;
    }

    bool EndCell() {
        if (const Key missing = FirstMissing(NeededCellKeys, cellSeen_); missing != UnknownKey) {
            return Fail(CellName() + " has no \"" + std::string(NameOf(missing)) + "\"");
        }
        auto& row = info_.m_blockBaseInfoList.back();
        const auto rowIndex = static_cast<std::int32_t>(info_.m_blockBaseInfoList.size() - 1);
        const auto colIndex = static_cast<std::int32_t>(row.size());
        // The board is drawn from the cells' places, so those win over what a cell says.
        const bool placed = (cellSeen_ & RowIndexKey) != 0 && (cellSeen_ & ColIndexKey) != 0;
        // A cell with only one of its two indexes counts as unplaced. The third cell of the second
        // row always ends up as 1,2, whatever it said.
        if (!placed || cell_.rowIndex != rowIndex || cell_.colIndex != colIndex) {
            cell_.rowIndex = rowIndex;
            cell_.colIndex = colIndex;
            // Counted, not noted one by one, so a whole shifted grid gives a single sentence in
            // Finish.
            ++placedCells_;
        }
        row.push_back(std::move(cell_));
        place_ = Place::Row;
        return true;
    }

    // where is "the record" or "cell"; the cell's place is named only when there is a problem.
    bool IsWholeNumber(Token token, std::string_view where) {
        // numberFits_ is left over from the last number read, so it means something only together
        // with an Integer token. A fraction such as 1.5 arrives as Other and is reported as not a
        // whole number.
        if (token == Token::Integer && numberFits_) {
            return true;
        }
        const std::string owner = where == "cell" ? CellName() : std::string(where);
        return Fail(FieldName(owner) +
                    (token == Token::Integer ? " is out of range" : " is not a whole number"));
    }

    bool Fail(std::string problem) {
        // Returning false ends the parse, so the first problem found is the one reported.
        problem_ = std::move(problem);
        return false;
    }

    int expectedLevel_;
    MapInfo info_;
    Place place_ = Place::Start;
    Key key_ = UnknownKey;
    int skipDepth_ = 0;
    std::int32_t number_ = 0;
    bool numberFits_ = false;
    string_t* text_ = nullptr;
    BaseBlockInfo cell_;
    unsigned recordSeen_ = 0;
    unsigned cellSeen_ = 0;
    std::string problem_;
    std::vector<std::string> repairs_;
    int placedCells_ = 0;
};

}  // namespace

std::string MapInfoRecord::Encode(const MapInfo& info) {
    Json rows = Json::array();
    for (const auto& row : info.m_blockBaseInfoList) {
        Json cells = Json::array();
        for (const BaseBlockInfo& cell : row) {
            // The braces become a JSON object because each entry is a pair starting with a string.
            // A cell without an animal is written as null, which CellField reads back as no name.
            cells.push_back(
                {{"blockType", static_cast<std::int32_t>(cell.blockType)},
                 {"animationName", cell.animationName ? Json(*cell.animationName) : Json(nullptr)},
                 {"rowIndex", cell.rowIndex},
                 {"colIndex", cell.colIndex}});
        }
        rows.push_back(std::move(cells));
    }
    Json record = {{"m_blockBaseInfoList", std::move(rows)},
                   {"gameLevels", info.gameLevels},
                   {"scoreObtained", info.scoreObtained},
                   {"starObtained", info.starObtained}};
    // Without an indent argument the text is a single line, and the ordered type keeps the keys in
    // the sequence written above.
    return record.dump();
}

MapInfo MapInfoRecord::Decode(std::string_view text, int expectedLevel,
                              std::vector<std::string>* repairs) {
    RecordReader reader(expectedLevel);
    const bool parsed = Json::sax_parse(text, &reader);
    return reader.Finish(parsed, repairs);
}

}  // namespace TesselGame
