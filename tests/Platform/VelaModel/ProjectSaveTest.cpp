// What a save of a project touches on disk: the project file, its version file, its lock, and nothing else.
#include "Support/PlatformTest.h"
#include "Support/TemporaryFolder.h"

#include "VelaDevService/FileLock.h"
#include "VelaModel/DocumentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace
{
namespace fs = std::filesystem;

/// Saves a project as the application does, with its version file in its data folder.
class ProjectSaveTest : public qxtest::PlatformTest
{
protected:
    // The join does not normalise the name, so "dir/", "." and ".." reach the save just as
    // written, and the refusal cases depend on that.
    std::string Path(const std::string& name) const { return (folder.Root() / name).string(); }

    // Clears why before each save, so a test never reads the message of an earlier one. The steps
    // counter is handed on by pointer; ordinary saves leave it null.
    bool Save(const std::string& target, int* stepsLeft = nullptr)
    {
        vela::DocumentFile::SaveOptions options;
        // For house.qxp the companion is house.qxp.data/quarrix_version.txt, so a first save has a
        // folder to make as well as two files to write.
        options.companions = {{vela::StringUtil::FromUtf8(target + ".data/quarrix_version.txt"), "QuarrixVersion:1\n"}};
        options.stepsLeft = stepsLeft;
        why.clear();
        return vela::DocumentFile::Save(*document, vela::StringUtil::FromUtf8(target), options, why);
    }
    bool SaveInFolder(const std::string& name) { return Save(Path(name)); }

    /// Every name below the folder with its type, links not followed.
    std::set<std::string> Listing() const
    {
        // A set makes two listings comparable whatever order the directory is read in. Because the
        // type is part of each entry, a file replaced by a folder or link of the same name also
        // shows up as a difference. Contents and permissions are not covered.
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Root()))
            names.insert(fs::relative(entry.path(), folder.Root()).string() + " " +
                         std::to_string(static_cast<int>(entry.symlink_status().type())));
        return names;
    }

    qxtest::TemporaryFolder folder;
    vela::OwnerPtr<vela::Document> document = vela::Document::CreateProject();
    std::string why;
};

// Must build its text exactly as Listing does, or lookups and comparisons against a listing would
// fail.
std::string Regular(const std::string& name)
{
    return name + " " + std::to_string(static_cast<int>(fs::file_type::regular));
}

/// The access mode (O_RDONLY, O_RDWR, ...) with which this process holds the file open; -1 when it does not.
int AccessModeOfOpenFile(const fs::path& file)
{
    // The links under /proc/self/fd hold resolved paths, so the wanted path has to be resolved
    // too. This throws if the file does not exist.
    const fs::path wanted = fs::canonical(file);
    for (const auto& entry : fs::directory_iterator("/proc/self/fd"))
    {
        // A descriptor may be gone by the time its link is read. With an error code the call then
        // returns an empty path, which matches nothing, instead of throwing.
        std::error_code error;
        if (fs::read_symlink(entry.path(), error) != wanted)
            continue;
        std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
        // The file is read word by word until the key, and the number after it is octal. For
        // example 0100002 masked with O_ACCMODE gives 2, which is O_RDWR.
        for (std::string key; info >> key;)
            if (key == "flags:")
            {
                int flags = 0;
                info >> std::oct >> flags;
                return flags & O_ACCMODE;
            }
    }
    return -1;
}

TEST_F(ProjectSaveTest, WhatASaveMustNotReplaceIsRefusedBeforeAnythingIsMade)
{
    // Opening a pipe for writing blocks until a reader comes, so a save that opened its target
    // before checking the type would hang here.
    ASSERT_EQ(0, ::mkfifo(Path("pipe.qxp").c_str(), 0644));
    fs::create_directories(folder.Root() / "folder.qxp");
    fs::create_directories(folder.Root() / "dir");
    // The link dangles on purpose: if making the lock followed it, the file made-by-the-lock would
    // appear in the listing.
    fs::create_symlink("made-by-the-lock", folder.Root() / "lock-link.qxp.lock");
    fs::create_directories(folder.Root() / "lock-folder.qxp.lock");
    fs::create_directories(folder.Root() / "elsewhere");
    // This link leads to a real, empty folder, so a version file written through it would be
    // listed under elsewhere.
    fs::create_directory_symlink("elsewhere", folder.Root() / "data-link.qxp.data");
    fs::create_directories(folder.Root() / "version-link.qxp.data");
    // The link target is relative to the data folder, so a write that followed it would create a
    // new file directly in the test's root.
    fs::create_symlink("../made-by-the-version-file", folder.Root() / "version-link.qxp.data/quarrix_version.txt");
    folder.Write("data-file.qxp.data", "");
    fs::create_directories(folder.Root() / "version-folder.qxp.data/quarrix_version.txt");
    // Each refusal is only a fragment looked for within why, so the full path in front of it need
    // not be spelled out.
    const struct
    {
        std::string target;
        std::string refusal;
    } cases[] = {
        {Path("pipe.qxp"), "pipe.qxp is not a regular file"},
        {"/dev/null", "/dev/null is not a regular file"},
        {Path("folder.qxp"), "folder.qxp is a folder"},
        {Path("."), "is not the name of a file"},
        {Path(".."), "is not the name of a file"},
        {Path("dir/"), "is not the name of a file"},
        {Path("no-such-folder/house.qxp"), "No such file or directory"},
        {Path("folder.qxp/../no-such-folder/house.qxp"), "No such file or directory"},
        {Path("lock-link.qxp"), "lock-link.qxp.lock is a symbolic link"},
        {Path("lock-folder.qxp"), "lock-folder.qxp.lock is not a regular file"},
        {Path("data-link.qxp"), "data-link.qxp.data is a symbolic link"},
        {Path("data-file.qxp"), "data-file.qxp.data is not a folder"},
        {Path("version-link.qxp"), "quarrix_version.txt is a symbolic link"},
        {Path("version-folder.qxp"), "quarrix_version.txt is a folder"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.target);
        const std::set<std::string> before = Listing();
        EXPECT_FALSE(Save(c.target));
        EXPECT_NE(std::string::npos, why.find(c.refusal)) << why;
        EXPECT_EQ(before, Listing());
    }
    // Listing sees only the temporary folder, so the device and its would-be neighbours are
    // checked separately. No link is followed, so even a dangling one left there would count.
    struct stat status;
    ASSERT_EQ(0, ::lstat("/dev/null", &status));
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    EXPECT_FALSE(fs::exists(fs::symlink_status("/dev/null.lock")));
    EXPECT_FALSE(fs::exists(fs::symlink_status("/dev/null.data")));
}

TEST_F(ProjectSaveTest, AFailedSaveTakesBackTheDataFolderItMade)
{
    int steps = 0;
    // The budget starts at 0 and grows by one after each failure, which stops the save at a later
    // point every round. It is set anew from steps because the save gets a pointer to it.
    for (int allowed = 0; !Save(Path("house.qxp"), &allowed) && steps < 100; allowed = ++steps)
    {
        SCOPED_TRACE(steps);
        // All rounds share one folder, so a project, data folder or temporary file left by any
        // failed round breaks the comparison.
        EXPECT_EQ((std::set<std::string>{Regular("house.qxp.lock")}), Listing()); // the lock stays by design
    }
    // Budgets 0 to 4 must all have failed, which shows that the loop really stopped saves at
    // several points.
    EXPECT_LT(4, steps);
}

TEST_F(ProjectSaveTest, ALockLeftReadOnlyByAnotherUserStillServes)
{
    ASSERT_TRUE(SaveInFolder("house.qxp")) << why;
    const fs::path lockFile = folder.Root() / "house.qxp.lock";
    fs::permissions(lockFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(SaveInFolder("house.qxp")) << why;
    // Root is refused no permission, so what shows the rule for every user is how the lock is held.
    const vela::FileLock lock(Path("house.qxp"));
    // The lock is built from the project's path, while the file inspected below is house.qxp.lock.
    // It must still be in scope then, since the lookup finds only files that are open.
    ASSERT_TRUE(lock.IsHeld()) << lock.GetError();
    EXPECT_EQ(O_RDONLY, AccessModeOfOpenFile(lockFile));
}

TEST_F(ProjectSaveTest, ASaveKeepsThePermissionsAndOwnerOfTheFilesItReplaces)
{
    // Only root can give files away, so for other users the owner checks compare with the
    // process's own ids.
    const bool root = ::geteuid() == 0;
    const uid_t other = 65534; // "nobody", whose files only root may make
    const std::string files[] = {Path("house.qxp"), Path("house.qxp.data/quarrix_version.txt")};
    // Mode 0444 matters because an ordinary user cannot open such a file for writing, yet the save
    // must still replace it.
    for (const mode_t mode : {0600, 0640, 0444})
    {
        // The trace prints the mode in decimal: 0600 appears as 384, 0640 as 416 and 0444 as 292.
        SCOPED_TRACE(std::to_string(mode));
        ASSERT_TRUE(SaveInFolder("house.qxp")) << why;
        for (const std::string& file : files)
        {
            ASSERT_EQ(0, ::chmod(file.c_str(), mode));
            ASSERT_TRUE(!root || ::chown(file.c_str(), other, other) == 0);
        }
        ASSERT_TRUE(SaveInFolder("house.qxp")) << why;
        for (const std::string& file : files)
        {
            SCOPED_TRACE(file);
            struct stat status;
            ASSERT_EQ(0, ::stat(file.c_str(), &status));
            // The mask drops the file type bits, which st_mode holds alongside the permissions.
            EXPECT_EQ(mode, status.st_mode & 07777);
            EXPECT_EQ(root ? other : ::geteuid(), status.st_uid);
            EXPECT_EQ(root ? other : ::getegid(), status.st_gid);
        }
    }
    // The mask can be read only by setting it, so it is put back at once. With a mask of 022 a new
    // file is expected to have 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_TRUE(SaveInFolder("new.qxp")) << why;
    struct stat status;
    ASSERT_EQ(0, ::stat(Path("new.qxp").c_str(), &status));
    EXPECT_EQ(0666 & ~mask, status.st_mode & 07777);
}

TEST_F(ProjectSaveTest, ASaveRemovesOnlyTheTemporaryFilesOfStoppedSavesOfTheSameFile)
{
    ASSERT_TRUE(SaveInFolder("house.qxp")) << why;
    const std::set<std::string> saved = Listing();
    // A leftover is the file's own name, then .tmp-, a number, a dash and a number.
    for (const char* stale :
         {"house.qxp.tmp-4242-0", "house.qxp.tmp-1-17", "house.qxp.data/quarrix_version.txt.tmp-9-3"})
        folder.Write(stale, std::string(1000, 'x'));
    // Each name misses that pattern in one way: a number absent, a letter or sign in place of
    // digits, something after the end, or a base name that is not a file being saved.
    for (const char* other :
         {"house.qxp.tmp-4242", "house.qxp.tmp-42-x", "house.qxp.tmp--1", "house.qxp.tmp-1-", "house.qxp.tmp-+1-2",
          "other.qxp.tmp-1-2", "house.qxp.data.tmp-1-2", "house.qxp.tmp-1-2.old"})
        folder.Write(other, "");
    // These two names do fit the pattern, but a folder and a link must survive because they are
    // not regular files.
    fs::create_directories(folder.Root() / "house.qxp.tmp-7-7");
    fs::create_symlink("elsewhere", folder.Root() / "house.qxp.tmp-8-8");
    // Taken before the save: everything present minus the three leftovers. Each erase must remove
    // one entry, which proves the leftover was really there.
    const std::set<std::string> kept = [&]
    {
        std::set<std::string> names = Listing();
        for (const char* stale :
             {"house.qxp.tmp-4242-0", "house.qxp.tmp-1-17", "house.qxp.data/quarrix_version.txt.tmp-9-3"})
            EXPECT_EQ(1u, names.erase(Regular(stale)));
        return names;
    }();
    ASSERT_TRUE(SaveInFolder("house.qxp")) << why;
    EXPECT_EQ(kept, Listing());
    // Guards against an empty test: kept must also hold the lookalikes written above.
    EXPECT_LT(saved.size(), kept.size());
}
} // namespace
