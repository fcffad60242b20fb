// Files that are not car or A-arm files at all: each must fail cleanly,
// without crashing or hanging. That the reading stops within one buffer of
// where a file goes wrong, however large it is, is shown on endless streams in
// fieldreader_test.cpp; here files just past the limits do.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "cardata/carfile.h"
#include "testfiles.h"

namespace veltrace {
namespace {

using test::TempDir;
using test::writeBytes;

constexpr std::size_t kLimit = FieldReader::kMaxFieldLength;

void expectBothReadersFail(const std::string& path) {
    CarData car;
    car.swaybartype = "stock";
    car.suspstyle = "old";
    EXPECT_FALSE(readCarFile(path, car));
    EXPECT_FALSE(readKmrFile(path, car));
    EXPECT_EQ(car.swaybartype, "stock");
    EXPECT_EQ(car.suspstyle, "old");
}

class LongLine : public ::testing::TestWithParam<char> {};

// One line one character longer than a field may be, no separator anywhere.
TEST_P(LongLine, JustPastTheFieldLimitFails) {
    TempDir dir;
    const std::string path = dir.file("long.qbx");
    writeBytes(path, std::string(kLimit + 1, GetParam()));
    ASSERT_EQ(std::filesystem::file_size(path), kLimit + 1);
    expectBothReadersFail(path);
}

INSTANTIATE_TEST_SUITE_P(Fills, LongLine, ::testing::Values('7', ' ', 'x', '\0'));

// Blanks count toward the limit: a good car file whose first line is padded
// to exactly the limit still opens, one blank more and it fails.
TEST(HostileFiles, PaddingUpToTheFieldLimitReadsOneMoreFails) {
    TempDir dir;
    const std::string path = dir.file("padded.qbx");
    const std::string text = carFileText(CarData{});
    ASSERT_EQ(text.substr(0, 3), "0\r\n");
    for (std::size_t pad : {kLimit - 1, kLimit}) {
        writeBytes(path, std::string(pad, ' ') + text);
        CarData car;
        EXPECT_EQ(readCarFile(path, car), pad == kLimit - 1) << pad << " blanks";
    }
}

TEST(HostileFiles, EmptyLinesFailAtTheFirstNumber) {
    TempDir dir;
    const std::string path = dir.file("lines.qbx");
    writeBytes(path, std::string(kLimit + 1, '\n'));
    expectBothReadersFail(path);
}

TEST(HostileFiles, BinaryJunkFails) {
    TempDir dir;
    std::mt19937 random(12345);
    for (int round = 0; round < 20; ++round) {
        std::string junk(64 * 1024, '\0');
        for (char& c : junk) c = static_cast<char>(random() & 0xff);
        junk[0] = '\0';
        const std::string path = dir.file("junk" + std::to_string(round));
        writeBytes(path, junk);
        expectBothReadersFail(path);
    }
}

TEST(HostileFiles, BadWordsAndAnOpenQuoteFail) {
    TempDir dir;
    const std::string texts[] = {"nan\r\n", "inf\r\n", "1e999\r\n", "\"", "\"nascar", std::string("\0\1\2", 3)};
    for (const std::string& text : texts) {
        const std::string path = dir.file("bad.qbx");
        writeBytes(path, text);
        expectBothReadersFail(path);
    }
}

TEST(HostileFiles, AnEndlessDeviceFails) {
    if (!std::filesystem::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero here";
    expectBothReadersFail("/dev/zero");
}

}  // namespace
}  // namespace veltrace
