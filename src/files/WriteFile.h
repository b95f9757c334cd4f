#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plandor::files {

// Writes `bytes` to the file named `path`, whose bytes are the file system's own (as a command
// line gives them, or QFile::encodeName makes them), so that it never reports a failure as a
// success and never loses a file:
// - a regular file, old or new, is written whole to a temporary file beside it, synced, and
//   renamed over it only when every step succeeded; a failure leaves the old file as it was;
// - a file the user could not write in place (read-only, or another user's, whose owner the new
//   file could not keep) is refused and kept;
// - a symbolic link is followed to its file, which is created when it does not exist yet, as
//   the shell's > does; the link stays;
// - "-" is standard output;
// - a file that exists and is no regular file (a FIFO, a device, a terminal) is written to
//   directly and stays what it is; so is the file or pipe this process's standard output or
//   error already writes (/dev/stdout), through that very stream.
// Returns nothing on success, otherwise a Slovak sentence naming the file and saying why.
[[nodiscard]] std::optional<std::string> WriteFileBytes(const std::string& path,
                                                        std::string_view bytes);

// Whether writing `path` goes to this process's standard output: "-", /dev/stdout, or the file,
// pipe or terminal standard output is open on.
[[nodiscard]] bool IsStandardOutput(const std::string& path);

} // namespace plandor::files
