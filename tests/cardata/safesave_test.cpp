/*
 * Tests replaceFileContents and writeCarFile, which save through an optional writer callback.
 * failHalfWay and Spy stand in for that callback, so a test can make a write fail partway, or look
 * at the open file and the folder while the bytes are written. The tests check the following: a
 * failed save leaves the old file and no extra entry, mode, owner and group are kept, hard and
 * symbolic links are followed and kept, and files a rename could not keep as they were are written
 * in their own inode. They also check how the hidden name from saveTempPath is handled. The checks
 * that need other users run only where isRoot holds, and use UserDir and AsUser to act as the
 * ordinary user kUser.
 */
#include "cardata/safesave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cardata/carfile.h"
#include "testfiles.h"

namespace veltrace {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

// Differs from kNew, so a check can tell which content a file holds.
const std::string kOld = "the car that was there\r\n";

// Writes half, then reports the disk full.
bool failHalfWay(std::FILE* f, std::string_view bytes) {
    // Half the bytes really land, so a partial file exists when the false result reports the
    // failure.
    std::fwrite(bytes.data(), 1, bytes.size() / 2, f);
    return false;
}

TEST(SafeSave, ReplacesTheFileAndLeavesNothingElse) {
    TempDir dir;
    const std::string path = dir.file("car.qbx");
    writeBytes(path, kOld);
    ASSERT_TRUE(replaceFileContents(path, "new\r\n"));
    EXPECT_EQ(readBytes(path), "new\r\n");
    // One entry means no hidden file is left beside the car.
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

    // The three targets that follow are a folder path, a path through folders that do not exist,
    // and an empty path.
    EXPECT_FALSE(writeCarFile(folder, CarData{}));  // a folder is never replaced
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(readBytes(dir.file("folder.qbx/inside")), kOld);

    EXPECT_FALSE(writeCarFile(dir.file("no/such/folder/car.qbx"), CarData{}));
    EXPECT_FALSE(writeCarFile("", CarData{}));
    // Under /proc no file can be made, so this save must fail as well; the check runs only where
    // /proc exists.
    if (fs::exists("/proc/self")) {
        EXPECT_FALSE(writeCarFile("/proc/veltrace-test.qbx", CarData{}));
    }
    // Only folder.qbx remains: none of the failed saves left anything in the folder.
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
    // Two entries: the link and the file it points to.
    EXPECT_EQ(dir.entryCount(), 2u);
}

// ---- What the file was ------------------------------------------------------

struct stat statOf(const std::string& path) {
    // lstat reports a link itself rather than its target. The zeroed struct is returned if the
    // call fails.
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

// 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type.
mode_t modeOf(const std::string& path) { return statOf(path).st_mode & 07777; }

// Ids no one on a test machine has.
constexpr uid_t kUser = 4242;
constexpr gid_t kUserGroup = 4242;
constexpr uid_t kOther = 4343;
constexpr gid_t kOtherGroup = 4343;

// Root that can hand files to other users (not so in a user namespace that
// maps no other ids).
bool isRoot() {
    // Being uid 0 is not enough: the probe file must also be handed to kOther. The result is
    // worked out once per process.
    static const bool root = [] {
        if (::geteuid() != 0) return false;
        TempDir dir;
        writeBytes(dir.file("probe"), "");
        return ::chown(dir.file("probe").c_str(), kOther, kOtherGroup) == 0;
    }();
    return root;
}

// Here AsUser would leave the process root, so tests that need permissions to bind skip.
bool rootWithoutOtherUsers() { return ::geteuid() == 0 && !isRoot(); }

// For the scope, root takes the ids of an ordinary user (kUser), so that the
// permissions of files and folders bind it as they bind any user; anyone else
// stays who they are. Files made in the scope belong to whoever runs it.
class AsUser {
public:
    AsUser() : root_(isRoot()) {
        if (!root_) return;
        // getgroups(0, nullptr) returns the count and the second call fills the list. max(0, …)
        // turns a -1 into an empty list. The list is kept so the destructor can restore it.
        groups_.resize(static_cast<std::size_t>(std::max(0, ::getgroups(0, nullptr))));
        groups_.resize(static_cast<std::size_t>(std::max(0, ::getgroups(static_cast<int>(groups_.size()), groups_.data()))));
        // Groups and gid are changed before the uid, since once the effective uid is not 0 the
        // process may no longer change them.
        const bool ok = ::setgroups(0, nullptr) == 0 && ::setegid(kUserGroup) == 0 && ::seteuid(kUser) == 0;
        EXPECT_TRUE(ok) << "cannot take the ids of an ordinary user";
    }
    ~AsUser() {
        if (!root_) return;
        // The uid is taken back first, so the process has the privilege to restore gid and groups.
        const bool ok = ::seteuid(0) == 0 && ::setegid(0) == 0 && ::setgroups(groups_.size(), groups_.data()) == 0;
        EXPECT_TRUE(ok);
    }
    // A copy would restore the ids a second time.
    AsUser(const AsUser&) = delete;
    AsUser& operator=(const AsUser&) = delete;

private:
    bool root_;
    std::vector<gid_t> groups_;
};

// A temporary folder the user of AsUser owns.
class UserDir : public TempDir {
public:
    UserDir() {
        if (isRoot()) {
            // The folder is given to kUser so that, under AsUser, files can be made in it.
            EXPECT_EQ(::chown(path().c_str(), kUser, kUserGroup), 0);
        }
    }
    // Tests may leave the folder at 0555. Restoring write permission lets the TempDir destructor,
    // which runs after this one, remove it.
    ~UserDir() { ::chmod(path().c_str(), 0755); }  // so it can be removed
};

const std::string kNew = carFileText(CarData{});

// -- A read-only file is not replaced --

struct ReadOnlyCase {
    std::string name;
    mode_t mode;
    bool ownerSaves;  // the file's owner, an ordinary user
    // In the table, root saves whenever any write bit is set (0464, 0644, 0600), while the owner
    // saves only when the owner's write bit is set.
    bool rootSaves;   // root, who may write what anyone may
};

class ReadOnlyTable : public ::testing::TestWithParam<ReadOnlyCase> {};

// In either outcome the mode stays as set and the folder holds one entry.
void expectSavedOrLeft(const UserDir& dir, const std::string& path, mode_t mode, bool saves) {
    EXPECT_EQ(writeCarFile(path, CarData{}), saves);
    EXPECT_EQ(readBytes(path), saves ? kNew : kOld);
    EXPECT_EQ(modeOf(path), mode);
    EXPECT_EQ(dir.entryCount(), 1u);
}

TEST_P(ReadOnlyTable, AsTheOwner) {
    if (rootWithoutOtherUsers()) GTEST_SKIP() << "root here cannot take the ids of another user";
    // The folder is made before AsUser, while the process can still chown it. writeBytes then runs
    // under AsUser, so the file belongs to kUser.
    UserDir dir;
    const std::string path = dir.file("car.qbx");
    AsUser user;
    writeBytes(path, kOld);
    ASSERT_EQ(::chmod(path.c_str(), GetParam().mode), 0);
    expectSavedOrLeft(dir, path, GetParam().mode, GetParam().ownerSaves);
}

TEST_P(ReadOnlyTable, AsRoot) {
    if (!isRoot()) GTEST_SKIP() << "needs root";
    UserDir dir;
    const std::string path = dir.file("car.qbx");
    // Here the file belongs to root, in a folder of kUser.
    writeBytes(path, kOld);
    ASSERT_EQ(::chmod(path.c_str(), GetParam().mode), 0);
    expectSavedOrLeft(dir, path, GetParam().mode, GetParam().rootSaves);
}

INSTANTIATE_TEST_SUITE_P(Modes, ReadOnlyTable, ::testing::Values(
    ReadOnlyCase{"ReadOnlyForAll", 0444, false, false},
    ReadOnlyCase{"ReadOnlyForTheOwner", 0400, false, false},
    ReadOnlyCase{"ReadAndRunOnly", 0555, false, false},
    ReadOnlyCase{"OnlyTheGroupMayWrite", 0464, false, true},
    ReadOnlyCase{"Writable", 0644, true, true},
    ReadOnlyCase{"OnlyTheOwner", 0600, true, true}),
    [](const auto& info) { return info.param.name; });

// -- Mode, owner and group are kept, and the hidden file has them from the start --

// Checks, while the bytes are being written, the file they go to and its name.
struct Spy {
    std::string folder;
    mode_t mode;
    uid_t uid;
    gid_t gid;
    bool called = false;
    // Runs in place of the byte writer. fstat shows the mode, owner and group the file already has
    // before any byte is written, and each other folder entry must be a hidden short name. The
    // result is true only if every byte was written.
    bool operator()(std::FILE* f, std::string_view bytes) {
        called = true;
        struct stat st {};
        EXPECT_EQ(::fstat(::fileno(f), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode) << "the file being written is never more open than the car";
        EXPECT_EQ(st.st_uid, uid);
        EXPECT_EQ(st.st_gid, gid);
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name == "car.qbx") continue;
            EXPECT_EQ(name[0], '.') << name << " is not hidden";
            EXPECT_LE(name.size(), 32u) << name << " is not short";
        }
        return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    }
};

class ModeTable : public ::testing::TestWithParam<mode_t> {};

TEST_P(ModeTable, KeptFromTheStartWhateverTheUmask) {
    TempDir dir;
    const std::string path = dir.file("car.qbx");
    writeBytes(path, kOld);
    ASSERT_EQ(::chmod(path.c_str(), GetParam()), 0);
    // With umask 022, modes such as 0664, 0666 and 0620 would lose write bits on a newly made
    // file, so keeping them requires the save to set the mode itself. The umask is restored before
    // the assertion, so a failure does not leave it changed.
    const mode_t umask = ::umask(022);
    Spy spy{dir.path().string(), GetParam(), ::geteuid(), ::getegid()};
    // std::ref lets the callee set `called` on this spy, not on a copy.
    const bool saved = replaceFileContents(path, kNew, std::ref(spy));
    ::umask(umask);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(spy.called);
    EXPECT_EQ(readBytes(path), kNew);
    EXPECT_EQ(modeOf(path), GetParam());
    EXPECT_EQ(dir.entryCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeTable, ::testing::Values(0600, 0640, 0604, 0664, 0666, 0755, 0620, 02644));

TEST(SafeSave, ANewFileGetsTheUsualModeAndTheHiddenFileNoMore) {
    TempDir dir;
    // A new file gets 0666 with the umask bits cleared: 0666 & ~027 = 0640, and Spy expects the
    // same mode on the file while it is written.
    const mode_t umask = ::umask(027);
    Spy spy{dir.path().string(), 0640, ::geteuid(), ::getegid()};
    const bool saved = replaceFileContents(dir.file("car.qbx"), kNew, std::ref(spy));
    ::umask(umask);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(spy.called);
    EXPECT_EQ(modeOf(dir.file("car.qbx")), 0640u);
}

TEST(SafeSave, OwnerAndGroupAreKept) {
    if (!isRoot()) GTEST_SKIP() << "needs root to give the file to someone else";
    TempDir dir;
    const std::string path = dir.file("car.qbx");
    writeBytes(path, kOld);
    ASSERT_EQ(::chown(path.c_str(), kOther, kOtherGroup), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // Spy expects the file being written to belong already to kOther and kOtherGroup.
    Spy spy{dir.path().string(), 0640, kOther, kOtherGroup};
    ASSERT_TRUE(replaceFileContents(path, kNew, std::ref(spy)));
    EXPECT_TRUE(spy.called);
    const struct stat st = statOf(path);
    EXPECT_EQ(st.st_uid, kOther);
    EXPECT_EQ(st.st_gid, kOtherGroup);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(readBytes(path), kNew);
}

// -- Links --

TEST(SafeSave, EveryHardLinkShowsTheNewCar) {
    TempDir dir;
    const std::string a = dir.file("car.qbx"), b = dir.file("other name.qbx");
    writeBytes(a, kOld);
    ASSERT_EQ(::chmod(a.c_str(), 0640), 0);
    ASSERT_EQ(::link(a.c_str(), b.c_str()), 0);
    const ino_t inode = statOf(a).st_ino;
    ASSERT_TRUE(writeCarFile(b, CarData{}));
    EXPECT_EQ(readBytes(a), kNew);
    EXPECT_EQ(readBytes(b), kNew);
    // The same inode with two links shows the shared file was written, not replaced by a new one.
    EXPECT_EQ(statOf(a).st_ino, inode);
    EXPECT_EQ(statOf(b).st_nlink, 2u);
    EXPECT_EQ(modeOf(a), 0640u);
    EXPECT_EQ(dir.entryCount(), 2u);
}

TEST(SafeSave, AShorterCarWrittenInPlaceLeavesNothingOfTheOld) {
    TempDir dir;
    const std::string a = dir.file("car.qbx"), b = dir.file("b.qbx");
    // The old content is twice as long as the new, so b showing exactly kNew shows the file is cut
    // to the new length.
    writeBytes(a, kNew + kNew);  // longer than what is saved
    ASSERT_EQ(::link(a.c_str(), b.c_str()), 0);
    ASSERT_TRUE(writeCarFile(a, CarData{}));
    EXPECT_EQ(readBytes(b), kNew);
}

struct LinkCase {
    std::string name;
    std::vector<std::pair<std::string, std::string>> links;  // name -> what it points to
    std::string carLandsIn;  // empty when the save is refused
};

std::size_t entriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class LinkTable : public ::testing::TestWithParam<LinkCase> {};

// The folder holds real.qbx and an empty folder sub; the links are made
// beside them and the car saved through link.qbx.
TEST_P(LinkTable, SavingThroughLinksWritesTheFileAndKeepsTheLinks) {
    const LinkCase& c = GetParam();
    TempDir dir;
    fs::create_directory(dir.path() / "sub");
    writeBytes(dir.file("real.qbx"), kOld);
    // A relative target resolves against the folder holding the link.
    for (const auto& [name, to] : c.links) fs::create_symlink(to, dir.path() / name);
    const std::size_t entries = dir.entryCount();

    EXPECT_EQ(writeCarFile(dir.file("link.qbx"), CarData{}), !c.carLandsIn.empty());
    for (const auto& [name, to] : c.links) {
        EXPECT_TRUE(fs::is_symlink(dir.path() / name)) << name;
        EXPECT_EQ(fs::read_symlink(dir.path() / name), to) << name;
    }
    // made: the save created a new file rather than writing real.qbx. inSub: that new file is in
    // sub, so it counts there and not in the folder.
    const bool made = !c.carLandsIn.empty() && c.carLandsIn != "real.qbx";
    const bool inSub = c.carLandsIn.rfind("sub/", 0) == 0;
    EXPECT_EQ(readBytes(dir.file("real.qbx")), c.carLandsIn == "real.qbx" ? kNew : kOld);
    if (made) {
        EXPECT_EQ(readBytes(dir.file(c.carLandsIn)), kNew);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() / c.carLandsIn)));
    }
    // Nothing else: no hidden file, no file where a link was.
    EXPECT_EQ(dir.entryCount(), entries + (made && !inSub ? 1 : 0));
    EXPECT_EQ(entriesIn(dir.path() / "sub"), inSub ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Links, LinkTable, ::testing::Values(
    LinkCase{"Relative", {{"link.qbx", "real.qbx"}}, "real.qbx"},
    LinkCase{"Chain", {{"link.qbx", "middle.qbx"}, {"middle.qbx", "sub/../real.qbx"}}, "real.qbx"},
    LinkCase{"DanglingInTheFolder", {{"link.qbx", "new.qbx"}}, "new.qbx"},
    LinkCase{"DanglingIntoASubfolder", {{"link.qbx", "sub/new.qbx"}}, "sub/new.qbx"},
    LinkCase{"DanglingIntoAMissingFolder", {{"link.qbx", "missing/new.qbx"}}, ""},
    LinkCase{"Loop", {{"link.qbx", "again.qbx"}, {"again.qbx", "link.qbx"}}, ""}),
    [](const auto& info) { return info.param.name; });

TEST(SafeSave, AnAbsoluteDanglingLinkIsFollowed) {
    TempDir dir;
    const std::string target = dir.file("made.qbx");
    fs::create_symlink(target, dir.path() / "link.qbx");
    ASSERT_TRUE(writeCarFile(dir.file("link.qbx"), CarData{}));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link.qbx"));
    EXPECT_EQ(readBytes(target), kNew);
    // Two entries: the link and the file made at its absolute target.
    EXPECT_EQ(dir.entryCount(), 2u);
}

// -- Where no file can be made beside the target --

TEST(SafeSave, AReadOnlyFolderWithAWritableFileIsWrittenInPlace) {
    if (rootWithoutOtherUsers()) GTEST_SKIP() << "root here cannot take the ids of another user";
    UserDir dir;
    const std::string path = dir.file("car.qbx");
    {
        AsUser user;
        writeBytes(path, kNew + kOld);
        // A 0555 folder lets no new entry be made, so the save must write the existing inode,
        // which the check on st_ino shows.
        ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
        const ino_t inode = statOf(path).st_ino;
        ASSERT_TRUE(writeCarFile(path, CarData{}));
        EXPECT_EQ(readBytes(path), kNew);
        EXPECT_EQ(statOf(path).st_ino, inode);
        EXPECT_EQ(dir.entryCount(), 1u);

        // A write that fails there is reported.
        EXPECT_FALSE(replaceFileContents(path, kOld, failHalfWay));
        EXPECT_EQ(dir.entryCount(), 1u);
        // A new file cannot be made there at all.
        EXPECT_FALSE(writeCarFile(dir.file("new.qbx"), CarData{}));
        // Nor may a read-only file there be written.
        ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
        EXPECT_FALSE(writeCarFile(path, CarData{}));
        EXPECT_EQ(dir.entryCount(), 1u);
    }
}

// Files whose owner or folder a rename would not keep: written in place, as
// the ordinary user kUser, they stay what they were.
struct InPlaceCase {
    std::string name;
    uid_t folderOwner;
    mode_t folderMode;
    uid_t fileOwner;
    gid_t fileGroup;
    mode_t fileMode;
};

class InPlaceTable : public ::testing::TestWithParam<InPlaceCase> {};

TEST_P(InPlaceTable, KeepsTheFileWhatItWas) {
    if (!isRoot()) GTEST_SKIP() << "needs root to make files of other users";
    const InPlaceCase& c = GetParam();
    TempDir dir;
    // The folder's group id is the same number as its owner's.
    ASSERT_EQ(::chown(dir.path().c_str(), c.folderOwner, c.folderOwner), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), c.folderMode), 0);
    const std::string path = dir.file("car.qbx");
    writeBytes(path, kOld);
    ASSERT_EQ(::chown(path.c_str(), c.fileOwner, c.fileGroup), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.fileMode), 0);
    const ino_t inode = statOf(path).st_ino;
    {
        AsUser user;
        ASSERT_TRUE(writeCarFile(path, CarData{}));
    }
    EXPECT_EQ(readBytes(path), kNew);
    const struct stat st = statOf(path);
    EXPECT_EQ(st.st_ino, inode);
    EXPECT_EQ(st.st_uid, c.fileOwner);
    EXPECT_EQ(st.st_gid, c.fileGroup);
    EXPECT_EQ(st.st_mode & 07777, c.fileMode);
    EXPECT_EQ(dir.entryCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, InPlaceTable, ::testing::Values(
    // like /tmp: anyone may add files, only their owners may replace them
    InPlaceCase{"StickyFolderOfSomeoneElse", kOther, 01777, kOther, kOtherGroup, 0666},
    InPlaceCase{"SomeoneElsesFileInTheUsersFolder", kUser, 0755, kOther, kUserGroup, 0664},
    InPlaceCase{"AGroupTheUserIsNotIn", kUser, 0755, kUser, kOtherGroup, 0644}),
    [](const auto& info) { return info.param.name; });

// -- The hidden file --

class LongName : public ::testing::TestWithParam<int> {};

TEST_P(LongName, Saves) {
    TempDir dir;
    // pathconf gives the longest name the folder allows; a parameter of 0 asks for exactly that
    // length.
    const long longest = ::pathconf(dir.path().c_str(), _PC_NAME_MAX);
    const std::size_t length = GetParam() > 0 ? static_cast<std::size_t>(GetParam()) : static_cast<std::size_t>(longest);
    if (longest > 0 && static_cast<long>(length) > longest) GTEST_SKIP() << "names here end at " << longest;
    // length - 4 letters plus ".qbx" make a name of exactly length characters.
    const std::string path = dir.file(std::string(length - 4, 'n') + ".qbx");
    ASSERT_TRUE(writeCarFile(path, CarData{}));
    // The second save has an existing file to replace, and the long name must still leave room for
    // the hidden name.
    ASSERT_TRUE(writeCarFile(path, CarData{}));  // and over itself
    EXPECT_EQ(readBytes(path), kNew);
    EXPECT_EQ(dir.entryCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongName, ::testing::Values(240, 250, 0));  // 0: the folder's limit

struct LeftoverCase {
    std::string name;
    std::function<void(const std::string& leftover, const TempDir& dir)> make;
};

class Leftover : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(Leftover, IsRemovedByTheNextSave) {
    TempDir dir;
    const std::string path = dir.file("car.qbx");
    writeBytes(path, kOld);
    writeBytes(dir.file("bystander.qbx"), kOld);
    // The leftover is placed at the hidden name this target's save uses.
    GetParam().make(saveTempPath(path), dir);
    ASSERT_EQ(dir.entryCount(), 3u);
    ASSERT_TRUE(writeCarFile(path, CarData{}));
    EXPECT_EQ(readBytes(path), kNew);
    EXPECT_EQ(readBytes(dir.file("bystander.qbx")), kOld);
    // Two entries, with the bystander unchanged: the leftover was removed, and a link leftover did
    // not lead the save into bystander.qbx.
    EXPECT_EQ(dir.entryCount(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Leftover, ::testing::Values(
    LeftoverCase{"HalfACar", [](const std::string& t, const TempDir&) { writeBytes(t, kNew.substr(0, 100)); }},
    LeftoverCase{"ReadOnly", [](const std::string& t, const TempDir&) {
        writeBytes(t, "x");
        ::chmod(t.c_str(), 0400);
    }},
    LeftoverCase{"LinkToAnotherFile", [](const std::string& t, const TempDir& d) {
        fs::create_symlink(d.file("bystander.qbx"), t);
    }}),
    [](const auto& info) { return info.param.name; });

// A hidden file of someone else's that cannot be taken away: a new car is
// written straight to its name, and a failed write leaves no file behind.
TEST(SafeSave, ALeftoverThatCannotBeRemovedIsWrittenAround) {
    if (!isRoot()) GTEST_SKIP() << "needs root to make files of another user";
    TempDir dir;
    // A sticky folder: kUser cannot remove the leftover, which belongs to kOther.
    ASSERT_EQ(::chmod(dir.path().c_str(), 01777), 0);
    const std::string path = dir.file("car.qbx");
    writeBytes(saveTempPath(path), "x");
    ASSERT_EQ(::chown(saveTempPath(path).c_str(), kOther, kOtherGroup), 0);
    {
        AsUser user;
        // The failed write leaves no car.qbx behind.
        EXPECT_FALSE(replaceFileContents(path, kNew, failHalfWay));
        EXPECT_FALSE(fs::exists(path));
        ASSERT_TRUE(writeCarFile(path, CarData{}));
    }
    EXPECT_EQ(readBytes(path), kNew);
    // The car belongs to kUser, who made it, and the leftover still holds "x".
    EXPECT_EQ(statOf(path).st_uid, kUser);
    EXPECT_EQ(readBytes(saveTempPath(path)), "x");
}

TEST(SafeSave, TheHiddenNameIsShortAndDependsOnTheTarget) {
    const std::string longName(250, 'n');
    const std::string a = saveTempPath("/some/folder/" + longName), b = saveTempPath("/some/folder/car.qbx");
    // The same target always gives the same hidden name, and another target gives another.
    EXPECT_EQ(a, saveTempPath("/some/folder/" + longName));
    EXPECT_NE(a, b);
    for (const std::string& temp : {a, b}) {
        const fs::path p(temp);
        EXPECT_EQ(p.parent_path(), "/some/folder");
        EXPECT_EQ(p.filename().string()[0], '.');
        // Even for a 250-character target name, the hidden name stays in the same folder, starts
        // with a dot and is at most 32 characters.
        EXPECT_LE(p.filename().string().size(), 32u);
    }
}

}  // namespace
}  // namespace veltrace
