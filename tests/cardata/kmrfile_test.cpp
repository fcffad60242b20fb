/*
 * Tests the A-arm file reader against generated text and one fixture. kmrText builds a file of
 * numbered fields in which each coordinate field holds its own number plus .25, so after a read
 * every armpoints slot named in kMap can be checked against coordinateOf(field). Field 103 carries
 * the suspension style text. The tests check that each mapped coordinate lands and other members
 * are left alone, that a short file or a bad coordinate returns false after storing what came
 * before it, how the style field is unquoted and trimmed, and that byte-order marks and CR CR LF
 * line ends are read.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cardata/carfile.h"
#include "cardata/textrules.h"
#include "testfiles.h"

namespace veltrace {
namespace {

using test::fixture;

// Where each coordinate of an A-arm file goes: field number (from 1) and
// armpoints(axis, point, arm). Records run front pivots, rear pivots, ball
// joints; the right arm's value first.
struct KmrRow {
    // field counts from 1 in file order; axis, point and arm index armpoints in that order.
    int field, axis, point, arm;
};

// 36 rows, 12 per axis. In each 36-field band the coordinates come in pairs at the start of every
// four fields (1–2, 5–6 … 21–22), so fields 3–4, 7–8 … and 23–36 are filler. Axes 1 and 2 repeat
// this layout shifted by 36 and 72.
const KmrRow kMap[] = {
    KmrRow{1, 0, 1, 2}, KmrRow{2, 0, 1, 0}, KmrRow{5, 0, 0, 2}, KmrRow{6, 0, 0, 0},
    KmrRow{9, 0, 2, 2}, KmrRow{10, 0, 2, 0}, KmrRow{13, 0, 1, 3}, KmrRow{14, 0, 1, 1},
    KmrRow{17, 0, 0, 3}, KmrRow{18, 0, 0, 1}, KmrRow{21, 0, 2, 3}, KmrRow{22, 0, 2, 1},
    KmrRow{37, 1, 1, 2}, KmrRow{38, 1, 1, 0}, KmrRow{41, 1, 0, 2}, KmrRow{42, 1, 0, 0},
    KmrRow{45, 1, 2, 2}, KmrRow{46, 1, 2, 0}, KmrRow{49, 1, 1, 3}, KmrRow{50, 1, 1, 1},
    KmrRow{53, 1, 0, 3}, KmrRow{54, 1, 0, 1}, KmrRow{57, 1, 2, 3}, KmrRow{58, 1, 2, 1},
    KmrRow{73, 2, 1, 2}, KmrRow{74, 2, 1, 0}, KmrRow{77, 2, 0, 2}, KmrRow{78, 2, 0, 0},
    KmrRow{81, 2, 2, 2}, KmrRow{82, 2, 2, 0}, KmrRow{85, 2, 1, 3}, KmrRow{86, 2, 1, 1},
    KmrRow{89, 2, 0, 3}, KmrRow{90, 2, 0, 1}, KmrRow{93, 2, 2, 3}, KmrRow{94, 2, 2, 1},
};

// A quarter is exact in a double, so EXPECT_EQ can compare read values exactly; field 41 gives
// 41.25, which no filler value equals.
double coordinateOf(int field) { return field + 0.25; }

// `count` fields of an A-arm file, four to a line. A coordinate field holds
// its field number + .25; the unused fields hold all kinds of things.
std::string kmrText(int count, const std::string& styleField = "\"Ford\"") {
    std::set<int> coordinates;
    for (const auto& r : kMap) coordinates.insert(r.field);
    // Filler is picked by field % 6: field 3 gets an empty field, field 4 an empty quoted string,
    // field 7 gets "x".
    const std::string unused[] = {"0", "x", "\"a note, with comma\"", "", "\"\"", "-1.5E-07"};
    std::string text;
    for (int field = 1; field <= count; ++field) {
        // The style goes in verbatim, so a test can pass quotes, blanks or nothing at all.
        if (field == 103) text += styleField;
        else if (coordinates.count(field)) text += plainText(coordinateOf(field));
        else text += unused[field % std::size(unused)];
        // Since 103 % 4 == 3, a 103-field file ends with a comma after the style field.
        text += field % 4 == 0 ? "\r\n" : ",";
    }
    return text;
}

// Unrelated members are set first, so the checks at the end show that the import leaves them as
// they were.
TEST(KmrFile, EveryCoordinateGoesToItsPlace) {
    CarData car;
    car.inputs[Input::Wheelbase] = 108;
    car.rollstiffness = {55, 45};
    car.swaybartype = "stock";
    ASSERT_TRUE(readKmrText(kmrText(103), car));
    for (const auto& r : kMap)
        EXPECT_EQ(car.armpoints[r.axis][r.point][r.arm], coordinateOf(r.field)) << "field " << r.field;
    EXPECT_EQ(car.suspstyle, "Ford");
    // nothing else is touched
    EXPECT_EQ(car.inputs[Input::Wheelbase], 108);
    EXPECT_EQ(car.rollstiffness[0], 55);
    EXPECT_EQ(car.swaybartype, "stock");
}

// armFlat turns each triple into one index; 36 distinct results show that no two rows of kMap
// share a slot.
TEST(KmrFile, TheMapCoversEveryPointOnce) {
    std::set<int> flats;
    for (const auto& r : kMap) flats.insert(armFlat(r.axis, r.point, r.arm));
    EXPECT_EQ(flats.size(), 36u);
}

// The expected values come from the ford.kmr fixture, not from kmrText.
TEST(KmrFile, FirstRecordGoesToTheUpperFrontPivots) {
    CarData car;
    ASSERT_TRUE(readKmrFile(fixture("ford.kmr"), car));
    EXPECT_EQ(car.armpoints[AxisX][FrontPivot][RightUpper], 12.25);
    EXPECT_EQ(car.armpoints[AxisX][FrontPivot][LeftUpper], 12.5);
    EXPECT_EQ(car.arm(3), 12.5);   // screen 1, box B
    EXPECT_EQ(car.arm(0), 13.5);   // screen 1, box A: second field of the second record
    EXPECT_EQ(car.armpoints[AxisX][RearPivot][RightUpper], 14.75);
    EXPECT_EQ(car.armpoints[AxisZ][BallJoint][LeftLower], 17.75);  // the last coordinate
    EXPECT_EQ(car.suspstyle, "Ford");
}

struct StyleCase {
    std::string field;
    std::string stored;
};

class StyleTable : public ::testing::TestWithParam<StyleCase> {};

// suspstyle starts as "old", so a style that is never read shows up as a failure.
TEST_P(StyleTable, StoredUnchanged) {
    CarData car;
    car.suspstyle = "old";
    ASSERT_TRUE(readKmrText(kmrText(103, GetParam().field), car));
    EXPECT_EQ(car.suspstyle, GetParam().stored);
}

// A quoted style loses its quotes and keeps its inner comma, blanks around unquoted text are
// trimmed, digits stay text, and an empty field replaces "old" with "".
INSTANTIATE_TEST_SUITE_P(Styles, StyleTable, ::testing::Values(
    StyleCase{"\"Ford\"", "Ford"},
    StyleCase{"\"\"", ""},
    StyleCase{"\"GM, short-long\"", "GM, short-long"},
    StyleCase{" Ford ", "Ford"},
    StyleCase{"12", "12"},
    StyleCase{"", ""}));

// With only 102 fields the coordinates are already stored when the read reports failure; nothing
// is undone, and the style keeps "old".
TEST(KmrFile, A102FieldFileFailsAfterStoringEveryCoordinate) {
    CarData car;
    car.suspstyle = "old";
    EXPECT_FALSE(readKmrText(kmrText(102), car));
    for (const auto& r : kMap)
        EXPECT_EQ(car.armpoints[r.axis][r.point][r.arm], coordinateOf(r.field)) << "field " << r.field;
    EXPECT_EQ(car.suspstyle, "old");
}

TEST(KmrFile, ABadCoordinateStopsTheImportThere) {
    std::string text = kmrText(103);
    // field 41 (axis 1, record 2 of the upper arms) holds text
    const std::string good = plainText(coordinateOf(41));
    text.replace(text.find(good), good.size(), "abc");
    CarData car;
    car.suspstyle = "old";
    // Every slot starts at -1, so a slot the reader never reached can be told apart from a stored
    // one: below field 41 the coordinates are stored, and from 41 on each slot keeps -1.
    for (int flat = 0; flat < kArmPointCount; ++flat) car.arm(flat) = -1;
    EXPECT_FALSE(readKmrText(text, car));
    for (const auto& r : kMap)
        EXPECT_EQ(car.armpoints[r.axis][r.point][r.arm], r.field < 41 ? coordinateOf(r.field) : -1)
            << "field " << r.field;
    EXPECT_EQ(car.suspstyle, "old");
}

TEST(KmrFile, FieldsAfterTheStyleAreNotRead) {
    CarData car;
    // Field 104 is "more" and field 105 an unterminated quote; the read still succeeds, so nothing
    // after field 103 is parsed.
    EXPECT_TRUE(readKmrText(kmrText(103) + "more,\"never closed", car));
    EXPECT_EQ(car.suspstyle, "Ford");
}

// A-arm files saved again by other editors: a UTF-8 byte-order mark first,
// CR CR LF line ends.
struct ForeignForm {
    // name only labels the test case; mark is put before the text and lineEnd replaces each CR LF.
    std::string name, mark, lineEnd;
};

class ForeignKmrFile : public ::testing::TestWithParam<ForeignForm> {};

TEST_P(ForeignKmrFile, Imports) {
    std::string text = kmrText(103);
    // The search resumes past the inserted text. A CR CR LF ending contains CR LF at offset 1, so
    // searching from `at` alone would find it again and never end.
    for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += GetParam().lineEnd.size())
        text.replace(at, 2, GetParam().lineEnd);
    test::TempDir dir;
    // The bytes go through a real file because readKmrFile, not readKmrText, is the reader under
    // test here.
    test::writeBytes(dir.file("arms.kmr"), GetParam().mark + text);
    CarData car;
    ASSERT_TRUE(readKmrFile(dir.file("arms.kmr"), car));
    for (const auto& r : kMap)
        EXPECT_EQ(car.armpoints[r.axis][r.point][r.arm], coordinateOf(r.field)) << "field " << r.field;
    EXPECT_EQ(car.suspstyle, "Ford");
}

INSTANTIATE_TEST_SUITE_P(Forms, ForeignKmrFile, ::testing::Values(
    ForeignForm{"MarkCrLf", "\xEF\xBB\xBF", "\r\n"},
    ForeignForm{"CrCrLf", "", "\r\r\n"},
    ForeignForm{"MarkCrCrLf", "\xEF\xBB\xBF", "\r\r\n"}),
    [](const auto& info) { return info.param.name; });

TEST(KmrFile, MissingFileFails) {
    test::TempDir dir;
    CarData car;
    car.suspstyle = "old";
    EXPECT_FALSE(readKmrFile(dir.file("missing.kmr"), car));
    // A folder path fails like a missing file, and neither failure touches the record.
    EXPECT_FALSE(readKmrFile(dir.path().string(), car));
    EXPECT_EQ(car.suspstyle, "old");
}

}  // namespace
}  // namespace veltrace
