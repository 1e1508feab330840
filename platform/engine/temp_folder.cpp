/*
 * Chooses the folder from the environment on every call, then judges it in two steps: it must be a
 * directory, and a file must be creatable in it.
 */
#include "platform/engine/temp_folder.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

constexpr const char* kDefaultTempFolder = "/tmp";

// TMPDIR's value when set and not empty.
const char* TmpdirSetting() {
  const char* value = std::getenv("TMPDIR");
  return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

std::filesystem::path TempFolder() {
  const char* setting = TmpdirSetting();
  return setting != nullptr ? setting : kDefaultTempFolder;
}

std::optional<std::string> UnusableTempFolder() {
  const char* setting = TmpdirSetting();
  const std::filesystem::path folder = TempFolder();
  const std::string named = setting != nullptr ? "TMPDIR=" + folder.string() : folder.string();
  std::error_code error;
  // The error_code overload makes a failed lookup read as not a folder instead of throwing.
  if (!std::filesystem::is_directory(folder, error)) return named + " is not a folder";
  // mkstemp overwrites the six X's in place, so probe then holds the real name that unlink needs.
  std::string probe = (folder / ".duelpitch-write-check-XXXXXX").string();
  const int fd = mkstemp(probe.data());
  if (fd < 0) return named + " cannot be written";
  close(fd);
  unlink(probe.c_str());
  return std::nullopt;
}

}  // namespace engine
