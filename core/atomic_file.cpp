#include "core/atomic_file.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "core/logging/logger.h"
#include "platform/engine/whole_file.h"

namespace core {

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    out.flush();
    if (!out) {
      out.close();
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    return false;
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
