// Whatever the readers take into the record, Save writes so that Open reads
// it back: the same texts and whole numbers, the numbers as the writer's 15
// digits give them, and the file written again is the same file.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "cardata/carfile.h"
#include "testfiles.h"

namespace veltrace {
namespace {

// Every double of the record, in the file's order.
std::vector<double> numbersOf(const CarData& car) {
    // Order: inputs, armpoints by axis then point, instant centers, roll centers, cgpos, wheel
    // rates, fuel data, added weights, then removed weights. Both records give the same sequence,
    // so numbers are compared by index.
    std::vector<double> v(car.inputs.begin(), car.inputs.end());
    for (const auto& axis : car.armpoints)
        for (const auto& point : axis) v.insert(v.end(), std::begin(point), std::end(point));
    for (const auto& c : car.instantcenters) v.insert(v.end(), std::begin(c), std::end(c));
    for (const auto& c : car.rollcenters) v.insert(v.end(), std::begin(c), std::end(c));
    for (const auto* a : {&car.cgpos}) v.insert(v.end(), a->begin(), a->end());
    for (const auto* a : {&car.wheelratevals, &car.fueldata, &car.addweightdata, &car.subweightdata})
        v.insert(v.end(), a->begin(), a->end());
    return v;
}

// Saves `first` and opens it again, through a real file when `dir` is given.
void expectSavesAndOpensAgain(const CarData& first, const std::string& context,
                              const test::TempDir* dir = nullptr) {
    const std::string saved = carFileText(first);
    CarData second;
    // Preset so that a reader which skipped the swaybartype field is caught by the comparison with
    // first below.
    second.swaybartype = "not read";
    // With a folder the record goes through writeCarFile and readCarFile on disk; without one,
    // only through the text functions.
    if (dir) {
        ASSERT_TRUE(writeCarFile(dir->file("car.qbx"), first)) << context;
        ASSERT_TRUE(readCarFile(dir->file("car.qbx"), second)) << context;
    } else {
        ASSERT_TRUE(readCarText(saved, second)) << context;
    }
    // Byte equality of the second save shows that saving again gives the same file.
    EXPECT_EQ(carFileText(second), saved) << context;
    EXPECT_EQ(second.suspstyle, first.suspstyle) << context;
    EXPECT_EQ(second.fueltype, first.fueltype) << context;
    EXPECT_EQ(second.swaybartype, first.swaybartype) << context;
    EXPECT_EQ(second.rollstiffness, first.rollstiffness) << context;
    const auto a = numbersOf(first), b = numbersOf(second);
    // The relative bound allows for the writer's 15 digits. For example, 0.30000000000000004 saved
    // as 0.3 reads back about 5.6e-17 away, under 1e-14 × 0.3 = 3e-15. A zero must come back
    // exactly zero.
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_LE(std::fabs(a[i] - b[i]), 1e-14 * std::fabs(a[i])) << context << " number " << i;
}

// 102 numbers, then the style field.
std::string kmrWithStyle(const std::string& styleField) {
    std::string text;
    // Fields 1 to 102, four to a line, so the style is field 103.
    for (int i = 1; i <= 102; ++i) text += std::to_string(i) + (i % 4 ? "," : "\r\n");
    return text + styleField + "\r\n";
}

// A car file whose suspstyle line (120) is `styleField`.
std::string carWithStyle(const std::string& styleField) {
    std::string text;
    for (int i = 0; i < 119; ++i) text += "1\r\n";
    return text + styleField + "\r\n\"\"\r\n\"nascar\"\r\n";
}

struct TextCase {
    std::string name;
    std::string field;  // as it stands in the file
    bool taken;
};

class TextLimits : public ::testing::TestWithParam<TextCase> {};

// Both readers are given the same field and must agree on whether to take it.
TEST_P(TextLimits, BothReadersTakeOnlyWhatCanBeSaved) {
    const TextCase& c = GetParam();
    CarData imported;
    imported.suspstyle = "old";
    EXPECT_EQ(readKmrText(kmrWithStyle(c.field), imported), c.taken);
    CarData opened;
    EXPECT_EQ(readCarText(carWithStyle(c.field), opened), c.taken);
    // A refused import must leave the style it found.
    if (!c.taken) {
        EXPECT_EQ(imported.suspstyle, "old");
        return;
    }
    test::TempDir dir;
    expectSavesAndOpensAgain(imported, "import", &dir);
    expectSavesAndOpensAgain(opened, "open", &dir);
}

const std::size_t kLongest = kMaxCarTextLength;
std::string letters(std::size_t n) { return std::string(n, 'F'); }
std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

INSTANTIATE_TEST_SUITE_P(Fields, TextLimits, ::testing::Values(
    TextCase{"Short", inQuotes("Ford"), true},
    TextCase{"Empty", inQuotes(""), true},
    TextCase{"CommaBlanksLineEndsNul", inQuotes(std::string(" a,\tb\r\n\r\r\nc\0 ", 13)), true},
    TextCase{"LongestQuoted", inQuotes(letters(kLongest)), true},
    TextCase{"LongestUnquoted", letters(kLongest), true},
    TextCase{"LongestUnquotedWithBlanks", " " + letters(kLongest) + " ", true},
    TextCase{"OneBelowLongestWithABlankBefore", " " + inQuotes(letters(kLongest - 1)), true},
    TextCase{"OneOverUnquoted", letters(kLongest + 1), false},
    TextCase{"TwoOverUnquoted", letters(kLongest + 2), false},
    TextCase{"OneOverQuoted", inQuotes(letters(kLongest + 1)), false},
    TextCase{"QuoteInsideUnquoted", "Fo\"rd", false},
    TextCase{"QuoteAtTheEndUnquoted", "Ford\"", false}),
    [](const auto& info) { return info.param.name; });

struct NumberCase {
    std::string name;
    std::string field;
    bool taken;
};

class NumberLimits : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberLimits, EveryNumberTakenCanBeSaved) {
    const NumberCase& c = GetParam();
    for (int line : {1, 53, 119}) {  // an input, an A-arm point, a wheel rate
        std::string text;
        for (int i = 1; i <= 119; ++i) text += (i == line ? c.field : "0") + "\r\n";
        text += "\"\"\r\n\"\"\r\n\"nascar\"\r\n";
        CarData car;
        ASSERT_EQ(readCarText(text, car), c.taken) << "line " << line;
        if (c.taken) expectSavesAndOpensAgain(car, c.name);
    }
}

// 1.79769313486231E+308 lies below the largest double and is taken. 1.79769313486232E+308 lies
// above it and is refused. 1e-400 underflows and is still taken, and a 17-digit value is taken and
// compared within the 15-digit bound.
INSTANTIATE_TEST_SUITE_P(Fields, NumberLimits, ::testing::Values(
    NumberCase{"Largest", "1.7976931348623157E+308", true},
    NumberCase{"LargestNegative", "-1.7976931348623157e308", true},
    NumberCase{"Largest15Digits", "1.79769313486231E+308", true},
    NumberCase{"Above15DigitsOfTheLargest", "1.79769313486232E+308", false},
    NumberCase{"SmallestNormal", "2.2250738585072014E-308", true},
    NumberCase{"SmallestDenormal", "4.9406564584124654E-324", true},
    NumberCase{"TooSmallToHold", "1e-400", true},
    NumberCase{"SeventeenDigits", "0.30000000000000004", true}),
    [](const auto& info) { return info.param.name; });

// Random files: numbers of every size in every spelling, texts of every length
// up to past the limits, made of the characters that matter (commas, quotes,
// blanks, line ends, NUL, the bytes of a byte-order mark), quoted or not,
// between all kinds of separators. Many are refused; every one taken must
// save and open again.
class RandomFiles {
public:
    // About one generator in four is hostile.
    explicit RandomFiles(unsigned seed) : random_(seed) { hostile_ = pick(4) == 0; }

    std::string number() {
        double v = 0;
        std::size_t kind = pick(5);
        // Kinds 0–4 are drawn, but 3 is turned into 4, so a refused number (kind 3) comes only
        // from a hostile generator, once in 30 calls.
        if (kind == 3) kind = 4;
        if (hostile_ && pick(30) == 0) kind = 3;
        bool shortest = pick(3) == 0;
        switch (kind) {
        case 0: {  // any finite double
            std::uint64_t bits = random64();
            std::memcpy(&v, &bits, sizeof v);
            // Bit patterns for infinities and NaNs become 0, so kind 0 gives only finite values.
            if (!std::isfinite(v)) v = 0;
            break;
        }
        // An integer in [-1000000, 1000000] divided by 10^0 up to 10^7, giving up to seven
        // decimals.
        case 1: v = static_cast<double>(static_cast<std::int64_t>(random64() % 2000001) - 1000000) / std::pow(10, pick(8)); break;
        case 2: {
            const double edges[] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                                    std::numeric_limits<double>::denorm_min(), 1.79769313486231e308,
                                    123456789012345.0, 1e15, 1e-5, 0.1, -0.0, 0};
            v = edges[pick(std::size(edges))] * (pick(2) ? -1 : 1);
            shortest = true;  // fewer digits could round past the largest double
            break;
        }
        // "1e999" overflows a double and "abc" is no number; both are padded with blanks like any
        // field.
        case 3: return blanks() + std::string(pick(2) ? "1e999" : "abc") + blanks();  // refused
        // The top 53 bits fit a double's mantissa exactly, and ldexp scales them by 2^-100 up to
        // 2^99.
        default: v = std::ldexp(static_cast<double>(random64() >> 11), static_cast<int>(pick(200)) - 100);
        }
        char buf[64];
        // Between 1 and 17 significant digits, so many spellings do not give back the exact
        // double. The round trip compares against the value that was read, not the one drawn.
        const int digits = 1 + static_cast<int>(pick(17));
        auto [end, ec] = shortest ? std::to_chars(buf, buf + sizeof buf, v)
                                  : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits);
        std::string s(buf, end);
        // Only a leading "0." is shortened, so "0.5" becomes ".5" while "-0.5" stays as it is.
        if (pick(4) == 0 && s.rfind("0.", 0) == 0) s.erase(0, 1);  // ".5"
        // A plus sign is never added before a minus.
        if (pick(4) == 0 && s[0] != '-') s.insert(0, "+");
        if (pick(2)) for (char& ch : s) if (ch == 'e') ch = 'E';
        return blanks() + s + blanks();
    }

    std::string whole() {
        switch (pick(4)) {
        case 0: return std::to_string(static_cast<std::int32_t>(random64()));
        case 1: return std::to_string(static_cast<std::int32_t>(random64())) + ".0";
        // -2147483648 is the smallest 32-bit int; 2147483648, one past the largest, appears only
        // from hostile generators.
        case 2: return hostile_ && pick(2) ? "2147483648" : "-2147483648";
        default: return std::to_string(pick(101));
        }
    }

    std::string text() {
        static const std::string kChars[] = {"F", "o", " ", "\t", ",", "\"", "\r", "\n",
                                             std::string(1, '\0'), "\xEF", "\xBB", "\xBF", "\xC3\xA9"};
        // The lengths around kLongest put texts on both sides of the limit.
        const std::size_t lengths[] = {0, 1, 2, pick(40), kLongest - 2, kLongest - 1, kLongest, kLongest + 1, kLongest + 2};
        const std::size_t length = lengths[pick(std::size(lengths))];
        const bool plain = pick(3) == 0;  // mostly letters, so long texts are often taken
        std::string s;
        while (s.size() < length) s += plain || pick(4) ? "F" : kChars[pick(std::size(kChars))];
        s.resize(length);
        // Quoted two times in three; unquoted texts holding commas or quotes will mostly be
        // refused.
        return blanks() + (pick(3) ? inQuotes(s) : s) + blanks();
    }

    std::string separator() {
        static const char* const kSeparators[] = {",", "\r\n", "\n", "\r", "\r\r\n"};
        // CR LF seven times in eight, otherwise any of the five separators, CR LF among them.
        return pick(8) ? "\r\n" : kSeparators[pick(std::size(kSeparators))];
    }

    std::string start() { return pick(6) ? "" : "\xEF\xBB\xBF"; }

    std::string carFile() {
        std::string file = start();
        for (int line = 1; line <= 122; ++line) {
            file += line <= 113 ? number() : line <= 115 ? whole() : line <= 119 ? number() : text();
            file += separator();
        }
        return file;
    }

    std::string kmrFile() {
        std::string file = start();
        // 102 numbers, then the style text as field 103.
        for (int field = 1; field <= 102; ++field) file += number() + separator();
        return file + text() + separator();
    }

private:
    std::size_t pick(std::size_t n) { return static_cast<std::size_t>(random64() % n); }
    std::uint64_t random64() { return random_(); }
    // No blanks four times in five; otherwise up to two spaces or tabs.
    std::string blanks() { return pick(5) ? "" : std::string(pick(3), pick(2) ? ' ' : '\t'); }

    std::mt19937_64 random_;
    bool hostile_ = false;  // puts in a number that must be refused now and then
};

TEST(RoundTrip, EveryCarFileTakenSavesAndOpensAgain) {
    test::TempDir dir;
    int taken = 0, refused = 0, longestTexts = 0;
    // Each seed gives a fixed file, so a failure can be found again from the seed named in its
    // context.
    for (unsigned seed = 0; seed < 2000; ++seed) {
        RandomFiles random(seed);
        CarData first;
        if (!readCarText(random.carFile(), first)) {
            ++refused;
            continue;
        }
        ++taken;
        for (const std::string* t : {&first.suspstyle, &first.fueltype, &first.swaybartype})
            longestTexts += t->size() == kMaxCarTextLength;
        // Every 50th seed also goes through a real file on disk.
        expectSavesAndOpensAgain(first, "car seed " + std::to_string(seed), seed % 50 ? nullptr : &dir);
        // The test stops at the first failing seed.
        if (HasFailure()) return;
    }
    // The files must reach both sides of the limits, or the loop proves little.
    EXPECT_GT(taken, 0);
    EXPECT_GT(refused, 0);
    EXPECT_GT(longestTexts, 0);
}

TEST(RoundTrip, EveryArmFileTakenSavesAndOpensAgain) {
    test::TempDir dir;
    int taken = 0, refused = 0, longestTexts = 0;
    for (unsigned seed = 0; seed < 2000; ++seed) {
        // The offset keeps the arm files' seeds apart from those of the car files.
        RandomFiles random(seed + 100000);
        CarData first;
        if (!readKmrText(random.kmrFile(), first)) {
            ++refused;
            continue;
        }
        ++taken;
        longestTexts += first.suspstyle.size() == kMaxCarTextLength;
        expectSavesAndOpensAgain(first, "arm seed " + std::to_string(seed), seed % 50 ? nullptr : &dir);
        if (HasFailure()) return;
    }
    EXPECT_GT(taken, 0);
    EXPECT_GT(refused, 0);
    EXPECT_GT(longestTexts, 0);
}

}  // namespace
}  // namespace veltrace
