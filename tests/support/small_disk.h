// A folder where writes run out of space: a small tmpfs mounted for the test where the test may
// mount one, otherwise an ordinary folder with a file-size limit on the process that writes
// (the write then fails with "File too large" instead of "No space left on device", through the
// same short-write path). TALVORIN_TEST_NO_MOUNT=1 takes the second road on purpose.
#pragma once

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace talvorin::testing {

class SmallDisk {
  public:
    explicit SmallDisk(std::size_t bytes) : bytes_(bytes) {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("talvorin-small-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(path_);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
        mounted_ =
            std::getenv("TALVORIN_TEST_NO_MOUNT") == nullptr &&
            ::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    std::string Path() const { return path_.string(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    bool Mounted() const { return mounted_; }

    // In the process that writes (a child after fork, or the test around one call): without the
    // mount, no file may grow beyond the disk's size. Returns the limit it replaced.
    rlimit Limit() const {
        rlimit before{};
        ::getrlimit(RLIMIT_FSIZE, &before);
        if (mounted_) return before;
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of ending the process
        rlimit small{static_cast<rlim_t>(bytes_), before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
        return before;
    }
    static void Restore(const rlimit& before) { ::setrlimit(RLIMIT_FSIZE, &before); }

  private:
    std::filesystem::path path_;
    std::size_t bytes_;
    bool mounted_ = false;
};

}  // namespace talvorin::testing
