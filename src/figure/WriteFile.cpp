#include "figure/WriteFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <random>

namespace plandor::figure {

namespace {

std::string Quoted(std::string_view text) {
    return "„" + std::string(text) + "“";
}

std::string Failure(const std::string& path, const std::string& reason) {
    return "Súbor " + Quoted(path) + " sa nepodarilo zapísať: " + reason + ".";
}

// The folder part of a path as given: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file standing where a folder on the way to `folder` should be.
std::string NonFolderOnTheWay(std::string folder) {
    for (;;) {
        struct stat status {};
        if ((stat(folder.c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) || folder == "." ||
            folder == "/")
            return folder;
        folder = FolderOf(folder);
    }
}

// Why writing failed, in words a user can act on. `folder` is where the file was being created,
// or nothing when an existing file was opened directly.
std::string Reason(int error, const std::optional<std::string>& folder) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return "disk je plný";
    case EACCES:
    case EPERM:
    case EROFS:
        return folder ? "do priečinka " + Quoted(*folder) + " nie je povolený zápis"
                      : "nie je povolený zápis";
    case ENOENT:
        return "priečinok " + Quoted(folder.value_or(".")) + " neexistuje";
    case ENOTDIR:
        return Quoted(NonFolderOnTheWay(folder.value_or("."))) + " nie je priečinok";
    case EISDIR:
        return "je to priečinok";
    case ENAMETOOLONG:
        return "názov je príliš dlhý";
    default:
        return "systém hlási chybu č. " + std::to_string(error);
    }
}

// Writes everything, however the system splits it; 0 or the error.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Closes a file written to; 0 or the error a delayed write reports there. Linux closes the
// descriptor even when interrupted, so that is no failure.
int CloseWritten(int fd) {
    return close(fd) != 0 && errno != EINTR ? errno : 0;
}

// Standard output or standard error when the file is the one it writes to, otherwise -1.
int StandardStreamOf(const struct stat& file) {
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat status {};
        if (fstat(stream, &status) == 0 && status.st_dev == file.st_dev &&
            status.st_ino == file.st_ino)
            return stream;
    }
    return -1;
}

// A FIFO, a device or a standard stream gets the bytes as they are: there is nothing to rename
// over it, and a reader may be waiting on it. A standard stream is written where it stands,
// keeping its position and appending if it appends.
std::optional<std::string> WriteDirectly(const std::string& path, std::string_view bytes,
                                         int stream) {
    const int fd = stream >= 0 ? stream : open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Failure(path, Reason(errno, std::nullopt));
    int error = WriteAll(fd, bytes);
    if (stream < 0) {
        const int closed = CloseWritten(fd);
        error = error != 0 ? error : closed;
    }
    if (error != 0)
        return Failure(path, Reason(error, std::nullopt));
    return std::nullopt;
}

std::string RandomSuffix() {
    static std::mt19937 generator{std::random_device{}()};
    static constexpr std::string_view letters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string suffix(6, ' ');
    for (char& c : suffix)
        c = letters[pick(generator)];
    return suffix;
}

// A regular file, or none yet: written beside it and renamed over it. `old` is the file there
// now, whose permissions and owner the new one keeps.
std::optional<std::string> Replace(const std::string& path, std::string_view bytes,
                                   const struct stat* old) {
    // Through a symbolic link its file is replaced, and the link stays.
    std::string target = path;
    struct stat link {};
    if (old != nullptr && lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                                   &std::free);
        if (resolved)
            target = resolved.get();
    }
    const std::string folder = FolderOf(target);
    const std::string name = target.substr(target.find_last_of('/') + 1);
    if (name.empty() || name == "." || name == "..")
        return Failure(path, Reason(EISDIR, folder));
    // Short enough that the temporary name fits wherever the name itself does.
    constexpr std::size_t kNameKept = 200;
    const std::string start =
        (folder == "/" ? "/" : folder + "/") + "." + name.substr(0, kNameKept) + ".";
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = start + RandomSuffix();
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return Failure(path, Reason(errno, folder));
    }
    if (fd < 0)
        return Failure(path, Reason(EEXIST, folder));
    if (old != nullptr) {
        // Kept where allowed: only root may give a file to another owner, and a mode the old
        // file had is no reason to fail.
        [[maybe_unused]] const int owned = fchown(fd, old->st_uid, old->st_gid);
        [[maybe_unused]] const int moded = fchmod(fd, old->st_mode & 07777);
    }
    int error = WriteAll(fd, bytes);
    // A full disk may show only when the data reach it.
    if (error == 0 && fsync(fd) != 0)
        error = errno;
    const int closed = CloseWritten(fd);
    error = error != 0 ? error : closed;
    if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return Failure(path, Reason(error, folder));
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> WriteFileBytes(const std::string& path, std::string_view bytes) {
    struct stat target {};
    if (stat(path.c_str(), &target) != 0)
        return errno == ENOENT ? Replace(path, bytes, nullptr)
                               : Failure(path, Reason(errno, FolderOf(path)));
    if (S_ISDIR(target.st_mode))
        return Failure(path, Reason(EISDIR, std::nullopt));
    const int stream = StandardStreamOf(target);
    if (stream >= 0 || !S_ISREG(target.st_mode))
        return WriteDirectly(path, bytes, stream);
    return Replace(path, bytes, &target);
}

bool IsStandardOutput(const std::string& path) {
    struct stat target {};
    return stat(path.c_str(), &target) == 0 && StandardStreamOf(target) == STDOUT_FILENO;
}

} // namespace plandor::figure
