#include "cardata/regularfile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veltrace {

RegularFile::RegularFile(const std::string& path) {
    // Looking first spares a device the open(); the check on the descriptor
    // covers a file swapped in between. O_NONBLOCK keeps open() itself from
    // waiting on a FIFO.
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::ptrdiff_t RegularFile::read(char* into, std::size_t size) {
    if (fd_ < 0) return -1;
    ssize_t got;
    do {
        got = ::read(fd_, into, size);
    } while (got < 0 && errno == EINTR);
    return got;
}

}  // namespace veltrace
