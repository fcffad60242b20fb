#include "cardata/safesave.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "cardata/carfile.h"
#include "testfiles.h"

namespace veltrace {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

const std::string kOld = "the car that was there\r\n";

// Writes half, then reports the disk full.
bool failHalfWay(std::FILE* f, std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size() / 2, f);
    return false;
}

TEST(SafeSave, ReplacesTheFileAndLeavesNothingElse) {
    TempDir dir;
    const std::string path = dir.file("car.qbx");
    writeBytes(path, kOld);
    ASSERT_TRUE(replaceFileContents(path, "new\r\n"));
    EXPECT_EQ(readBytes(path), "new\r\n");
    EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(SafeSave, AFailedWriteLeavesTheOldFileUntouched) {
    TempDir dir;
    const std::string path = dir.file("car.qbx");
    writeBytes(path, kOld);
    EXPECT_FALSE(replaceFileContents(path, carFileText(CarData{}), failHalfWay));
    EXPECT_EQ(readBytes(path), kOld);
    EXPECT_EQ(dir.entryCount(), 1u);  // the half-written file is gone
    // and the next save works
    EXPECT_TRUE(writeCarFile(path, CarData{}));
    EXPECT_EQ(readBytes(path), carFileText(CarData{}));
}

TEST(SafeSave, AFailedWriteOfANewFileLeavesNoFile) {
    TempDir dir;
    EXPECT_FALSE(replaceFileContents(dir.file("car.qbx"), "abc", failHalfWay));
    EXPECT_EQ(dir.entryCount(), 0u);
}

TEST(SafeSave, TargetsThatCannotBeWrittenFailCleanly) {
    TempDir dir;
    const std::string folder = dir.file("folder.qbx");
    fs::create_directory(folder);
    writeBytes(dir.file("folder.qbx/inside"), kOld);

    EXPECT_FALSE(writeCarFile(folder, CarData{}));  // a folder is never replaced
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(readBytes(dir.file("folder.qbx/inside")), kOld);

    EXPECT_FALSE(writeCarFile(dir.file("no/such/folder/car.qbx"), CarData{}));
    EXPECT_FALSE(writeCarFile("", CarData{}));
    if (fs::exists("/proc/self")) {
        EXPECT_FALSE(writeCarFile("/proc/veltrace-test.qbx", CarData{}));
    }
    EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(SafeSave, KeepsThePermissionsOfTheOldFile) {
    TempDir dir;
    const std::string path = dir.file("car.qbx");
    writeBytes(path, kOld);
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path, mode);
    ASSERT_TRUE(writeCarFile(path, CarData{}));
    EXPECT_EQ(fs::status(path).permissions(), mode);
}

TEST(SafeSave, SavingThroughALinkKeepsTheLink) {
    TempDir dir;
    const std::string real = dir.file("real.qbx"), link = dir.file("link.qbx");
    writeBytes(real, kOld);
    std::error_code ec;
    fs::create_symlink(real, link, ec);
    if (ec) GTEST_SKIP() << "no symbolic links here";
    ASSERT_TRUE(writeCarFile(link, CarData{}));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readBytes(real), carFileText(CarData{}));
    EXPECT_EQ(dir.entryCount(), 2u);
}

}  // namespace
}  // namespace veltrace
