/*
 * Gives the file tests a scratch folder and byte-exact file access. TempDir creates a uniquely
 * named folder under a base folder, which defaults to the system temporary folder, and deletes it
 * with all its contents when destroyed. readBytes, writeBytes and fixture work on plain path
 * strings, built with file() or from the VT_FIXTURES folder.
 */
#pragma once
// Temporary folders and whole-file reads for the file tests.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace veltrace::test {

// A fresh folder under the system's temporary folder, removed with its contents.
class TempDir {
public:
    explicit TempDir(const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        std::random_device seed;
        // The number from std::random_device gives tests that run at the same time different
        // folder names.
        path_ = base / ("veltrace-test-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload keeps remove_all from throwing out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

    std::size_t entryCount() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(path_),
                                                      std::filesystem::directory_iterator()));
    }

private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string fixture(const std::string& name) { return std::string(VT_FIXTURES) + "/" + name; }

}  // namespace veltrace::test
