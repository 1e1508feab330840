#pragma once

// Preferences is the engine's stored key-value table of one app: integers,
// floats and texts under string keys. Reads and writes work on memory; Save
// writes the whole table to its file (when it has one) through a temporary
// name and a rename, so a crash never leaves half a file. A value read with
// the wrong type answers the caller's default, as does a missing key.
// Frame-loop only: not thread-safe.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

namespace engine {

class Preferences {
 public:
  using Value = std::variant<int32_t, float, std::string>;

  // In memory only: Save keeps nothing.
  Preferences() = default;
  // Backed by `file`: loads it now when it exists. A file that cannot be read
  // or parsed leaves the table empty, with a LoadError naming it, and is set
  // aside beside it (SetDamagedFileAside) so no Save replaces it; a folder
  // stays, and Save then fails leaving nothing beside it.
  explicit Preferences(std::filesystem::path file);

  int32_t GetInt(const std::string& key, int32_t default_value = 0) const;
  float GetFloat(const std::string& key, float default_value = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& default_value = "") const;
  void SetInt(const std::string& key, int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, std::string value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the table to its file. Returns false (and keeps the old file) when
  // the file cannot be written; true when written or when in memory only.
  bool Save();

  // Test hooks.
  int SaveCount() const { return save_count_; }
  const std::unordered_map<std::string, Value>& Entries() const { return entries_; }
  // Last load error, empty when the file loaded or did not exist: "preferences file <why>", then where the file
  // was set aside when it was.
  const std::string& LoadError() const { return load_error_; }

 private:
  std::optional<std::filesystem::path> file_;
  // Hashed: the match reads its tuning values on every access.
  std::unordered_map<std::string, Value> entries_;
  std::string load_error_;
  int save_count_ = 0;
};

}  // namespace engine
