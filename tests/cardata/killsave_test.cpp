// A save cut off at any moment (the program killed, the power gone) leaves the
// car file whole: the old car or the new one, never a mix or a piece.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cardata/carfile.h"
#include "testfiles.h"

namespace veltrace {
namespace {

using test::readBytes;
using test::TempDir;

// A folder in memory where there is one: a kill does not wait there for the
// disk, so the rounds are quick, and what is left after a kill is the same.
std::filesystem::path quickFolder() {
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    if (std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0) return shm;
    return std::filesystem::temp_directory_path();
}

TEST(KillDuringSave, TheFileIsAlwaysOneWholeCarAndNothingPilesUp) {
    TempDir dir(quickFolder());
    const std::string path = dir.file("car.qbx");
    CarData a, b;
    a.inputs[Input::Wheelbase] = 108;
    b.inputs[Input::Wheelbase] = 96.5;
    b.suspstyle = std::string(kMaxCarTextLength, 'F');  // the longest car there is
    const std::string textA = carFileText(a), textB = carFileText(b);
    ASSERT_TRUE(writeCarFile(path, a));

    std::mt19937 random(20261213);
    int kills = 0, cutOff = 0;
    for (int round = 0; round < 250; ++round) {
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {  // saves for ever, the two cars in turn
            ::close(started[0]);
            for (unsigned n = 0;; ++n) {
                writeCarFile(path, n % 2 ? a : b);
                if (n == 0 && ::write(started[1], "s", 1) != 1) ::_exit(1);
            }
        }
        ::close(started[1]);
        char c;
        const bool running = ::read(started[0], &c, 1) == 1;
        ::close(started[0]);
        ::usleep(static_cast<useconds_t>(random() % 2000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(running);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ++kills;

        const std::string now = readBytes(path);
        ASSERT_TRUE(now == textA || now == textB) << "round " << round << ": " << now.size() << " bytes";
        // A save that was cut off leaves at most its one hidden file, which
        // the next save of the same car file takes away.
        ASSERT_LE(dir.entryCount(), 2u) << "round " << round;
        cutOff += dir.entryCount() == 2;
    }
    ::testing::Test::RecordProperty("saves cut off with their hidden file left", cutOff);
    EXPECT_GE(kills, 200);
    ASSERT_TRUE(writeCarFile(path, a));
    EXPECT_EQ(readBytes(path), textA);
    EXPECT_EQ(dir.entryCount(), 1u);
}

}  // namespace
}  // namespace veltrace
