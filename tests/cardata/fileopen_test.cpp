// Open and the A-arm import take only regular files: anything else is refused
// at once, before open() could wait on it or a read could never end.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "cardata/carfile.h"
#include "testfiles.h"

namespace veltrace {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// A read that blocks would hang the test for good; SIGALRM ends the process
// instead, which fails the test. Not a timing check: nothing here is slow.
class Watchdog {
public:
    Watchdog() { ::alarm(30); }
    ~Watchdog() { ::alarm(0); }
};

// Keeps a descriptor open for as long as the case runs.
struct Held {
    int fd = -1;
    ~Held() {
        if (fd >= 0) ::close(fd);
    }
};

// Makes the thing to open at `path`; false when this system cannot.
using Maker = std::function<bool(const std::string& path, Held& held)>;

struct OtherKind {
    std::string name;
    Maker make;
};

bool makeFifo(const std::string& path, Held&) { return ::mkfifo(path.c_str(), 0644) == 0; }

// A FIFO with a writer that has put a whole car into it: what it holds does
// not matter, it is still no file.
bool makeFullFifo(const std::string& path, Held& held) {
    if (::mkfifo(path.c_str(), 0644) != 0) return false;
    held.fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
    const std::string car = carFileText(CarData{});
    return held.fd >= 0 && ::write(held.fd, car.data(), car.size()) == static_cast<ssize_t>(car.size());
}

bool makeSocket(const std::string& path, Held& held) {
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    held.fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    return held.fd >= 0 && ::bind(held.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
           ::listen(held.fd, 1) == 0;
}

bool linkTo(const std::string& device, const std::string& path) {
    std::error_code ec;
    fs::create_symlink(device, path, ec);
    return !ec && fs::exists(device);
}

class NotAFile : public ::testing::TestWithParam<OtherKind> {};

TEST_P(NotAFile, IsRefusedByBothReadersAndBySave) {
    Watchdog watchdog;
    TempDir dir;
    const std::string path = dir.file("car.qbx");
    Held held;
    if (!GetParam().make(path, held)) GTEST_SKIP() << "cannot make a " << GetParam().name << " here";

    CarData car;
    car.inputs[Input::Wheelbase] = 108;
    car.suspstyle = "old";
    EXPECT_FALSE(readCarFile(path, car));
    EXPECT_FALSE(readKmrFile(path, car));
    EXPECT_EQ(car.inputs[Input::Wheelbase], 108);
    EXPECT_EQ(car.suspstyle, "old");
    // Saving over it is refused the same way, and leaves it what it was.
    struct stat before {}, after {};
    ASSERT_EQ(::lstat(path.c_str(), &before), 0);
    EXPECT_FALSE(writeCarFile(path, CarData{}));
    ASSERT_EQ(::lstat(path.c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(before.st_mode, after.st_mode);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotAFile, ::testing::Values(
    OtherKind{"EmptyFifo", makeFifo},
    OtherKind{"FifoHoldingACar", makeFullFifo},
    OtherKind{"Socket", makeSocket},
    OtherKind{"Folder", [](const std::string& p, Held&) { return fs::create_directory(p); }},
    OtherKind{"LinkToDevNull", [](const std::string& p, Held&) { return linkTo("/dev/null", p); }},
    OtherKind{"LinkToDevZero", [](const std::string& p, Held&) { return linkTo("/dev/zero", p); }},
    OtherKind{"LinkToAFifo", [](const std::string& p, Held& h) {
        return makeFifo(p + ".fifo", h) && linkTo(p + ".fifo", p);
    }}),
    [](const auto& info) { return info.param.name; });

TEST(RegularFile, ALinkToACarFileStillOpens) {
    TempDir dir;
    CarData saved;
    saved.inputs[Input::Wheelbase] = 108;
    ASSERT_TRUE(writeCarFile(dir.file("real.qbx"), saved));
    fs::create_symlink("real.qbx", dir.file("link.qbx"));
    CarData car;
    ASSERT_TRUE(readCarFile(dir.file("link.qbx"), car));
    EXPECT_EQ(car.inputs[Input::Wheelbase], 108);
}

}  // namespace
}  // namespace veltrace
