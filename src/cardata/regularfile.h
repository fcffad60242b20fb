#pragma once
// A data file opened for reading only when it is a regular file. A FIFO
// without a writer would block open() for good, and a device or a socket may
// never end; those are refused at once.

#include <cstddef>
#include <string>

namespace veltrace {

class RegularFile {
public:
    // A symbolic link is followed. isOpen() tells whether it worked.
    explicit RegularFile(const std::string& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Up to `size` bytes: how many, 0 at the end, -1 on a read error.
    std::ptrdiff_t read(char* into, std::size_t size);

private:
    int fd_ = -1;
};

}  // namespace veltrace
