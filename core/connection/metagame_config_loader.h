#pragma once

// MetagameConfigLoader keeps the device's copies of the configuration files
// that the backend serves by hash: for every type, "<type>-data" (the JSON
// text of the file entry last received with a "200") and "<type>-hash" (that
// entry's "hash"), both in one folder (the app's temporary cache folder),
// each written atomically. A download sends the stored hashes and gets back,
// per type, new content ("200"), word that the stored copy is current
// ("304"), or an error; ApplyFiles handles every type and reports the last
// failing code. A "304" whose stored copy is missing or unreadable counts as
// that type's failure and forgets its hash, so the next download fetches it
// anew. MetagameConfigHelper merges several file entries into one table.
// Frame-loop only.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/connection/i_metagame_client.h"
#include "core/json/json_object_extensions.h"

namespace core {

class IMetagameConfigLoader {
 public:
  virtual ~IMetagameConfigLoader() = default;
  // The file entry loaded for the type; null Json when none was.
  virtual const Json& GetConfig(const std::string& config_type) const = 0;
};

// What a download made of the answer's "files".
struct ConfigFilesResult {
  bool ok = true;
  // The code of the last failing type ("" when its entry had none).
  std::string last_failed_code;
  std::vector<std::string> failed_types;
};

class MetagameConfigLoader final : public IMetagameConfigLoader {
 public:
  // The eight item files whose stored text makes the fingerprint, in its order.
  static const std::vector<std::string>& FingerprintTypes();

  // Reads "<type>-hash" of every type from `folder` (the empty text when absent, or
  // when the file is not UTF-8 text: such a hash counts as none).
  MetagameConfigLoader(std::filesystem::path folder, std::vector<std::string> config_types);

  const std::vector<std::string>& ConfigTypes() const { return config_types_; }
  // The stored hash of the type; "" for a type without one or not given at construction.
  const std::string& GetHash(const std::string& config_type) const;
  const Json& GetConfig(const std::string& config_type) const override;

  // Keeps `entry` as the type's and writes "<type>-data" (its JSON text), then "<type>-hash" (its
  // "hash" when a string, else empty). True when both files were written; when the data file could
  // not be written the hash file is left as it was, so the stored pair stays consistent.
  bool LoadConfig(const std::string& config_type, const Json& entry);
  // Reads "<type>-data" and keeps it as the type's entry. False (and the entry none) when the file is
  // missing, unreadable or not a JSON object.
  bool LoadLocalConfig(const std::string& config_type);

  // Removes every type's stored copy and hash, so that the next download asks for every file anew.
  void ForgetStoredCopies();

  // The request body {"files": {type: stored hash, ...}}, in type order.
  Json FilesRequest() const;
  // Applies the answer's "files" object to every type in order: "200" in the entry's "code" loads it,
  // else "304" reads the stored copy, else (or with no entry object) the type fails. With `log_failures`
  // each failing type logs "configName: <type> not found".
  ConfigFilesResult ApplyFiles(const Json& files, bool log_failures);

  // The upper-case hex MD5 of the stored "-data" texts of FingerprintTypes() that exist, in order, each
  // character above 127 counted as '?'. With none of them: D41D8CD98F00B204E9800998ECF8427E.
  std::string GetConfigHash() const;

 private:
  std::filesystem::path DataPath(const std::string& config_type) const;
  std::filesystem::path HashPath(const std::string& config_type) const;
  void ForgetHash(const std::string& config_type);

  // Fixed after construction.
  const std::filesystem::path folder_;
  const std::vector<std::string> config_types_;

  // Frame-loop state.
  std::map<std::string, std::string> hashes_;
  std::map<std::string, Json> configs_;
};

class MetagameConfigHelper {
 public:
  // One entry merged from the types' entries in order: "content" holds every member of their
  // "content" objects (a later type's member overwrites an earlier one; a member that is not an object
  // becomes null); "code", "msg" and "hash" are the last ones present.
  static Json MergeConfigs(const std::vector<std::string>& config_types, const IMetagameConfigLoader& loader);
};

// Route of the client's download of the configuration files.
inline constexpr const char* kMetagameConfigRoute = "metagame.metagameHandler.get";

// Sends kMetagameConfigRoute with loader->FilesRequest() directly over `client` (default time-out) and
// applies the answer payload's "files" (logging failing types). Then, later: `success` when every type
// loaded; `failure(last failing code, payload)` when some did not; `failure(code, data)` when the
// request itself failed. REQUIRES: loader != nullptr.
void RequestMetagameConfigs(IMetagameClient& client, std::shared_ptr<MetagameConfigLoader> loader,
                            std::function<void()> success,
                            std::function<void(const std::string& code, const Json& data)> failure);

}  // namespace core
