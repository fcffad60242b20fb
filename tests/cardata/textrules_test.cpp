/*
 * Uses tables to fix the text and number rules. leadingNumber reads the number at the start of a
 * text. strictNumber accepts a text only when all of it is one number. leadingNumberFits tells
 * out-of-range numbers apart. plainText and signedText write values back as text. The floor
 * helpers cut to hundredths, tenths or whole numbers, and roundHalfEven32 rounds into int32. Each
 * parameterized table pairs an input with the result the code must give. Several checks also
 * require that no -0 comes out, because EXPECT_EQ treats -0 and 0 as equal.
 */
#include "cardata/textrules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace veltrace {
namespace {

// Non-finite inputs for the writing, floor and rounding tables; plainText writes each of them as
// "0".
const double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();

// leading is what leadingNumber must return; a nullopt strict means strictNumber must reject the
// text.
struct ParseCase {
    std::string text;
    double leading;                 // leadingNumber
    std::optional<double> strict;   // strictNumber
};

// googletest uses this to name a failing case; the cut to 40 characters keeps the 400-digit texts
// from flooding the output.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text.substr(0, 40) << '"'; }

class ParseTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, ReadsAsDecided) {
    const ParseCase& c = GetParam();
    const double got = leadingNumber(c.text);
    EXPECT_EQ(got, c.leading) << '"' << c.text << '"';
    EXPECT_FALSE(got == 0 && std::signbit(got)) << "no -0 for \"" << c.text << '"';
    const auto strict = strictNumber(c.text);
    EXPECT_EQ(strict, c.strict) << '"' << c.text << '"';
    if (strict) {
        EXPECT_FALSE(*strict == 0 && std::signbit(*strict));
    }
}

// 400 sevens overflow a double; kTiny400 underflows it, so leadingNumber and strictNumber read it
// as 0.
const std::string k400Digits(400, '7');
const std::string kTiny400 = "0." + std::string(399, '0') + "1";

INSTANTIATE_TEST_SUITE_P(Texts, ParseTable, ::testing::Values(
    ParseCase{"12.5", 12.5, 12.5},
    ParseCase{"12.5.3", 12.5, std::nullopt},
    ParseCase{"12abc", 12, std::nullopt},
    ParseCase{"", 0, std::nullopt},
    ParseCase{"   ", 0, std::nullopt},
    ParseCase{"1e", 1, std::nullopt},
    ParseCase{"1e+", 1, std::nullopt},
    ParseCase{"1E3", 1000, 1000},
    ParseCase{"1.5e-7", 1.5e-7, 1.5e-7},
    ParseCase{"-", 0, std::nullopt},
    ParseCase{".", 0, std::nullopt},
    ParseCase{"-.", 0, std::nullopt},
    ParseCase{"e5", 0, std::nullopt},
    ParseCase{"+5", 5, 5},
    ParseCase{" 5", 5, 5},
    ParseCase{"\t5 ", 5, 5},
    ParseCase{"5 6", 5, std::nullopt},
    ParseCase{".5", 0.5, 0.5},
    ParseCase{"-.25", -0.25, -0.25},
    ParseCase{"5.", 5, 5},
    ParseCase{"007", 7, 7},
    ParseCase{"-0", 0, 0.0},
    ParseCase{"-0.0e5", 0, 0.0},
    ParseCase{"1e400", 0, std::nullopt},
    ParseCase{"-1e400", 0, std::nullopt},
    ParseCase{"1e999", 0, std::nullopt},
    ParseCase{"1e99999999999999999999999", 0, std::nullopt},
    ParseCase{"1e-400", 0, 0.0},
    ParseCase{"-1e-400", 0, 0.0},
    ParseCase{k400Digits, 0, std::nullopt},
    ParseCase{kTiny400, 0, 0.0},
    ParseCase{"1" + std::string(300, '0'), 1e300, 1e300},
    ParseCase{"nan", 0, std::nullopt},
    ParseCase{"NaN", 0, std::nullopt},
    ParseCase{"inf", 0, std::nullopt},
    ParseCase{"-infinity", 0, std::nullopt},
    ParseCase{"0x1A", 0, std::nullopt},
    ParseCase{"1,5", 1, std::nullopt},
    ParseCase{"646.666666666667", 646.666666666667, 646.666666666667}));

// A leading number fits unless it is read as 0 only because it cannot be held.
TEST(LeadingNumberFits, OnlyNumbersBeyondADouble) {
    // Only values a double cannot hold give false: overflow such as 1e309 and underflow such as
    // "1e-400". Non-numbers and "0e99999" fit, because they are 0 by rule rather than by range.
    const std::pair<std::string, bool> cases[] = {
        {"12.5", true}, {"", true}, {"abc", true}, {".", true}, {"0", true}, {"-0", true},
        {"12.5.3", true}, {"6.50", true}, {"0e99999", true},
        {"1" + std::string(308, '0'), true},           // 1e308
        {"12345678901234567890", true},                // rounds to the nearest double
        {"1" + std::string(309, '0'), false},          // 1e309
        {k400Digits, false}, {"-" + k400Digits, false}, {k400Digits + "abc", false},
        {" " + k400Digits, false}, {"1e400", false}, {kTiny400, false}, {"1e-400", false},
    };
    for (const auto& [text, fits] : cases) {
        EXPECT_EQ(leadingNumberFits(text), fits) << '"' << text.substr(0, 40) << '"';
        // What does not fit is what leadingNumber reads as 0.
        if (!fits) {
            EXPECT_EQ(leadingNumber(text), 0.0);
        }
    }
}

// signedText puts a space before values that are not negative and drops the 0 before the point:
// 0.5 gives " .5" and -0.25 gives "-.25".
struct TextCase {
    double value;
    std::string plain;
    std::string withSign;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.plain; }

class TextTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextTable, WritesAsDecided) {
    const TextCase& c = GetParam();
    EXPECT_EQ(plainText(c.value), c.plain);
    EXPECT_EQ(signedText(c.value), c.withSign);
}

// Values are written with 15 significant digits, so 1940/3 becomes "646.666666666667" and 0.1 +
// 0.2 becomes "0.3". 123456789012345 has 15 digits and stays plain, but 1e15 turns into "1E+15".
// 0.0001 stays plain, while 1.5e-7 becomes "1.5E-07" with a two-digit exponent.
INSTANTIATE_TEST_SUITE_P(Numbers, TextTable, ::testing::Values(
    TextCase{0, "0", " 0"},
    TextCase{-0.0, "0", " 0"},
    TextCase{0.5, "0.5", " .5"},
    TextCase{0.25, "0.25", " .25"},
    TextCase{-0.25, "-0.25", "-.25"},
    TextCase{12.5, "12.5", " 12.5"},
    TextCase{-3.01, "-3.01", "-3.01"},
    TextCase{700, "700", " 700"},
    TextCase{2.50, "2.5", " 2.5"},
    TextCase{1940.0 / 3, "646.666666666667", " 646.666666666667"},
    TextCase{0.1 + 0.2, "0.3", " .3"},
    TextCase{123456789012345, "123456789012345", " 123456789012345"},
    TextCase{1e15, "1E+15", " 1E+15"},
    TextCase{1e20, "1E+20", " 1E+20"},
    TextCase{-1e20, "-1E+20", "-1E+20"},
    TextCase{1.5e-7, "1.5E-07", " 1.5E-07"},
    TextCase{0.0001, "0.0001", " .0001"},
    TextCase{1e-300, "1E-300", " 1E-300"},
    TextCase{kInf, "0", " 0"},
    TextCase{-kInf, "0", " 0"},
    TextCase{kNan, "0", " 0"}));

// Writing with 15 digits and then reading strictly gives back the same double for each of these
// values.
TEST(TextRules, FifteenDigitValuesSurviveTheTextForm) {
    for (double v : {0.1, 0.333333333333333, -3.01, 1e20, 1.5e-7, 123456789012345.0, 1e-5, 987654.321, -0.5})
        EXPECT_EQ(strictNumber(plainText(v)), v) << plainText(v);
}

struct FloorCase {
    double x;
    double hundredths;
    double tenths;
};

class FloorTable : public ::testing::TestWithParam<FloorCase> {};

TEST_P(FloorTable, CutsTowardMinusInfinity) {
    const FloorCase& c = GetParam();
    EXPECT_EQ(floorHundredths(c.x), c.hundredths) << c.x;
    EXPECT_EQ(floorTenths(c.x), c.tenths) << c.x;
    EXPECT_FALSE(std::signbit(floorHundredths(c.x)) && floorHundredths(c.x) == 0);
    EXPECT_FALSE(std::signbit(floorTenths(c.x)) && floorTenths(c.x) == 0);
}

INSTANTIATE_TEST_SUITE_P(Values, FloorTable, ::testing::Values(
    FloorCase{-3.001, -3.01, -3.1},
    FloorCase{10.1275, 10.12, 10.1},
    FloorCase{0.29, 0.29, 0.2},     // 100 * 0.29 is 28.999999999999996 in binary
    FloorCase{1.1, 1.1, 1.1},       // 10 * 1.1 is 11.000000000000002, fine either way
    FloorCase{4.35, 4.35, 4.3},
    FloorCase{-0.29, -0.29, -0.3},
    FloorCase{-0.001, -0.01, -0.1},
    FloorCase{0.001, 0, 0},
    FloorCase{-1e-20, -0.01, -0.1},
    FloorCase{1e-20, 0, 0},
    FloorCase{0, 0, 0},
    FloorCase{-0.0, 0, 0},
    FloorCase{646.666666666667, 646.66, 646.6},
    FloorCase{-646.666666666667, -646.67, -646.7},
    FloorCase{2.0 / 3, 0.66, 0.6},
    FloorCase{1e20, 1e20, 1e20},
    FloorCase{-5, -5, -5},
    FloorCase{123456789.987, 123456789.98, 123456789.9}));

TEST(TextRules, FloorToWholeNumbers) {
    // The first case only passes if a binary value a hair below a whole number is not cut down to
    // the number below it: 57.999999999999993 must give 58, not 57.
    const std::pair<double, double> cases[] = {
        {1740.0 / 3000 * 100, 58},  // 57.999999999999993 in binary
        {52.9, 52},
        {-3.001, -4},
        {-0.5, -1},
        {0.999, 0},
        {-1e-20, -1},
        {1e20, 1e20},
    };
    for (auto [x, whole] : cases) EXPECT_EQ(floorWhole(x), whole) << x;
    // The result must be +0, not -0.
    EXPECT_FALSE(std::signbit(floorWhole(0.5)));
}

TEST(TextRules, FloorPassesNonFiniteValuesThrough) {
    EXPECT_EQ(floorHundredths(kInf), kInf);
    EXPECT_TRUE(std::isnan(floorTenths(kNan)));
}

struct RoundCase {
    double x;
    // nullopt marks a value with no int32 result: it is out of range or not finite.
    std::optional<std::int32_t> expected;
};

class RoundTable : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundTable, HalvesGoToEven) { EXPECT_EQ(roundHalfEven32(GetParam().x), GetParam().expected) << GetParam().x; }

// Exact halves go to the even neighbour: 54.5 gives 54, 55.5 gives 56 and -2.5 gives -2.
// 2147483647.5 rounds to 2147483648, which int32 cannot hold, so the result is nullopt.
// -2147483648.5 rounds to the even -2147483648, which still fits.
INSTANTIATE_TEST_SUITE_P(Values, RoundTable, ::testing::Values(
    RoundCase{54.5, 54},
    RoundCase{55.5, 56},
    RoundCase{0.5, 0},
    RoundCase{1.5, 2},
    RoundCase{-2.5, -2},
    RoundCase{-3.5, -4},
    RoundCase{54.4999, 54},
    RoundCase{54.5001, 55},
    RoundCase{-0.4, 0},
    RoundCase{2147483647.0, 2147483647},
    RoundCase{2147483647.4, 2147483647},
    RoundCase{2147483647.5, std::nullopt},
    RoundCase{-2147483648.0, -2147483647 - 1},
    RoundCase{-2147483648.5, -2147483647 - 1},
    RoundCase{-2147483649.0, std::nullopt},
    RoundCase{1e20, std::nullopt},
    RoundCase{kInf, std::nullopt},
    RoundCase{kNan, std::nullopt}));

TEST(TextRules, LeftCharsCutsAndNeverOverruns) {
    // leftChars keeps the first n characters and returns the whole text when it is shorter than n.
    EXPECT_EQ(leftChars("Wheelbase", 5), "Wheel");
    EXPECT_EQ(leftChars("abc", 10), "abc");
    EXPECT_EQ(leftChars("", 3), "");
    EXPECT_EQ(leftChars("abc", 0), "");
}

}  // namespace
}  // namespace veltrace
