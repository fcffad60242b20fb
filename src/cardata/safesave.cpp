#include "cardata/safesave.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veltrace {
namespace fs = std::filesystem;
namespace {

bool writeAll(std::FILE* f, std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
}

// Follows symbolic links to the file they name, which need not exist yet.
std::optional<std::string> followLinks(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::error_code ec;
        const fs::path to = fs::read_symlink(path, ec);
        if (ec) return std::nullopt;
        path = (to.is_relative() ? fs::path(path).parent_path() / to : to).string();
    }
    return std::nullopt;  // a loop of links
}

bool inGroup(gid_t gid) {
    if (::getegid() == gid) return true;
    const int n = ::getgroups(0, nullptr);
    if (n <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(n));
    const int got = ::getgroups(n, groups.data());
    for (int i = 0; i < got; ++i)
        if (groups[static_cast<std::size_t>(i)] == gid) return true;
    return false;
}

// The rename would replace a file the user may not write, so the mode bits
// decide, not the folder.
bool userMayWrite(const struct stat& st) {
    const uid_t uid = ::geteuid();
    if (uid == 0) return (st.st_mode & 0222) != 0;
    if (st.st_uid == uid) return (st.st_mode & S_IWUSR) != 0;
    if (inGroup(st.st_gid)) return (st.st_mode & S_IWGRP) != 0;
    return (st.st_mode & S_IWOTH) != 0;
}

// Flushes, syncs and closes `f`, which owns its descriptor.
bool finish(std::FILE* f, bool ok) {
    ok = std::fflush(f) == 0 && ok;
    ok = ok && ::fsync(::fileno(f)) == 0;
    return std::fclose(f) == 0 && ok;
}

// So that the rename itself survives a crash.
void syncFolder(const std::string& file) {
    fs::path folder = fs::path(file).parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

enum class Outcome { Saved, Failed, NotHere };

// Errors that say the folder takes no new file or no rename from this user,
// though the file itself may still be written.
bool notAllowed(int error) { return error == EACCES || error == EPERM || error == EEXIST || error == EBUSY; }

Outcome writeBeside(const std::string& file, const struct stat* old, std::string_view bytes,
                    const ChunkWriter& write) {
    const std::string temp = saveTempPath(file);
    ::unlink(temp.c_str());  // what a save that was cut off left behind
    // Never more open than the final mode: the umask can only take bits away.
    const mode_t mode = old ? (old->st_mode & 0777) : 0666;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return notAllowed(errno) ? Outcome::NotHere : Outcome::Failed;

    Outcome failure = Outcome::Failed;
    bool ok = true;
    if (old) {
        // Owner and group first, then the mode, which a change of owner may
        // have cut. A file the user could not give back to its owner and
        // group is better written in place than taken over.
        struct stat now {};
        ok = ::fstat(fd, &now) == 0;
        if (ok && (now.st_uid != old->st_uid || now.st_gid != old->st_gid) &&
            ::fchown(fd, old->st_uid, old->st_gid) != 0) {
            ok = false;
            failure = Outcome::NotHere;
        }
        ok = ok && ::fchmod(fd, old->st_mode & 07777) == 0;
    }
    std::FILE* f = ok ? ::fdopen(fd, "wb") : nullptr;
    if (!f) {
        ::close(fd);
        ::unlink(temp.c_str());
        return failure;
    }
    ok = finish(f, write(f, bytes));
    if (ok && ::rename(temp.c_str(), file.c_str()) == 0) {
        syncFolder(file);
        return Outcome::Saved;
    }
    const int error = errno;
    ::unlink(temp.c_str());
    return ok && notAllowed(error) ? Outcome::NotHere : Outcome::Failed;
}

// Writes over the file from its start; closes `fd` in every outcome.
bool writeOpenFile(int fd, std::string_view bytes, const ChunkWriter& write) {
    struct stat st {};
    const int flags = ::fcntl(fd, F_GETFL);
    std::FILE* f = nullptr;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flags >= 0 &&
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0)
        f = ::fdopen(fd, "wb");  // fdopen does not truncate
    if (!f) {
        ::close(fd);
        return false;
    }
    // The rest of a longer old car is cut off only once the new one is written.
    bool ok = write(f, bytes);
    ok = std::fflush(f) == 0 && ok;
    ok = ok && ::ftruncate(::fileno(f), static_cast<off_t>(bytes.size())) == 0;
    return finish(f, ok);
}

// A file made here for the save is taken away again when the save fails.
bool writeInPlace(const std::string& file, bool exists, std::string_view bytes, const ChunkWriter& write) {
    const int create = exists ? 0 : O_CREAT | O_EXCL;
    const int fd = ::open(file.c_str(), O_WRONLY | create | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool ok = writeOpenFile(fd, bytes, write);
    if (!ok && !exists) ::unlink(file.c_str());
    return ok;
}

}  // namespace

std::string saveTempPath(const std::string& file) {
    // A short name, so a target name as long as the folder allows still has
    // one; FNV-1a of the target's name.
    const fs::path target(file);
    std::uint64_t hash = 14695981039346656037ULL;
    for (unsigned char c : target.filename().string()) hash = (hash ^ c) * 1099511628211ULL;
    static const char kHex[] = "0123456789abcdef";
    std::string name = ".vtsave-";
    for (int shift = 60; shift >= 0; shift -= 4) name += kHex[(hash >> shift) & 0xf];
    return (target.parent_path() / name).string();
}

bool replaceFileContents(const std::string& path, std::string_view bytes) {
    return replaceFileContents(path, bytes, writeAll);
}

bool replaceFileContents(const std::string& path, std::string_view bytes, const ChunkWriter& write) {
    if (path.empty()) return false;
    const std::optional<std::string> file = followLinks(path);
    if (!file) return false;
    struct stat old {};
    const bool exists = ::lstat(file->c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && (!S_ISREG(old.st_mode) || !userMayWrite(old))) return false;

    // A rename would part the names of a hard-linked file.
    if (!exists || old.st_nlink == 1) {
        const Outcome beside = writeBeside(*file, exists ? &old : nullptr, bytes, write);
        if (beside != Outcome::NotHere) return beside == Outcome::Saved;
    }
    if (!writeInPlace(*file, exists, bytes, write)) return false;
    ::unlink(saveTempPath(*file).c_str());
    return true;
}

}  // namespace veltrace
