#pragma once

// ReadWholeFile is the one reader of a whole stored file (preferences, stored configs, counters, the telemetry spool,
// projects, resources, replays): it reads at most a bound the caller gives, never throws, and tells a missing file
// from one that cannot be read, naming the path and why in one line the caller logs. Stateless; thread-safe.

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct WholeFile {
  enum class Status {
    kRead,        // `bytes` holds the whole file
    kMissing,     // nothing is at the path
    kUnreadable,  // a folder, no permission, a read error, or larger than the bound
  };

  Status status = Status::kMissing;
  std::string bytes;  // the file when kRead; empty otherwise
  std::string error;  // when not kRead: "<path> <why>"

  bool Ok() const { return status == Status::kRead; }
};

// The whole file at `path`, or why not. A file of more than `max_bytes` is unreadable, and no more than
// `max_bytes` + 1 bytes are ever held, so a device or pipe without end (/dev/zero) ends at the bound.
WholeFile ReadWholeFile(const std::filesystem::path& path, size_t max_bytes);

// Moves a stored file its reader cannot use out of the way of the next save, beside it as "<name>.damaged" (then
// "<name>.damaged-2", ...), never over an earlier one, so what it held stays for the player or a developer. What
// became of it, for the reader's load error: "set aside as <path>", "it could not be set aside", or empty when it is
// no regular file (a folder stays where it is).
std::string SetDamagedFileAside(const std::filesystem::path& path);

}  // namespace engine
