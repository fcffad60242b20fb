// Files that are not car or A-arm files at all: each must fail cleanly and
// quickly, without crashing, hanging or reading the whole file into memory.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "cardata/carfile.h"
#include "testfiles.h"

namespace veltrace {
namespace {

using test::TempDir;
using test::writeBytes;

// `size` bytes of `fill`, written a megabyte at a time.
void writeRepeated(const std::string& path, char fill, std::size_t size) {
    const std::string block(1 << 20, fill);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    for (std::size_t done = 0; done < size; done += block.size())
        ASSERT_EQ(std::fwrite(block.data(), 1, std::min(block.size(), size - done), f), std::min(block.size(), size - done));
    ASSERT_EQ(std::fclose(f), 0);
}

void expectBothReadersFail(const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    CarData car;
    car.swaybartype = "stock";
    car.suspstyle = "old";
    EXPECT_FALSE(readCarFile(path, car));
    EXPECT_FALSE(readKmrFile(path, car));
    EXPECT_EQ(car.swaybartype, "stock");
    EXPECT_EQ(car.suspstyle, "old");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

class HugeLine : public ::testing::TestWithParam<char> {};

// 100 MB on one line, no separator anywhere.
TEST_P(HugeLine, FailsFast) {
    TempDir dir;
    const std::string path = dir.file("huge.qbx");
    writeRepeated(path, GetParam(), std::size_t{100} << 20);
    ASSERT_EQ(std::filesystem::file_size(path), std::size_t{100} << 20);
    expectBothReadersFail(path);
}

INSTANTIATE_TEST_SUITE_P(Fills, HugeLine, ::testing::Values('7', ' ', 'x', '\0'));

TEST(HostileFiles, AHundredMegabytesOfEmptyLinesFailAtTheFirstNumber) {
    TempDir dir;
    const std::string path = dir.file("lines.qbx");
    writeRepeated(path, '\n', std::size_t{100} << 20);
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
