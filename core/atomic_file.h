#pragma once

// Whole-file reads and writes of small text files. A write goes to a
// temporary name beside the file and is renamed over it, so a crash leaves
// either the old file or the new one, never half of one. Stateless;
// thread-safe for distinct files.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Replaces `path` with `contents` (creating its folder when missing). True on success; on failure
// `path` is as it was, the temporary file is removed and `error`, when given, says why: "<path>: <reason>" ("...:
// No space left on device").
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string* error = nullptr);

// Why 64 MiB: the largest stored file, a config kept from a download of at most 32 MiB, fits with room.
inline constexpr size_t kMaxStoredFileBytes = 64 * 1024 * 1024;

// The whole file, or none when it does not exist or cannot be read (a folder, a read error, more than
// `max_bytes`); a file that is there but cannot be read is logged at warning level with why. Never throws.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, size_t max_bytes = kMaxStoredFileBytes);

}  // namespace core
