#pragma once

// Whole-file reads and writes of small text files. A write goes to a
// temporary name beside the file and is renamed over it, so a crash leaves
// either the old file or the new one, never half of one. Stateless;
// thread-safe for distinct files.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Replaces `path` with `contents` (creating its folder when missing). True on success; on failure
// `path` is as it was and the temporary file is removed.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

// The whole file, or none when it does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace core
