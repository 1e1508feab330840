/*
 * Saves a file by filling a sibling named with ".tmp" and renaming it over the target, and loads
 * one through the engine's reader. Each failed step of a save ends in one message built by a
 * shared helper, and the sibling is removed if writing, closing or renaming fails.
 */
#include "core/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "core/logging/logger.h"
#include "platform/engine/whole_file.h"

namespace core {

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string* error) {
  auto fail = [&](const std::filesystem::path& at, int code) {
    if (error != nullptr) *error = at.string() + ": " + std::generic_category().message(code);
    return false;
  };
  std::error_code ec;
  // False with a clear code means the folder already exists, so only false together with a code is
  // a failure.
  if (path.has_parent_path() && !std::filesystem::create_directories(path.parent_path(), ec) && ec) {
    return fail(path.parent_path(), ec.value());
  }
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  // Plain system calls, so that a write or close that fails says why (a full disk is only seen there).
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return fail(path, errno);
  int failure = 0;
  // One write may take only part of the bytes; an interrupted one leaves the count unchanged and
  // is retried.
  for (size_t written = 0; written < contents.size() && failure == 0;) {
    const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
    if (n >= 0) {
      written += static_cast<size_t>(n);
    } else if (errno != EINTR) {
      failure = errno;
    }
  }
  // An earlier write error is kept as the reason.
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure != 0) {
    std::filesystem::remove(temporary, ec);
    return fail(path, failure);
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    // Saved first, because the removal below overwrites ec.
    const int code = ec.value();
    std::filesystem::remove(temporary, ec);
    return fail(path, code);
  }
  return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, size_t max_bytes) {
  engine::WholeFile file = engine::ReadWholeFile(path, max_bytes);
  if (file.status == engine::WholeFile::Status::kUnreadable) Logger::LogWarning("Stored file: {Error}", file.error);
  if (!file.Ok()) return std::nullopt;
  return std::move(file.bytes);
}

}  // namespace core
