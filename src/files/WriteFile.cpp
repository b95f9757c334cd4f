#include "files/WriteFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

namespace plandor::files {

namespace {

std::string Quoted(std::string_view text) {
    return "„" + std::string(text) + "“";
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

bool IsFolder(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The first folder on the way to `folder` that is missing, or nothing when it is there.
std::optional<std::string> MissingFolder(const std::string& folder) {
    if (IsFolder(folder))
        return std::nullopt;
    std::string missing = folder;
    while (missing != "." && missing != "/" && !IsFolder(FolderOf(missing)))
        missing = FolderOf(missing);
    return missing;
}

// Why writing failed, in words a user can act on. `folder` is where the file was being created,
// or nothing when an existing file was opened directly. What a teacher may meet is said in
// Slovak; anything else in the system's own words.
std::string Reason(int error, const std::optional<std::string>& folder) {
    switch (error) {
    case ENOSPC:
        return "disk je plný";
    case EDQUOT:
        return "miesto na disku pridelené používateľovi je vyčerpané";
    case EACCES:
    case EPERM:
        return folder ? "do priečinka " + Quoted(*folder) + " nie je povolený zápis"
                      : "nie je povolený zápis";
    case EROFS:
        return "súborový systém je len na čítanie";
    case ENOENT:
        // A folder that is there but takes no new files, as /proc.
        if (const auto missing = MissingFolder(folder.value_or(".")))
            return "priečinok " + Quoted(*missing) + " neexistuje";
        return "v priečinku " + Quoted(folder.value_or(".")) + " nemožno vytvoriť súbor";
    case ENOTDIR:
        return Quoted(NonFolderOnTheWay(folder.value_or("."))) + " nie je priečinok";
    case EISDIR:
        return "je to priečinok";
    case ENAMETOOLONG:
        return "názov je príliš dlhý";
    case ELOOP:
        return "symbolické odkazy vedú dookola";
    case ENXIO:
    case ENODEV:
        return "zariadenie nie je pripojené (napríklad program nebeží v termináli)";
    default:
        return "systém hlási: " + std::string(std::strerror(error));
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

// What a failure names: the file as the user gave it, or standard output for "-".
std::string Failure(const std::string& path, const std::string& reason) {
    if (path == "-")
        return "Na štandardný výstup sa nepodarilo zapísať: " + reason + ".";
    return "Súbor " + Quoted(path) + " sa nepodarilo zapísať: " + reason + ".";
}

// A FIFO, a device or a standard stream gets the bytes as they are: there is nothing to rename
// over it, and a reader may be waiting on it. A standard stream is written where it stands,
// keeping its position and appending if it appends. `target` is the file `path` leads to.
std::optional<std::string> WriteDirectly(const std::string& path, const std::string& target,
                                         std::string_view bytes, int stream) {
    const int fd = stream >= 0 ? stream : open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    int error = fd < 0 ? errno : WriteAll(fd, bytes);
    if (fd >= 0 && stream < 0) {
        const int closed = CloseWritten(fd);
        error = error != 0 ? error : closed;
    }
    if (error == 0)
        return std::nullopt;
    // The terminal of a program started without one, as from a timer or a service.
    if (error == ENXIO && target == "/dev/tty")
        return Failure(path, "program nebeží v termináli");
    return Failure(path, Reason(error, std::nullopt));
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

// Where `path`, which leads to no file, would lead through its symbolic links: the last one is
// followed although its file does not exist yet, as the shell's > creates it, so that the link
// stays a link. ELOOP when the links go round. (Links that lead to a file, /proc's among them,
// are left to the system.)
std::optional<std::string> Followed(std::string path, int& error) {
    for (int links = 0; links < 40; ++links) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::array<char, PATH_MAX> buffer{};
        const ssize_t length = readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0 || static_cast<std::size_t>(length) >= buffer.size()) {
            error = length < 0 ? errno : ENAMETOOLONG;
            return std::nullopt;
        }
        std::string link(buffer.data(), static_cast<std::size_t>(length));
        // A relative link is read from its own folder.
        const std::string folder = FolderOf(path);
        if (!link.starts_with('/') && folder != ".")
            link.insert(0, folder == "/" ? "/" : folder + "/");
        path = std::move(link);
    }
    error = ELOOP;
    return std::nullopt;
}

// Why a regular file the user could not write in place is kept rather than replaced: a new file
// renamed over it would take away what its permissions or its owner protect. Only root may give
// the new file the old one's owner, and root writes any file.
std::optional<std::string> Protected(const std::string& target, const struct stat& file) {
    if (geteuid() != 0 && file.st_uid != geteuid())
        return "súbor " + Quoted(target) + " patrí inému používateľovi";
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return errno == EROFS ? Reason(EROFS, std::nullopt)
                              : "súbor " + Quoted(target) + " je len na čítanie";
    return std::nullopt;
}

// A regular file, or none yet, at `target` (where `path` leads): written beside it and renamed
// over it. `old` is the file there now, whose permissions and owner the new one keeps.
std::optional<std::string> Replace(const std::string& path, const std::string& target,
                                   std::string_view bytes, const struct stat* old) {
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
        // The owner is the old one's (Protected saw to that); a group or a mode the old file
        // had and this one cannot is no reason to fail.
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
    if (path == "-")
        return WriteDirectly(path, path, bytes, STDOUT_FILENO);
    struct stat file {};
    if (stat(path.c_str(), &file) != 0) {
        if (errno != ENOENT)
            return Failure(path, Reason(errno, FolderOf(path)));
        int error = 0;
        const std::optional<std::string> target = Followed(path, error);
        return target ? Replace(path, *target, bytes, nullptr)
                      : Failure(path, Reason(error, FolderOf(path)));
    }
    if (S_ISDIR(file.st_mode))
        return Failure(path, Reason(EISDIR, std::nullopt));
    const int stream = StandardStreamOf(file);
    if (stream >= 0 || !S_ISREG(file.st_mode))
        return WriteDirectly(path, path, bytes, stream);
    // Through a symbolic link its file is replaced, and the link stays.
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                               &std::free);
    const std::string target = resolved ? resolved.get() : path;
    if (auto protectedFile = Protected(target, file))
        return Failure(path, *protectedFile);
    return Replace(path, target, bytes, &file);
}

bool IsStandardOutput(const std::string& path) {
    struct stat target {};
    return path == "-" ||
           (stat(path.c_str(), &target) == 0 && StandardStreamOf(target) == STDOUT_FILENO);
}

} // namespace plandor::files
