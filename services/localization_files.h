#pragma once

// The files of the localization manager and the downloadable strings: the
// asynchronous read of one file, the flat strings tables, and the dotted
// versions that order them. A strings table is one JSON object whose members
// map keys to texts (numbers and booleans are taken as their text); versions
// have two to four non-negative integer components, compared from the left,
// a missing component counting lower than any present one (1.2 < 1.2.0).
// Reads are bounded: a file above kMaxLocalizationFileBytes is an error.
// Frame-loop only for the read; the parsers are stateless and thread-safe.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/base/parsed.h"
#include "platform/engine/routine.h"

namespace services {

using LocalizationTable = std::unordered_map<std::string, std::string>;

// Why 16 MiB: a full table of every screen's texts is well under 1 MiB; a bigger file is not ours.
inline constexpr int64_t kMaxLocalizationFileBytes = 16LL * 1024 * 1024;

struct FileReadResult {
  bool done = false;
  std::string text;
  // Present when the file could not be read (missing, unreadable, too large).
  std::optional<std::string> error;
};

class FileUtils {
 public:
  // A routine that reads `path` into `result` in the frame after it starts and then ends.
  static engine::Routine LoadAsync(std::filesystem::path path, std::shared_ptr<FileReadResult> result);
  // The same read at once.
  static FileReadResult LoadNow(const std::filesystem::path& path);
};

// The table, or why the text is not a strings table; an empty text or "null" parses to no table.
core::Parsed<std::optional<LocalizationTable>> ParseStringTable(std::string_view text);

// <0, 0, >0 as `left` is lower than, equal to or higher than `right`. Throws std::invalid_argument
// naming the text that is not a version.
int CompareLocalizationVersions(std::string_view left, std::string_view right);

}  // namespace services
