// Whole-file reading and the atomic writer against what a hostile or failing file system does:
// special files in a file's place, a full disk, links planted beside the target, temporaries
// left by a killed process.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/text_file.h"
#include "files/temp_folder.h"
#include "support/child_process.h"
#include "support/small_disk.h"

namespace talvorin {
namespace {

namespace fs = std::filesystem;
using testing::RunInChild;
using testing::SmallDisk;
using testing::TempFolder;

// Each special file must be refused with an error naming its kind: /dev/zero would otherwise read
// without end, and a FIFO with no writer would block on open.
TEST(ReadWholeFile, RefusesWhatIsNotARegularFileWithoutWaiting) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.File("fifo").c_str(), 0600), 0);
    fs::create_symlink(folder.File("fifo"), folder.File("link-to-fifo"));
    fs::create_directory(folder.File("folder"));
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = folder.File("socket");
    // Strictly less leaves room for the terminating zero, which the zeroed address already
    // supplies.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    // Binding creates the socket file at socketPath.
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    const struct {
        std::string path, error;
    } cases[] = {
        {folder.File("fifo"), "is a pipe, not a file"},
        {folder.File("link-to-fifo"), "is a pipe, not a file"},
        {folder.File("folder"), "is a folder, not a file"},
        {socketPath, "is a socket, not a file"},
        {"/dev/zero", "is a device, not a file"},
        {"/dev/null", "is a device, not a file"},
    };
    for (const auto& c : cases) {
        // In a child: a read that blocks fails the case after the time limit instead of hanging.
        const int status = RunInChild([&c] {
            const FileText read = ReadWholeFile(c.path);
            // Exit 0 only on the exact expected text; any other error gives 1.
            return read.error == c.error ? 0 : 1;
        });
        EXPECT_EQ(status, 0) << c.path << " (-1: still waiting after 10 s, 1: another error)";
    }
    ::close(sock);
}

TEST(WriteFileAtomically, AFullDiskKeepsTheEarlierFileAndLeavesNoTemporary) {
    SmallDisk disk(64 * 1024);
    const std::string path = disk.File("TALVORIN.INI");
    ASSERT_EQ(WriteFileAtomically(path, "earlier\r\n"), "");
    // Here the limit binds the test process itself, so it is restored before the checks below read
    // the file.
    const rlimit before = disk.Limit();
    const std::string error = WriteFileAtomically(path, std::string(256 * 1024, 'x'));
    SmallDisk::Restore(before);
    EXPECT_EQ(error, disk.Mounted() ? "cannot be written (No space left on device)"
                                    : "cannot be written (File too large)");
    EXPECT_EQ(ReadWholeFile(path).content, "earlier\r\n");
    // The single entry is the target; a temporary left by the failed write would make it 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(disk.Path()), fs::directory_iterator()), 1)
        << "a temporary file was left";
}

TEST(WriteFileAtomically, NeverFollowsALinkPlantedBesideTheTarget) {
    TempFolder folder;
    folder.Write("victim", "keep me");
    const std::string path = folder.File("TALVORIN.INI");
    // Links at every name an earlier version would have used for this process, and at the
    // marker without a suffix.
    fs::create_symlink(folder.File("victim"), path + ".tmp" + std::to_string(::getpid()));
    fs::create_symlink(folder.File("victim"), path + ".tmp");
    // Twenty writes give any temporary name that could meet a planted link many chances to do so.
    for (int write = 0; write < 20; ++write) {
        ASSERT_EQ(WriteFileAtomically(path, "new " + std::to_string(write)), "");
    }
    EXPECT_EQ(folder.Read("victim"), "keep me");
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(folder.Read("TALVORIN.INI"), "new 19");
    // Four entries: victim, the two links and the target; any other entry is a temporary that was
    // left.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 4);
}

TEST(WriteFileAtomically, AFolderThatCannotBeWrittenIsNamedWithItsCause) {
    // The cause is the system's error text for the failed call.
    EXPECT_EQ(WriteFileAtomically("/nonexistent-folder/TALVORIN.INI", "x"),
              "cannot be written (No such file or directory)");
}

TEST(RemoveStaleTemporaries, RemovesOnlyTheTemporariesOfTheNamedFiles) {
    TempFolder folder;
    for (const char* name : {"TALVORIN.INI", "TALVORIN.INI.tmp12345", "TALVORIN.INI.tmpAb3dE9xQ",
                             "OPTIONS.OPT.tmp9", "OPTIONS.OPT", "OPTIONS.MST.tmp1", "NATAL.ORB",
                             "TALVORIN.INI.tm", "XTALVORIN.INI.tmp1", "TALVORIN.INI.tmp"}) {
        folder.Write(name, "x");
    }
    folder.Write("victim", "keep me");
    fs::create_symlink(folder.File("victim"), folder.File("OPTIONS.OPT.tmpLink"));
    fs::create_directory(folder.File("TALVORIN.INI.tmpFolder"));

    // Only entries named as a listed file plus ".tmp" and at least one more character are removed,
    // links included, 4 here; a bare ".tmp", a folder, another file's name and a longer prefix all
    // stay.
    EXPECT_EQ(RemoveStaleTemporaries(folder.Path(), {"TALVORIN.INI", "OPTIONS.OPT"}), 4);
    for (const char* gone : {"TALVORIN.INI.tmp12345", "TALVORIN.INI.tmpAb3dE9xQ",
                             "OPTIONS.OPT.tmp9", "OPTIONS.OPT.tmpLink"}) {
        // symlink_status looks at the link itself, so a link that was left would still count as
        // present.
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder.File(gone)))) << gone;
    }
    for (const char* kept :
         {"TALVORIN.INI", "OPTIONS.OPT", "OPTIONS.MST.tmp1", "NATAL.ORB", "TALVORIN.INI.tm",
          "XTALVORIN.INI.tmp1", "TALVORIN.INI.tmp", "TALVORIN.INI.tmpFolder", "victim"}) {
        EXPECT_TRUE(fs::exists(folder.File(kept))) << kept;
    }
    // Removing the planted link must not touch the file it points to.
    EXPECT_EQ(folder.Read("victim"), "keep me");
}

}  // namespace
}  // namespace talvorin
