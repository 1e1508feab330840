#pragma once

// The platform's protected key-value store: the place for secrets such as an
// account's access token, kept apart from the plain preferences. IProtectedStore
// is what callers use; FileProtectedStore is the desktop form: one file that
// only its user may read or write (mode 0600), replaced whole through a
// temporary name and a rename, so a crash never leaves half a file. Reads and
// writes work on memory; Flush writes. MemoryProtectedStore keeps its values
// for the process only. Values never reach a log. A world has one store for
// the modules that keep a credential of their own (ProtectedStoreOf).
// Frame-loop only: not thread-safe.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace native {

class IProtectedStore {
 public:
  virtual ~IProtectedStore() = default;
  // The value under `key`, none when absent.
  virtual std::optional<std::string> GetString(const std::string& key) const = 0;
  virtual void SetString(const std::string& key, std::string value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  // Makes the changes durable. True when written (or nothing to write to);
  // false when the store could not be written, which keeps the old contents.
  virtual bool Flush() = 0;
};

class FileProtectedStore : public IProtectedStore {
 public:
  // Loads `file` now when it exists. A file that cannot be read or parsed
  // leaves the store empty, with a LoadError naming it, and is set aside
  // beside it (engine::SetDamagedFileAside) so no Flush replaces it.
  explicit FileProtectedStore(std::filesystem::path file);

  std::optional<std::string> GetString(const std::string& key) const override;
  void SetString(const std::string& key, std::string value) override;
  void DeleteKey(const std::string& key) override;
  bool Flush() override;

  // Test hooks.
  // Last load error, empty when the file loaded or did not exist.
  const std::string& LoadError() const { return load_error_; }

 private:
  // Fixed after construction.
  const std::filesystem::path file_;
  // Frame-loop state; ordered, so one table always writes one file.
  std::map<std::string, std::string> entries_;
  std::string load_error_;
};

class MemoryProtectedStore final : public IProtectedStore {
 public:
  std::optional<std::string> GetString(const std::string& key) const override;
  void SetString(const std::string& key, std::string value) override { values_[key] = std::move(value); }
  void DeleteKey(const std::string& key) override { values_.erase(key); }
  bool Flush() override { return true; }

 private:
  std::map<std::string, std::string> values_;
};

// The world's store: unless another was installed, a file store "protected_store.json" in the
// world's persistent data folder, or a memory store when the world has none.
IProtectedStore& ProtectedStoreOf(engine::World& world);
// REQUIRES: store is not null.
void InstallProtectedStore(engine::World& world, std::shared_ptr<IProtectedStore> store);

}  // namespace native
