/*
 * Tests FieldReader, which splits comma- and line-separated text into fields, marks the quoted
 * ones, and converts fields to numbers, int32 values or text on request. Each split case runs once
 * on a string and again through a stream read in chunks as small as one byte, so a separator,
 * quote or byte-order mark falling across chunks must give the same fields. A failure sticks: next
 * returns nothing afterwards and failed stays true. The last tests feed endless streams to show
 * that a runaway field fails after reading little rather than reading on.
 */
#include "cardata/fieldreader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace veltrace {
namespace {

// "q:" marks a quoted field in the expected list.
struct Outcome {
    std::vector<std::string> fields;
    bool failed = false;
    bool operator==(const Outcome& o) const { return fields == o.fields && failed == o.failed; }
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    for (const auto& f : o.fields) os << '[' << f << ']';
    return os << (o.failed ? " failed" : " ok");
}

// Reads fields until next() returns none, then records whether that end was a failure or just the
// end of the text.
Outcome readAll(FieldReader& reader) {
    Outcome out;
    while (auto f = reader.next()) out.fields.push_back((f->quoted ? "q:" : "") + f->text);
    out.failed = reader.failed();
    return out;
}

struct SplitCase {
    std::string name;
    std::string text;
    Outcome expected;
};

class SplitTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTable, FromText) {
    FieldReader reader(GetParam().text);
    EXPECT_EQ(readAll(reader), GetParam().expected);
}

// The same through a stream, with chunk boundaries falling everywhere.
TEST_P(SplitTable, FromStreamInSmallChunks) {
    // A chunk of 1 puts a boundary between every pair of bytes, such as inside a CR CR LF or a
    // byte-order mark; 65536 holds each case in one read.
    for (std::size_t chunk : {1, 2, 3, 7, 65536}) {
        std::istringstream in(GetParam().text);
        FieldReader reader(in, chunk);
        EXPECT_EQ(readAll(reader), GetParam().expected) << "chunk " << chunk;
    }
}

// Exactly the longest field allowed; one more character must fail.
const std::string kLongest(FieldReader::kMaxFieldLength, 'x');
const std::string kMark = "\xEF\xBB\xBF";  // UTF-8 byte-order mark

// "1," gives one field but "1,,2" gives three: a comma at the end of the text adds no empty field.
// CR alone ends a line, CR CR LF counts as one line end, and CR CR without LF as two. Blanks
// before a field count toward the length limit. Only a whole mark at the very start is dropped,
// and only once.
INSTANTIATE_TEST_SUITE_P(Texts, SplitTable, ::testing::Values(
    SplitCase{"Empty", "", {{}, false}},
    SplitCase{"Crlf", "1\r\n2\r\n", {{"1", "2"}, false}},
    SplitCase{"Lf", "1\n2\n", {{"1", "2"}, false}},
    SplitCase{"Cr", "1\r2\r", {{"1", "2"}, false}},
    SplitCase{"NoFinalLineEnd", "1\r\n2", {{"1", "2"}, false}},
    SplitCase{"Commas", "1,2, 3 ,4", {{"1", "2", "3", "4"}, false}},
    SplitCase{"BlanksAroundKept", " \t12.5 \t\r\n", {{"12.5"}, false}},
    SplitCase{"InnerBlanksKept", "a b\r\n", {{"a b"}, false}},
    SplitCase{"EmptyLine", "1\r\n\r\n2\r\n", {{"1", "", "2"}, false}},
    SplitCase{"TwoCommas", "1,,2", {{"1", "", "2"}, false}},
    SplitCase{"TrailingComma", "1,", {{"1"}, false}},
    SplitCase{"Quoted", "\"Ford\"\r\n", {{"q:Ford"}, false}},
    SplitCase{"QuotedEmpty", "\"\"\r\n\"\"\r\n", {{"q:", "q:"}, false}},
    SplitCase{"QuotedWithComma", "\"a,b\",3", {{"q:a,b", "3"}, false}},
    SplitCase{"QuotedWithLineEnd", "\"a\r\nb\"\r\n", {{"q:a\r\nb"}, false}},
    SplitCase{"QuotedBlanksKept", "  \" x \"  ,1", {{"q: x ", "1"}, false}},
    SplitCase{"QuoteInsideUnquoted", "ab\"c\r\n", {{"ab\"c"}, false}},
    SplitCase{"Unterminated", "1\r\n\"nascar\r\n", {{"1"}, true}},
    SplitCase{"JunkAfterQuote", "\"ab\"cd\r\n2", {{}, true}},
    SplitCase{"NulBytes", std::string("1\0" "2,3", 5), {{std::string("1\0" "2", 3), "3"}, false}},
    SplitCase{"LongestField", kLongest + "\r\n1", {{kLongest, "1"}, false}},
    SplitCase{"TooLong", "1\r\n" + kLongest + "x\r\n2", {{"1"}, true}},
    SplitCase{"TooLongQuoted", "\"" + kLongest + "\"", {{}, true}},
    SplitCase{"TooManyBlanks", std::string(FieldReader::kMaxFieldLength + 1, ' ') + "1", {{}, true}},
    // Files from other editors: a byte-order mark at the start, CR CR LF.
    SplitCase{"ByteOrderMark", kMark + "1,2\r\n", {{"1", "2"}, false}},
    SplitCase{"ByteOrderMarkThenQuote", kMark + " \"Ford\"", {{"q:Ford"}, false}},
    SplitCase{"ByteOrderMarkOnly", kMark, {{}, false}},
    SplitCase{"ByteOrderMarkThenLineEnd", kMark + "\r\n1", {{"", "1"}, false}},
    SplitCase{"PartOfAMarkIsText", kMark.substr(0, 2) + "1,2", {{kMark.substr(0, 2) + "1", "2"}, false}},
    SplitCase{"PartOfAMarkAlone", kMark.substr(0, 1), {{kMark.substr(0, 1)}, false}},
    SplitCase{"MarkAfterTheStartIsText", "1," + kMark + "2", {{"1", kMark + "2"}, false}},
    SplitCase{"TwoMarks", kMark + kMark + "1", {{kMark + "1"}, false}},
    SplitCase{"CrCrLf", "1\r\r\n2\r\r\n", {{"1", "2"}, false}},
    SplitCase{"CrCrLfEmptyLine", "1\r\r\n\r\r\n2", {{"1", "", "2"}, false}},
    SplitCase{"CrCrWithoutLf", "1\r\r2", {{"1", "", "2"}, false}},
    SplitCase{"CrCrAtTheEnd", "1\r\r", {{"1", ""}, false}},
    SplitCase{"CrCrCrLf", "1\r\r\r\n2", {{"1", "", "2"}, false}},
    SplitCase{"CrCrLfAfterAComma", "1,\r\r\n2", {{"1", "", "2"}, false}},
    SplitCase{"CrCrLfInsideQuotesKept", "\"a\r\r\nb\"\r\r\n1", {{"q:a\r\r\nb", "1"}, false}}),
    [](const auto& info) { return info.param.name; });

// number and whole hold the expected result of each conversion, nullopt where the field must be
// refused.
struct TypedCase {
    std::string field;
    std::optional<double> number;
    std::optional<std::int32_t> whole;
};

class TypedTable : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedTable, NumberAndWholeFields) {
    const TypedCase& c = GetParam();
    {
        // Separate readers, because a failed number() would leave the reader failed and whole()
        // would then get nothing.
        FieldReader reader(c.field + "\r\n");
        EXPECT_EQ(reader.number(), c.number) << c.field;
        EXPECT_EQ(reader.failed(), !c.number) << c.field;
    }
    {
        FieldReader reader(c.field + "\r\n");
        EXPECT_EQ(reader.whole(), c.whole) << c.field;
        EXPECT_EQ(reader.failed(), !c.whole) << c.field;
    }
}

// whole accepts a value written with a fraction or exponent only when it is integral and within
// int32: "55.0" and "5.5E+01" give 55, while "0.5" and "3000000000" fail; "1e999" fails both.
INSTANTIATE_TEST_SUITE_P(Fields, TypedTable, ::testing::Values(
    TypedCase{"0.5", 0.5, std::nullopt},
    TypedCase{".5", 0.5, std::nullopt},
    TypedCase{"-.5", -0.5, std::nullopt},
    TypedCase{"+2", 2, 2},
    TypedCase{"55", 55, 55},
    TypedCase{"55.0", 55, 55},
    TypedCase{"-3", -3, -3},
    TypedCase{"5.5E+01", 55, 55},
    TypedCase{"1.5E-07", 1.5e-7, std::nullopt},
    TypedCase{"3000000000", 3e9, std::nullopt},
    TypedCase{"-2147483648", -2147483648.0, -2147483647 - 1},
    TypedCase{"", std::nullopt, std::nullopt},
    TypedCase{"abc", std::nullopt, std::nullopt},
    TypedCase{"12abc", std::nullopt, std::nullopt},
    TypedCase{"\"12\"", std::nullopt, std::nullopt},
    TypedCase{"nan", std::nullopt, std::nullopt},
    TypedCase{"inf", std::nullopt, std::nullopt},
    TypedCase{"1e999", std::nullopt, std::nullopt},
    TypedCase{"1e", std::nullopt, std::nullopt}));

TEST(FieldReader, TextTakesQuotedContentsOrTheFieldAsWritten) {
    FieldReader reader("\"Ford\", stock ,\"\",12\r\n");
    EXPECT_EQ(reader.text(), "Ford");
    EXPECT_EQ(reader.text(), "stock");
    EXPECT_EQ(reader.text(), "");
    EXPECT_EQ(reader.text(), "12");
    EXPECT_FALSE(reader.failed());
    // Reading past the last field counts as a failure, not merely an empty result.
    EXPECT_EQ(reader.text(), std::nullopt);  // past the end
    EXPECT_TRUE(reader.failed());
}

TEST(FieldReader, SkipTakesAnyFieldButNotAMissingOne) {
    FieldReader reader("1,\"x\",,abc");
    // The empty third field counts as a field, and so does abc, which need not be a number.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(reader.skip()) << i;
    EXPECT_FALSE(reader.skip());
    EXPECT_TRUE(reader.failed());
}

TEST(FieldReader, StaysFailedAfterAFailure) {
    FieldReader reader("abc\r\n1\r\n");
    EXPECT_EQ(reader.number(), std::nullopt);
    // The "1" on the next line is not read once the reader has failed.
    EXPECT_EQ(reader.next(), std::nullopt);
}

TEST(FieldReader, StreamReadsOnlyAsFarAsAsked) {
    std::string text = "1\r\n2\r\n";
    text += std::string(1 << 20, 'z');  // never reached
    std::istringstream in(text);
    // With 16-byte chunks the stream must stand at most a few chunks in, far short of the 1 MiB of
    // z.
    FieldReader reader(in, 16);
    EXPECT_EQ(reader.number(), 1);
    EXPECT_EQ(reader.number(), 2);
    EXPECT_LE(static_cast<std::size_t>(in.tellg()), 64u);
}

// Gives `head` and then `fill` up to `limit` bytes without holding them, and
// counts what was taken.
class EndlessSource : public std::streambuf {
public:
    EndlessSource(std::string head, char fill, std::size_t limit) : block_(std::move(head)), fill_(fill), limit_(limit) {}
    std::size_t taken() const { return taken_; }

protected:
    // The first call hands out head if it has bytes; each later call, or the first when head is
    // empty, hands out 4096 fill bytes, until limit bytes have gone.
    int_type underflow() override {
        if (taken_ >= limit_) return traits_type::eof();
        if (taken_ > 0 || block_.empty()) block_.assign(4096, fill_);
        setg(block_.data(), block_.data(), block_.data() + block_.size());
        // taken_ counts bytes handed to the stream, read or not, which is the amount the test
        // bounds.
        taken_ += block_.size();
        return traits_type::to_int_type(block_[0]);
    }

private:
    std::string block_;
    char fill_;
    std::size_t limit_, taken_ = 0;
};

TEST(FieldReader, AnEndlessFieldFailsAfterReadingLittle) {
    // Endless digits, endless blanks, endless NULs, an open quote followed by endless text, and an
    // open quote followed by endless line ends, which a quoted field keeps.
    const std::pair<std::string, char> cases[] = {{"", '7'}, {"", ' '}, {"", '\0'}, {"1,\"", 'x'}, {"  \"", '\n'}};
    for (const auto& [head, fill] : cases) {
        EndlessSource source(head, fill, std::size_t{1} << 30);
        std::istream in(&source);
        FieldReader reader(in);
        while (reader.next()) {
        }
        EXPECT_TRUE(reader.failed()) << head << int(fill);
        // The source could give 1 GiB; taking at most 128 KiB shows the reader stopped soon after
        // the field passed its limit.
        EXPECT_LE(source.taken(), std::size_t{128} * 1024) << "one buffer, not the gigabyte";
    }
}

}  // namespace
}  // namespace veltrace
