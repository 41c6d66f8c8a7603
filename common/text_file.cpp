#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

namespace talvorin {

namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

// A descriptor closed on every path out of the function.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the close's own error (a delayed write error on some file systems).
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

// What a path holds when it is not a regular file, for the message that names it.
const char* KindOfSpecialFile(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a pipe, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    return "is not a regular file";
}

bool WriteAll(int fd, const std::string& content, int& error) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string RandomSuffix() {
    static constexpr char Letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
    std::string suffix(TemporarySuffixLength, ' ');
    for (char& c : suffix) c = Letters[pick(generator)];
    return suffix;
}

// Creates a new temporary file beside `path`, never opening one that exists (a planted file or
// link there is left alone and another name is drawn). Returns the descriptor or -1 with errno.
int CreateTemporary(const std::string& path, std::string& temp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = path + TemporaryMarker + RandomSuffix();
        const int fd =
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool IsTemporaryOf(const std::string& entry, const std::string& name) {
    if (entry.size() <= name.size() + std::strlen(TemporaryMarker)) return false;
    return entry.compare(0, name.size(), name) == 0 &&
           entry.compare(name.size(), std::strlen(TemporaryMarker), TemporaryMarker) == 0;
}

}  // namespace

FileText ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    FileText result;
    // Opened without waiting: a pipe or a device put in a file's place must not stop the program
    // for ever. Only a regular file is read.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        const int error = errno;
        struct stat info {};
        if (error == ENOENT) {
            result.error = "is missing";
        } else if (error == ENXIO && ::stat(path.c_str(), &info) == 0) {
            result.error = KindOfSpecialFile(info.st_mode);  // a socket cannot be opened
        } else {
            result.error = "cannot be read (" + Reason(error) + ")";
        }
        return result;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        result.error = "cannot be read (" + Reason(errno) + ")";
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = KindOfSpecialFile(info.st_mode);
        return result;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.error = "is larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    std::string content;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(file.get(), buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error = "cannot be read (" + Reason(errno) + ")";
            return result;
        }
        if (n == 0) break;
        content.append(buf, static_cast<std::size_t>(n));
        if (content.size() > maxBytes) {
            result.error = "is larger than " + std::to_string(maxBytes) + " bytes";
            return result;
        }
    }
    result.content = std::move(content);
    return result;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    bool pending = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            pending = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line.push_back(c);
            pending = true;
        }
    }
    if (pending) lines.push_back(line);
    return lines;
}

namespace {

// Moves a complete, synced temporary over path; the temporary is removed when that fails.
std::string MoveIntoPlace(const std::string& temp, const std::string& path) {
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return "cannot be replaced (" + Reason(error) + ")";
    }
    return {};
}

}  // namespace

std::string WriteFileAtomically(const std::string& path, const std::string& content) {
    std::string temp;
    Descriptor out(CreateTemporary(path, temp));
    if (out.get() < 0) return "cannot be written (" + Reason(errno) + ")";
    int error = 0;
    // The data reach the disk before the name moves, so the file is whole after a power loss too.
    bool written = WriteAll(out.get(), content, error);
    if (written && ::fsync(out.get()) != 0) error = errno, written = false;
    if (const int closeError = out.Close(); written && closeError != 0) {
        error = closeError, written = false;
    }
    if (!written) {
        ::unlink(temp.c_str());
        return "cannot be written (" + Reason(error) + ")";
    }
    return MoveIntoPlace(temp, path);
}

std::string ReserveTemporary(const std::string& path, std::string& temp) {
    Descriptor out(CreateTemporary(path, temp));
    if (out.get() < 0) return "cannot be written (" + Reason(errno) + ")";
    return {};
}

std::string CommitTemporary(const std::string& temp, const std::string& path) {
    Descriptor file(::open(temp.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
    int error = file.get() < 0 ? errno : 0;
    if (error == 0 && ::fsync(file.get()) != 0) error = errno;
    if (file.get() >= 0) {
        const int closeError = file.Close();
        if (error == 0) error = closeError;
    }
    if (error != 0) {
        ::unlink(temp.c_str());
        return "cannot be written (" + Reason(error) + ")";
    }
    return MoveIntoPlace(temp, path);
}

int RemoveStaleTemporaries(const std::string& folder, const std::vector<std::string>& names) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        for (const std::string& name : names) {
            // A folder of that name is not ours to remove; a file or a link is.
            std::error_code kind;
            if (!IsTemporaryOf(entry, name) ||
                it->symlink_status(kind).type() == fs::file_type::directory) {
                continue;
            }
            if (::unlink(it->path().c_str()) == 0) ++removed;
        }
    }
    return removed;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace talvorin
