/*
 * Keeps a table of strings in memory and saves it whole as one JSON object. The constructor fills
 * the table, the get, set and delete methods touch only memory, and Flush writes a temporary file
 * and renames it over the real one. A failed load leaves an empty table and an error text that
 * lasts until a Flush succeeds.
 */
#include "platform/native/protected_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>

#include "platform/engine/whole_file.h"
#include "platform/engine/world.h"
#include "platform/native/bridge_slot.h"

namespace native {

namespace {

// Writes all of `contents` to a new user-only file and syncs it.
bool WriteUserOnlyFile(const std::filesystem::path& path, std::string_view contents) {
  // O_NOFOLLOW makes the open fail when the temporary name is a symbolic link, so the values can't
  // land in the link's target. The mode given here counts only when the file is created.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return false;
  // An older temporary file may carry wider rights: narrow them.
  bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
  size_t written = 0;
  while (ok && written < contents.size()) {
    // A write may take fewer bytes than asked: if 60 of 100 go out, the next round sends the
    // remaining 40.
    const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
    // A signal came before any byte was written, so the same range is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      ok = false;
    else
      written += static_cast<size_t>(n);
  }
  // The sync comes before Flush renames the file; otherwise a power loss could leave the final
  // name on incomplete contents.
  ok = ok && ::fsync(fd) == 0;
  // `close` stands first so that the descriptor is released even when an earlier step failed.
  ok = ::close(fd) == 0 && ok;
  return ok;
}

}  // namespace

FileProtectedStore::FileProtectedStore(std::filesystem::path file) : file_(std::move(file)) {
  // Why 1 MiB: the store holds a few tokens and ids.
  constexpr size_t kMaxStoreBytes = 1 << 20;
  const engine::WholeFile read = engine::ReadWholeFile(file_, kMaxStoreBytes);
  if (read.status == engine::WholeFile::Status::kMissing) return;
  if (!read.Ok()) {
    load_error_ = "protected store file cannot be read: " + read.error;
  } else if (const auto doc = nlohmann::ordered_json::parse(read.bytes, nullptr, /*allow_exceptions=*/false);
             doc.is_discarded() || !doc.is_object()) {
    load_error_ = "protected store file is not a JSON object: " + file_.string();
  } else {
    for (const auto& [key, value] : doc.items()) {
      // Values that aren't strings are skipped: {"a":"x","b":1} loads only "a", and the next Flush
      // writes a file without "b".
      if (value.is_string()) entries_[key] = value.get<std::string>();
    }
    return;
  }
  // Set aside before the next Flush replaces it; the link keeps its user-only rights.
  if (const std::string aside = engine::SetDamagedFileAside(file_); !aside.empty()) load_error_ += "; " + aside;
}

std::optional<std::string> FileProtectedStore::GetString(const std::string& key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

void FileProtectedStore::SetString(const std::string& key, std::string value) { entries_[key] = std::move(value); }

void FileProtectedStore::DeleteKey(const std::string& key) { entries_.erase(key); }

bool FileProtectedStore::Flush() {
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (const auto& [key, value] : entries_) doc[key] = value;
  std::error_code ec;
  // The error code isn't checked here: if the folder is still absent, opening the temporary file
  // fails and Flush returns false.
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  std::filesystem::path tmp = file_;
  // The temporary file sits in the same folder, so the rename stays within one file system.
  tmp += ".tmp";
  if (!WriteUserOnlyFile(tmp, doc.dump())) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  std::filesystem::rename(tmp, file_, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  load_error_.clear();
  return true;
}

std::optional<std::string> MemoryProtectedStore::GetString(const std::string& key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

IProtectedStore& ProtectedStoreOf(engine::World& world) {
  return *BridgeOf<IProtectedStore>(world, [&world]() -> std::shared_ptr<IProtectedStore> {
    const std::filesystem::path& folder = world.GetApplication().PersistentDataPath();
    if (folder.empty()) return std::make_shared<MemoryProtectedStore>();
    return std::make_shared<FileProtectedStore>(folder / "protected_store.json");
  });
}

void InstallProtectedStore(engine::World& world, std::shared_ptr<IProtectedStore> store) {
  // ProtectedStoreOf dereferences the installed store, so null is not allowed.
  assert(store);
  InstallBridge(world, std::move(store));
}

}  // namespace native
