#include "workspace/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

#if __has_include(<fcntl.h>) && __has_include(<sys/file.h>) && __has_include(<sys/stat.h>) && \
    __has_include(<unistd.h>)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#define KELVARIN_HAVE_POSIX_OPEN 1
#endif

namespace kelvarin::workspace {

namespace fs = std::filesystem;

std::string randomSuffix() {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    static constexpr char hex[] = "0123456789abcdef";
    std::uint64_t bits = generator();
    std::string out;
    for (int i = 0; i < 12; ++i, bits >>= 4)
        out += hex[bits & 0xF];
    return out;
}

namespace {

std::string tooLarge(std::uintmax_t maxBytes) {
    if (maxBytes % (1024 * 1024) == 0)
        return "it is larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MiB";
    return "it is larger than " + std::to_string(maxBytes) + " bytes";
}

} // namespace

#ifdef KELVARIN_HAVE_POSIX_OPEN
// Opened without waiting (a FIFO would block until a writer comes), then checked on the open
// descriptor, so that nothing can swap the file between the check and the read.
ReadStatus readFileBytes(const fs::path& path, std::string& out, std::string& reason,
                         std::uintmax_t maxBytes) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) // ENOTDIR: a file stands where a folder should
            return ReadStatus::Missing;
        reason = std::generic_category().message(error);
        return ReadStatus::Failed;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        reason = std::generic_category().message(errno);
        return ReadStatus::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
        return ReadStatus::Failed;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        reason = tooLarge(maxBytes);
        return ReadStatus::Failed;
    }
    // The size may change while reading: read at most one byte past the limit to notice.
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            reason = "it cannot be read (" + std::generic_category().message(errno) + ")";
            out.clear();
            return ReadStatus::Failed;
        }
        if (n == 0)
            return ReadStatus::Ok;
        out.append(buffer, static_cast<std::size_t>(n));
        if (out.size() > maxBytes) {
            reason = tooLarge(maxBytes);
            out.clear();
            return ReadStatus::Failed;
        }
    }
}
#else
ReadStatus readFileBytes(const fs::path& path, std::string& out, std::string& reason,
                         std::uintmax_t maxBytes) {
    out.clear();
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found)
        return ReadStatus::Missing;
    if (ec) {
        reason = ec.message();
        return ReadStatus::Failed;
    }
    if (!fs::is_regular_file(status)) {
        reason = fs::is_directory(status) ? "it is a folder" : "it is not a regular file";
        return ReadStatus::Failed;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "it cannot be read";
        return ReadStatus::Failed;
    }
    char buffer[65536];
    while (in) {
        in.read(buffer, sizeof buffer);
        out.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (out.size() > maxBytes) {
            reason = tooLarge(maxBytes);
            out.clear();
            return ReadStatus::Failed;
        }
    }
    if (in.bad()) {
        reason = "it cannot be read";
        out.clear();
        return ReadStatus::Failed;
    }
    return ReadStatus::Ok;
}
#endif

WriteResult saveFailure(const fs::path& target, const std::string& reason) {
    return WriteResult{false, "Could not save " + target.string() + ": " + reason};
}

namespace {

// ".NAME.tmp-" followed by the 12 hexadecimal digits of randomSuffix().
bool isTemporaryOf(const std::string& name, const std::string& targetName) {
    const std::string prefix = "." + targetName + ".tmp-";
    if (name.size() != prefix.size() + 12 || !name.starts_with(prefix))
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

#ifdef KELVARIN_HAVE_POSIX_OPEN
namespace {

struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }
    int close() {
        const int result = fd >= 0 ? ::close(fd) : 0;
        fd = -1;
        return result;
    }
};

std::string errorText(int error) {
    return std::generic_category().message(error);
}

// 0 or the errno of the failed write.
int writeAt(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += n;
    }
    return 0;
}

// Temporaries that an earlier save of the same file left behind when it was killed. A save in
// progress holds a lock on its temporary (and one just created may not hold it yet, so young
// files stay too); a temporary that is neither belongs to nobody.
void removeStaleTemporaries(const fs::path& folder, const std::string& targetName) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path candidate = it->path();
        if (!isTemporaryOf(candidate.filename().string(), targetName))
            continue;
        const Descriptor file(::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat info {};
        if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (std::time(nullptr) - info.st_mtime < 2 || ::flock(file.fd, LOCK_EX | LOCK_NB) != 0)
            continue;
        struct stat named {};
        if (::lstat(candidate.c_str(), &named) == 0 && named.st_dev == info.st_dev && named.st_ino == info.st_ino)
            ::unlink(candidate.c_str());
    }
}

// Overwrites the open file itself. Not atomic: a crash or power cut during the write leaves a mix
// of old and new bytes. The window is kept small: the blocks are reserved first, so a full disk
// fails before anything changes, and the bytes go out in one pass before the file is cut to size.
WriteResult writeInPlace(int fd, const fs::path& requested, std::string_view bytes, const WriteFault& midway) {
#ifdef __linux__
    if (!bytes.empty() && ::fallocate(fd, 0, 0, static_cast<off_t>(bytes.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        return saveFailure(requested, "writing failed (" + errorText(errno) + ")");
#endif
    if (midway) {
        if (std::string fault = midway(); !fault.empty())
            return saveFailure(requested, "writing failed (" + fault + ")");
    }
    int error = writeAt(fd, bytes, 0);
    if (error == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        error = errno;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (error != 0)
        return saveFailure(requested, "writing failed (" + errorText(error) + "); the file may be incomplete");
    return {};
}

void syncFolder(const fs::path& folder) {
    const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0)
        ::fsync(dir.fd);
}

} // namespace

// Writes bytes to a new file beside target, flushes it to disk and renames it over target, so
// target holds either its old or its new content, never a part. Where a rename would lose what
// the user set up (a hard link) or is not allowed (a folder the user cannot write, a file the
// user can), the file is overwritten in place instead.
WriteResult writeFileAtomically(const fs::path& requested, std::string_view bytes, const WriteFault& midway) {
    std::error_code ec;
    fs::path target = requested;
    if (fs::is_symlink(target, ec)) {
        // Replace the file the link points at, not the link.
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec)
            target = resolved;
    }
    // Checked before anything is opened: opening a device may already act on it.
    struct stat before {};
    const bool exists = ::stat(target.c_str(), &before) == 0;
    if (!exists && errno != ENOENT)
        return saveFailure(requested, errorText(errno));
    if (exists && !S_ISREG(before.st_mode))
        return saveFailure(requested, S_ISDIR(before.st_mode) ? "it is a folder" : "it is not a regular file");

    // A file the user made read-only stays as it is, although the rename could replace it.
    Descriptor existing;
    if (exists) {
        existing.fd = ::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (existing.fd < 0)
            return saveFailure(requested, "the file cannot be changed (" + errorText(errno) + ")");
        struct stat opened {};
        if (::fstat(existing.fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != before.st_dev ||
            opened.st_ino != before.st_ino)
            return saveFailure(requested, "it is not a regular file");
        before = opened;
    }

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string name = target.filename().string();
    removeStaleTemporaries(folder, name);

    // Every name of a hard-linked file should see the new content; a rename would part them.
    if (exists && before.st_nlink > 1)
        return writeInPlace(existing.fd, requested, bytes, midway);

    fs::path temp;
    Descriptor file;
    int createError = 0;
    for (int attempt = 0; attempt < 8 && file.fd < 0; ++attempt) {
        temp = folder / ("." + name + ".tmp-" + randomSuffix());
        file.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        createError = file.fd < 0 ? errno : 0;
        if (file.fd < 0 && createError != EEXIST)
            break;
    }
    if (file.fd < 0) {
        if (exists && (createError == EACCES || createError == EPERM))
            return writeInPlace(existing.fd, requested, bytes, midway);
        return saveFailure(requested,
                           "cannot create a file in " + folder.string() + " (" + errorText(createError) + ")");
    }
    ::flock(file.fd, LOCK_EX | LOCK_NB); // in use: no other save removes it as stale
    if (exists) {
        // The old owner and mode. Only root may give a file away; others keep at least the group
        // where they may, and the file is theirs otherwise.
        if (::fchown(file.fd, before.st_uid, before.st_gid) != 0)
            (void)::fchown(file.fd, static_cast<uid_t>(-1), before.st_gid);
        ::fchmod(file.fd, before.st_mode & 07777);
    }

    const std::size_t half = bytes.size() / 2;
    int writeError = writeAt(file.fd, bytes.substr(0, half), 0);
    if (writeError == 0 && midway) {
        if (std::string fault = midway(); !fault.empty()) {
            file.close();
            ::unlink(temp.c_str());
            return saveFailure(requested, "writing failed (" + fault + ")");
        }
    }
    if (writeError == 0)
        writeError = writeAt(file.fd, bytes.substr(half), static_cast<off_t>(half));
    if (writeError == 0 && ::fsync(file.fd) != 0)
        writeError = errno;
    if (file.close() != 0 && writeError == 0)
        writeError = errno;
    if (writeError != 0) {
        ::unlink(temp.c_str());
        return saveFailure(requested, "writing failed (" + errorText(writeError) + ")");
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return saveFailure(requested, "cannot replace the file (" + errorText(error) + ")");
    }
    syncFolder(folder);
    return {};
}
#else
WriteResult writeFileAtomically(const fs::path& requested, std::string_view bytes, const WriteFault& midway) {
    std::error_code ec;
    fs::path target = requested;
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec)
            target = resolved;
    }
    const fs::file_status status = fs::status(target, ec);
    const bool exists = fs::exists(status);
    if (exists && !fs::is_regular_file(status))
        return saveFailure(requested, fs::is_directory(status) ? "it is a folder" : "it is not a regular file");
    if (exists) {
        std::FILE* existing = std::fopen(target.string().c_str(), "r+b");
        if (existing == nullptr)
            return saveFailure(requested, "the file cannot be changed");
        std::fclose(existing);
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string name = target.filename().string();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code age;
        const auto written = fs::last_write_time(it->path(), age);
        if (isTemporaryOf(it->path().filename().string(), name) && !age &&
            fs::file_time_type::clock::now() - written > std::chrono::minutes(1))
            fs::remove(it->path(), age);
    }
    fs::path temp;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 8 && file == nullptr; ++attempt) {
        temp = folder / ("." + name + ".tmp-" + randomSuffix());
        errno = 0;
        file = std::fopen(temp.string().c_str(), "wbx");
        if (file == nullptr && errno != EEXIST)
            break;
    }
    if (file == nullptr)
        return saveFailure(requested, "cannot create a file in " + folder.string());
    const std::size_t half = bytes.size() / 2;
    bool ok = std::fwrite(bytes.data(), 1, half, file) == half;
    if (ok && midway) {
        if (std::string fault = midway(); !fault.empty()) {
            std::fclose(file);
            fs::remove(temp, ec);
            return saveFailure(requested, "writing failed (" + fault + ")");
        }
    }
    ok = ok && std::fwrite(bytes.data() + half, 1, bytes.size() - half, file) == bytes.size() - half;
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        fs::remove(temp, ec);
        return saveFailure(requested, "writing failed");
    }
    if (exists)
        fs::permissions(temp, status.permissions(), ec);
    fs::rename(temp, target, ec);
    if (ec) {
        const std::string reason = ec.message();
        fs::remove(temp, ec);
        return saveFailure(requested, "cannot replace the file (" + reason + ")");
    }
    return {};
}
#endif

}  // namespace kelvarin::workspace
