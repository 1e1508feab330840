#include "platform/engine/whole_file.h"

#include <array>
#include <cerrno>
#include <exception>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

WholeFile Unreadable(const std::filesystem::path& path, const std::string& why) {
  return WholeFile{WholeFile::Status::kUnreadable, {}, path.string() + " " + why};
}

WholeFile Read(const std::filesystem::path& path, size_t max_bytes) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return WholeFile{WholeFile::Status::kMissing, {}, path.string() + " does not exist"};
  }
  if (error) return Unreadable(path, "cannot be read: " + error.message());
  if (std::filesystem::is_directory(status)) return Unreadable(path, "is a folder, not a file");
  if (std::filesystem::is_regular_file(status)) {
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > max_bytes) {
      return Unreadable(path, "is larger than " + std::to_string(max_bytes) + " bytes");
    }
  }

  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    const int why = errno;
    return Unreadable(path,
                      "cannot be opened" + (why != 0 ? ": " + std::generic_category().message(why) : std::string()));
  }
  // In chunks against the bound: a size on disk says nothing of a device or a file growing while it is read.
  constexpr size_t kChunkBytes = 64 * 1024;
  std::array<char, kChunkBytes> chunk;
  WholeFile file{WholeFile::Status::kRead, {}, {}};
  while (in) {
    // read() turns a failing read of the file buffer into badbit rather than an exception.
    // One byte past the bound at most: enough to tell a file of exactly `max_bytes` from a larger one.
    const size_t room = max_bytes - file.bytes.size();
    in.read(chunk.data(), static_cast<std::streamsize>(room >= kChunkBytes ? kChunkBytes : room + 1));
    const auto got = static_cast<size_t>(in.gcount());
    if (file.bytes.size() + got > max_bytes) {
      return Unreadable(path, "is larger than " + std::to_string(max_bytes) + " bytes");
    }
    file.bytes.append(chunk.data(), got);
    if (in.bad()) return Unreadable(path, "cannot be read: a read error");
  }
  if (!in.eof()) return Unreadable(path, "cannot be read");
  return file;
}

}  // namespace

WholeFile ReadWholeFile(const std::filesystem::path& path, size_t max_bytes) {
  try {
    return Read(path, max_bytes);
  } catch (const std::exception& failure) {
    // A file buffer or a path conversion that throws is one more read error.
    return Unreadable(path, std::string("cannot be read: ") + failure.what());
  }
}

std::string SetDamagedFileAside(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {};
  // Why 100: more damaged copies of one file than that is a loop of ours, not a player's history.
  constexpr int kMaxAside = 100;
  for (int n = 1; n <= kMaxAside; ++n) {
    std::filesystem::path aside = path;
    aside += n == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(n);
    // A hard link fails on an existing name, where a rename would replace it.
    std::filesystem::create_hard_link(path, aside, error);
    if (error == std::errc::file_exists) continue;
    if (error) {
      // A file system without hard links: a rename to a name checked free.
      if (std::filesystem::exists(aside, error)) continue;
      std::filesystem::rename(path, aside, error);
      if (error) break;
      return "set aside as " + aside.string();
    }
    std::filesystem::remove(path, error);
    if (error) {
      std::filesystem::remove(aside, error);
      break;
    }
    return "set aside as " + aside.string();
  }
  return "it could not be set aside";
}

}  // namespace engine
