/*
 * Checks the car file writer and readers: carFileText renders a CarData as 122 CRLF-ended fields,
 * writeCarFile saves them, and readCarFile and readCarText parse them back into a car. The helper
 * cars give every field a telling value: numberedCar sets each to its own line number so
 * misplacement shows, and awkwardCar cycles through values that are hard to print and reread
 * exactly. expectSameCar compares the cars member by member after a round trip. The failure tests
 * check that reading stops at the first bad field, keeping the fields already stored and leaving
 * the rest of the target car as it was.
 */
#include "cardata/carfile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "cardata/textrules.h"
#include "testfiles.h"

namespace veltrace {
namespace {

using test::fixture;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

// Splits text at each CRLF into lines without their ends; a trailing piece with no CRLF after it
// is a test failure rather than a line, so every caller also checks that the text ends in CRLF.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last CRLF";
    return lines;
}

// Every member compared, so a reader that skips or swaps one is caught.
void expectSameCar(const CarData& a, const CarData& b) {
    EXPECT_EQ(a.inputs, b.inputs);
    // arm(flat) reaches the arm points through one flat index from 0 to kArmPointCount - 1, so
    // this loop covers them without naming their three dimensions.
    for (int flat = 0; flat < kArmPointCount; ++flat) EXPECT_EQ(a.arm(flat), b.arm(flat)) << "flat " << flat;
    for (int c = 0; c < 3; ++c)
        for (int s = 0; s < 2; ++s) EXPECT_EQ(a.instantcenters[c][s], b.instantcenters[c][s]) << c << s;
    for (int c = 0; c < 2; ++c)
        for (int e = 0; e < 2; ++e) EXPECT_EQ(a.rollcenters[c][e], b.rollcenters[c][e]) << c << e;
    EXPECT_EQ(a.cgpos, b.cgpos);
    EXPECT_EQ(a.wheelratevals, b.wheelratevals);
    EXPECT_EQ(a.rollstiffness, b.rollstiffness);
    EXPECT_EQ(a.fueldata, b.fueldata);
    EXPECT_EQ(a.addweightdata, b.addweightdata);
    EXPECT_EQ(a.subweightdata, b.subweightdata);
    EXPECT_EQ(a.suspstyle, b.suspstyle);
    EXPECT_EQ(a.fueltype, b.fueltype);
    EXPECT_EQ(a.swaybartype, b.swaybartype);
}

// Each value is its own line number, so the file shows where it went.
CarData numberedCar() {
    CarData car;
    for (int i = 0; i < kInputCount; ++i) car.inputs[i] = 1 + i;
    for (int axis = 0; axis < 3; ++axis)
        for (int point = 0; point < 3; ++point)
            for (int arm = 0; arm < 4; ++arm) car.armpoints[axis][point][arm] = 53 + 12 * axis + 4 * point + arm;
    for (int c = 0; c < 3; ++c)
        for (int s = 0; s < 2; ++s) car.instantcenters[c][s] = 89 + 2 * c + s;
    for (int i = 0; i < 3; ++i) car.cgpos[i] = 95 + i;
    // The three weight arrays are interleaved by row in the file: row 0 is add 98, fuel 99, sub
    // 100, and row 3 ends with sub at 109.
    for (int i = 0; i < 4; ++i) {
        car.addweightdata[i] = 98 + 3 * i;
        car.fueldata[i] = 99 + 3 * i;
        car.subweightdata[i] = 100 + 3 * i;
    }
    for (int c = 0; c < 2; ++c)
        for (int e = 0; e < 2; ++e) car.rollcenters[c][e] = 110 + 2 * c + e;
    car.rollstiffness = {114, 115};
    for (int i = 0; i < 4; ++i) car.wheelratevals[i] = 116 + i;
    car.suspstyle = "Ford";
    car.fueltype = "alcohol";
    car.swaybartype = "stock";
    return car;
}

// A car whose every value is one of the awkward ones, in turn.
CarData awkwardCar() {
    // Fractions with no short binary form, 15-digit values, large and tiny exponents of both
    // signs, and zero; the round-trip test needs each to read back as exactly the same double.
    const double values[] = {0.1, 0.333333333333333, -3.01, 1e20, 1.5e-7, 123456789012345.0,
                             -0.5, 646.666666666667, 0, -1.5e-7, 2.5, -1e20, 99999.9999999999};
    std::size_t k = 0;
    // k never resets, so each member carries on through the list where the previous one stopped,
    // wrapping after 13 values.
    auto next = [&] { return values[k++ % std::size(values)]; };
    CarData car;
    for (double& v : car.inputs) v = next();
    for (int flat = 0; flat < kArmPointCount; ++flat) car.arm(flat) = next();
    for (auto& row : car.instantcenters) for (double& v : row) v = next();
    for (auto& row : car.rollcenters) for (double& v : row) v = next();
    for (double& v : car.cgpos) v = next();
    for (double& v : car.wheelratevals) v = next();
    for (double& v : car.fueldata) v = next();
    for (double& v : car.addweightdata) v = next();
    for (double& v : car.subweightdata) v = next();
    // The int32 extremes; writing -2147483647 - 1 avoids the literal 2147483648, which does not
    // fit in int.
    car.rollstiffness = {-2147483647 - 1, 2147483647};
    car.suspstyle = "Ford";
    // A comma inside the text, which must survive because the field is quoted.
    car.fueltype = "alcohol, pump";
    car.swaybartype = "stock";
    return car;
}

TEST(CarFile, NewCarIsTheFixtureByteForByte) {
    const std::string expected = readBytes(fixture("newcar.qbx"));
    // The fixture itself must have 122 CRLF lines, so a wrong fixture fails here rather than in
    // the comparison below.
    ASSERT_EQ(linesOf(expected).size(), 122u);
    EXPECT_EQ(carFileText(CarData{}), expected);

    TempDir dir;
    ASSERT_TRUE(writeCarFile(dir.file("new.qbx"), CarData{}));
    EXPECT_EQ(readBytes(dir.file("new.qbx")), expected);
}

TEST(CarFile, LinesFollowTheFileOrder) {
    const auto lines = linesOf(carFileText(numberedCar()));
    ASSERT_EQ(lines.size(), 122u);
    for (int n = 1; n <= 119; ++n) EXPECT_EQ(lines[n - 1], std::to_string(n)) << "line " << n;
    EXPECT_EQ(lines[119], "\"Ford\"");
    EXPECT_EQ(lines[120], "\"alcohol\"");
    EXPECT_EQ(lines[121], "\"stock\"");
}

TEST(CarFile, NumbersUsePlainTextWithTheLeadingZero) {
    CarData car;
    car.inputs[Input::Wheelbase] = 0.5;
    car.inputs[Input::TireCenterRF] = -0.25;
    car.inputs[Input::TireCenterLF] = 1e20;
    car.inputs[Input::TireCenterRR] = 1.5e-7;
    car.inputs[Input::TireCenterLR] = 2.50;
    car.rollstiffness = {-5, 105};
    const auto lines = linesOf(carFileText(car));
    EXPECT_EQ(lines[0], "0.5");
    EXPECT_EQ(lines[1], "-0.25");
    // Very large and very small magnitudes are written in exponent form, with uppercase E and a
    // signed two-digit exponent.
    EXPECT_EQ(lines[2], "1E+20");
    EXPECT_EQ(lines[3], "1.5E-07");
    EXPECT_EQ(lines[4], "2.5");
    EXPECT_EQ(lines[113], "-5");
    EXPECT_EQ(lines[114], "105");
}

TEST(CarFile, SaveThenOpenGivesTheSameCar) {
    TempDir dir;
    const CarData saved = awkwardCar();
    ASSERT_TRUE(writeCarFile(dir.file("car.qbx"), saved));
    // Starting from numberedCar rather than a default car means a member the reader skips keeps a
    // number that differs from the saved one.
    CarData opened = numberedCar();
    ASSERT_TRUE(readCarFile(dir.file("car.qbx"), opened));
    expectSameCar(opened, saved);
}

TEST(CarFile, OpeningTwiceAndSavingOverWorks) {
    TempDir dir;
    const std::string path = dir.file("car.qbx");
    ASSERT_TRUE(writeCarFile(path, numberedCar()));
    CarData a, b;
    ASSERT_TRUE(readCarFile(path, a));
    ASSERT_TRUE(readCarFile(path, b));
    expectSameCar(a, b);
    ASSERT_TRUE(writeCarFile(path, awkwardCar()));
    ASSERT_TRUE(readCarFile(path, a));
    expectSameCar(a, awkwardCar());
    // Only car.qbx remains after two saves, so any temporary file used while saving must be gone.
    EXPECT_EQ(dir.entryCount(), 1u);  // no temporary file left behind
}

TEST(CarFile, ReaderTakesOtherSpellingsOfTheSameValues) {
    // Commas and LF, ".5" without the zero, signs, exponents, blanks, an
    // unquoted text and "55.0" for a whole number.
    std::ostringstream text;
    // These five fields on one line are the first five inputs, in order.
    text << ".5, -.25 ,+3,1.5e-7,1E+20\n";
    // Fields 6 to 113, one per line, so the next line starts at field 114, the rollstiffness pair.
    for (int i = 5; i < 113; ++i) text << "0\n";
    // "55.0,45" fills rollstiffness and four zeros the wheel rates; then come the three texts:
    // unquoted with blanks trimmed, quoted empty, and quoted.
    text << "55.0,45\n0,0,0,0\n Ford ,\"\",\"stock\"\n";
    CarData car;
    ASSERT_TRUE(readCarText(text.str(), car));
    EXPECT_EQ(car.inputs[Input::Wheelbase], 0.5);
    EXPECT_EQ(car.inputs[Input::TireCenterRF], -0.25);
    EXPECT_EQ(car.inputs[Input::TireCenterLF], 3);
    EXPECT_EQ(car.inputs[Input::TireCenterRR], 1.5e-7);
    EXPECT_EQ(car.inputs[Input::TireCenterLR], 1e20);
    EXPECT_EQ(car.rollstiffness, (std::array<std::int32_t, 2>{55, 45}));
    EXPECT_EQ(car.suspstyle, "Ford");
    EXPECT_EQ(car.fueltype, "");
    EXPECT_EQ(car.swaybartype, "stock");
}

TEST(CarFile, FieldsAfterTheLastAreIgnored) {
    // The reader stops after the 122nd field, so the extra line and the unterminated quote after
    // it are never parsed.
    const std::string text = carFileText(numberedCar()) + "more\r\n\"unterminated";
    CarData car;
    ASSERT_TRUE(readCarText(text, car));
    expectSameCar(car, numberedCar());
}

TEST(CarFile, A121FieldFileFailsWithAllButTheLastTextRead) {
    auto lines = linesOf(carFileText(numberedCar()));
    lines.pop_back();
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";

    // Starts as awkwardCar so stored fields show as numberedCar values and unstored ones keep the
    // awkward values.
    CarData car = awkwardCar();
    // The read fails for want of the 122nd field, yet the 121 before it are already stored.
    EXPECT_FALSE(readCarText(text, car));
    CarData expected = numberedCar();
    expected.swaybartype = awkwardCar().swaybartype;  // the one field not read
    expectSameCar(car, expected);
}

// A bad field at `line` stops the reading there: the lines before are stored,
// the member of that line and everything after keep their old values.
struct BadField {
    int line;
    std::string text;
};

class BadFieldTable : public ::testing::TestWithParam<BadField> {};

TEST_P(BadFieldTable, StopsThereKeepingWhatCameBefore) {
    const BadField& bad = GetParam();
    auto lines = linesOf(carFileText(numberedCar()));
    lines[bad.line - 1] = bad.text;
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";

    const CarData old = awkwardCar();
    CarData car = old;
    EXPECT_FALSE(readCarText(text, car));
    // Only the inputs are checked one by one; the later lines by a member each.
    for (int i = 0; i < kInputCount; ++i)
        EXPECT_EQ(car.inputs[i], i + 1 < bad.line ? i + 1 : old.inputs[i]) << "input " << i;
    const bool armsRead = bad.line > 88, stiffnessRead = bad.line > 115;
    EXPECT_EQ(car.arm(35), armsRead ? numberedCar().arm(35) : old.arm(35));
    EXPECT_EQ(car.rollstiffness[1], stiffnessRead ? 115 : old.rollstiffness[1]);
    EXPECT_EQ(car.suspstyle, old.suspstyle);
    EXPECT_EQ(car.swaybartype, old.swaybartype);
}

INSTANTIATE_TEST_SUITE_P(Lines, BadFieldTable, ::testing::Values(
    BadField{1, "abc"},
    BadField{1, "12abc"},
    BadField{2, "nan"},
    BadField{3, "inf"},
    BadField{4, "-inf"},
    BadField{5, "1e999"},
    BadField{6, "\"5\""},
    BadField{7, ""},
    BadField{8, "1e"},
    BadField{52, "Ford"},
    BadField{60, "x"},
    BadField{89, "NaN"},
    BadField{114, "55.5"},
    BadField{115, "3000000000"},
    BadField{115, "abc"},
    BadField{116, "\"\""},
    BadField{120, "\"Ford"}));  // a quote left open

TEST(CarFile, QuotesInATextAreLeftOutSoTheFileStaysReadable) {
    CarData car;
    car.suspstyle = "Fo\"rd";
    const auto lines = linesOf(carFileText(car));
    // The inner quote is dropped, not doubled or escaped.
    EXPECT_EQ(lines[119], "\"Ford\"");
    CarData back;
    EXPECT_TRUE(readCarText(carFileText(car), back));
    EXPECT_EQ(back.suspstyle, "Ford");
}

TEST(CarFile, ATextTooLongForTheFileIsCutSoTheFileStaysReadable) {
    CarData car;
    car.fueltype = std::string(kMaxCarTextLength + 100, 'a');
    CarData back;
    ASSERT_TRUE(readCarText(carFileText(car), back));
    // The writer cuts the text to kMaxCarTextLength characters, and those are what read back.
    EXPECT_EQ(back.fueltype, std::string(kMaxCarTextLength, 'a'));
}

// Car files saved again by other editors: a UTF-8 byte-order mark first, line
// ends changed, and CR CR LF from a CRLF layer applied twice.
struct ForeignForm {
    std::string name, mark, lineEnd;
};

class ForeignCarFile : public ::testing::TestWithParam<ForeignForm> {};

TEST_P(ForeignCarFile, Opens) {
    std::string text = carFileText(numberedCar());
    // Advancing past the whole replacement keeps the search from matching the "\r\n" that an
    // inserted "\r\r\n" holds from its second byte.
    for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += GetParam().lineEnd.size())
        text.replace(at, 2, GetParam().lineEnd);
    TempDir dir;
    writeBytes(dir.file("car.qbx"), GetParam().mark + text);
    CarData car;
    ASSERT_TRUE(readCarFile(dir.file("car.qbx"), car));
    expectSameCar(car, numberedCar());
}

INSTANTIATE_TEST_SUITE_P(Forms, ForeignCarFile, ::testing::Values(
    ForeignForm{"MarkCrLf", "\xEF\xBB\xBF", "\r\n"},
    ForeignForm{"MarkLf", "\xEF\xBB\xBF", "\n"},
    ForeignForm{"CrCrLf", "", "\r\r\n"},
    ForeignForm{"MarkCrCrLf", "\xEF\xBB\xBF", "\r\r\n"}),
    [](const auto& info) { return info.param.name; });

TEST(CarFile, OpenFailsOnMissingFileAndFolder) {
    TempDir dir;
    CarData car = numberedCar();
    EXPECT_FALSE(readCarFile(dir.file("missing.qbx"), car));
    // A folder path and an empty path must fail just as a missing file does.
    EXPECT_FALSE(readCarFile(dir.path().string(), car));
    EXPECT_FALSE(readCarFile("", car));
    // None of the failed opens may change the car.
    expectSameCar(car, numberedCar());
}

}  // namespace
}  // namespace veltrace
