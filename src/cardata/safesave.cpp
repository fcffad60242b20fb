#include "cardata/safesave.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace veltrace {
namespace fs = std::filesystem;
namespace {

bool writeAll(std::FILE* f, std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
}

// Flushes the data to the disk before the rename, so a crash cannot leave a
// renamed but empty file.
bool syncToDisk(std::FILE* f) {
#if defined(__unix__) || defined(__APPLE__)
    return ::fsync(::fileno(f)) == 0;
#else
    (void)f;
    return true;
#endif
}

std::string uniqueSuffix() {
    static std::atomic<unsigned> counter{0};
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return ".tmp" + std::to_string(static_cast<unsigned long long>(ticks) % 1000000007ULL) + "-" +
           std::to_string(counter++);
}

}  // namespace

bool replaceFileContents(const std::string& path, std::string_view bytes) {
    return replaceFileContents(path, bytes, writeAll);
}

bool replaceFileContents(const std::string& path, std::string_view bytes, const ChunkWriter& write) {
    std::error_code ec;
    fs::path target(path);
    if (target.empty()) return false;
    if (fs::is_symlink(target, ec)) {
        target = fs::weakly_canonical(target, ec);
        if (ec) return false;
    }
    const fs::file_status old = fs::status(target, ec);
    const bool exists = fs::exists(old);
    if (exists && !fs::is_regular_file(old)) return false;

    fs::path temp;
    std::FILE* f = nullptr;
    for (int attempt = 0; attempt < 8 && !f; ++attempt) {
        temp = target;
        temp += uniqueSuffix();
        f = std::fopen(temp.string().c_str(), "wbx");  // never opens an existing file
    }
    if (!f) return false;

    bool ok = write(f, bytes);
    ok = std::fflush(f) == 0 && ok;
    ok = ok && syncToDisk(f);
    ok = std::fclose(f) == 0 && ok;
    if (ok && exists) fs::permissions(temp, old.permissions(), ec);  // best effort
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(temp, ec);
    return ok;
}

}  // namespace veltrace
