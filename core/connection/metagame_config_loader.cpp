/*
 * Keeps configuration entries in memory alongside a data file and a hash file per type, and uses
 * the hashes to avoid fetching unchanged content. The constructor reads the hashes; a download
 * sends them through FilesRequest, and ApplyFiles then either stores a new entry or reads the
 * local copy back. Entries therefore become available through GetConfig after one of the load
 * calls, not at construction. MergeConfigs works on those loaded entries, while GetConfigHash
 * reads the data files from disk.
 */
#include "core/connection/metagame_config_loader.h"

#include <openssl/evp.h>

#include <cassert>

#include "core/atomic_file.h"
#include "core/json/bounded_json.h"
#include "core/logging/logger.h"

namespace core {

namespace {

// A static value, so that code returning or binding a const reference has something that outlives
// the call when no entry exists.
const Json& NullJson() {
  static const Json kNull;
  return kNull;
}

// What a text encoder to ASCII makes of UTF-8: one '?' per character above 127 (two for a character
// beyond the 16-bit range, which is a surrogate pair), one per stray byte.
std::string ToAscii(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      out.push_back(static_cast<char>(byte));
      ++i;
      continue;
    }
    // The lead byte gives the expected length; stray continuation bytes and the invalid leads C0
    // and C1 get 1. Values from F8 up would fall into the three-byte case, hence the correction
    // that follows.
    size_t length = byte >= 0xF0 && byte <= 0xF7 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 && byte < 0xE0 ? 2 : 1;
    if (byte >= 0xF8) length = 1;
    size_t taken = 1;
    while (taken < length && i + taken < text.size() && (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80) {
      ++taken;
    }
    const bool complete = taken == length && length > 1;
    out.append(complete && length == 4 ? 2 : 1, '?');
    i += complete ? length : 1;
  }
  return out;
}

std::string Md5UpperHex(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 0x0F]);
  }
  return out;
}

// The JSON writer refuses text that is not UTF-8; a stored hash it would
// refuse cannot go into a request.
bool IsUtf8(const std::string& text) {
  try {
    (void)Json(text).dump();
    return true;
  } catch (const Json::type_error&) {
    return false;
  }
}

// Looks for `part` anywhere inside a string code; a numeric 200 does not match.
bool CodeContains(const Json& entry, const char* part) {
  const auto code = entry.find("code");
  return code != entry.end() && code->is_string() &&
         code->get_ref<const std::string&>().find(part) != std::string::npos;
}

std::string CodeOf(const Json& entry) {
  if (!entry.is_object()) return "";
  const auto code = entry.find("code");
  return code != entry.end() && code->is_string() ? code->get<std::string>() : "";
}

}  // namespace

// The order is part of the fingerprint, because the texts are joined in it before hashing. The
// list does not depend on the types given at construction.
const std::vector<std::string>& MetagameConfigLoader::FingerprintTypes() {
  static const std::vector<std::string> kTypes = {"characters", "coaches",    "wristbands", "workouts",
                                                  "knee_pads",  "sunglasses", "diets",      "strings"};
  return kTypes;
}

MetagameConfigLoader::MetagameConfigLoader(std::filesystem::path folder, std::vector<std::string> config_types)
    : folder_(std::move(folder)), config_types_(std::move(config_types)) {
  for (const std::string& type : config_types_) {
    std::string hash = ReadWholeFile(HashPath(type)).value_or("");
    hashes_[type] = IsUtf8(hash) ? std::move(hash) : "";
  }
}

std::filesystem::path MetagameConfigLoader::DataPath(const std::string& config_type) const {
  return folder_ / (config_type + "-data");
}

std::filesystem::path MetagameConfigLoader::HashPath(const std::string& config_type) const {
  return folder_ / (config_type + "-hash");
}

// Looks up without inserting, so asking for an unknown type leaves the map unchanged.
const std::string& MetagameConfigLoader::GetHash(const std::string& config_type) const {
  static const std::string kEmpty;
  const auto it = hashes_.find(config_type);
  return it == hashes_.end() ? kEmpty : it->second;
}

const Json& MetagameConfigLoader::GetConfig(const std::string& config_type) const {
  const auto it = configs_.find(config_type);
  return it == configs_.end() ? NullJson() : it->second;
}

bool MetagameConfigLoader::LoadConfig(const std::string& config_type, const Json& entry) {
  // Kept in memory before any write, so GetConfig serves the new entry even if storing it fails.
  configs_[config_type] = entry;
  const auto hash_member = entry.is_object() ? entry.find("hash") : entry.end();
  const std::string hash = entry.is_object() && hash_member != entry.end() && hash_member->is_string()
                               ? hash_member->get<std::string>()
                               : "";
  std::string error;
  if (!WriteFileAtomically(DataPath(config_type), entry.dump(), &error)) {
    Logger::LogError("Config {configName} could not be stored: {Error}", config_type, error);
    return false;
  }
  // The hash goes last: were it written first, a stop between the writes would pair the new hash
  // with old data, and a later "304" would load that old data as current.
  if (!WriteFileAtomically(HashPath(config_type), hash, &error)) {
    Logger::LogError("Config hash {configName} could not be stored: {Error}", config_type, error);
    return false;
  }
  // Changed after both writes succeeded, so the next request does not announce a hash whose files
  // were not stored.
  hashes_[config_type] = hash;
  return true;
}

bool MetagameConfigLoader::LoadLocalConfig(const std::string& config_type) {
  std::optional<std::string> text = ReadWholeFile(DataPath(config_type));
  std::optional<Json> entry = text ? ParseBoundedJsonObject(*text) : std::nullopt;
  configs_[config_type] = entry ? std::move(*entry) : Json();
  // Moving the value out leaves the optional engaged, so this still tells whether parsing
  // succeeded.
  return entry.has_value();
}

void MetagameConfigLoader::ForgetHash(const std::string& config_type) {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing; the hash in memory is cleared
  // either way.
  std::filesystem::remove(HashPath(config_type), ec);
  hashes_[config_type].clear();
}

void MetagameConfigLoader::ForgetStoredCopies() {
  for (const std::string& type : config_types_) {
    std::error_code ec;
    std::filesystem::remove(DataPath(type), ec);
    ForgetHash(type);
    configs_.erase(type);
  }
}

Json MetagameConfigLoader::FilesRequest() const {
  Json files = Json::object();
  // A type without a hash is still listed, with an empty text.
  for (const std::string& type : config_types_) files[type] = GetHash(type);
  return Json{{"files", std::move(files)}};
}

ConfigFilesResult MetagameConfigLoader::ApplyFiles(const Json& files, bool log_failures) {
  ConfigFilesResult result;
  for (const std::string& type : config_types_) {
    const auto found = files.is_object() ? files.find(type) : files.end();
    const Json& entry = files.is_object() && found != files.end() ? *found : NullJson();
    bool loaded = false;
    if (entry.is_object() && CodeContains(entry, "200")) {
      // The result is not used: a failed write is logged, but the type counts as loaded because
      // its entry is already in memory.
      LoadConfig(type, entry);
      loaded = true;
    } else if (entry.is_object() && CodeContains(entry, "304")) {
      loaded = LoadLocalConfig(type);
      // A current hash without its copy would make every later download answer "304" again.
      if (!loaded) ForgetHash(type);
    }
    if (loaded) continue;
    if (log_failures) Logger::LogError("configName: " + type + " not found");
    result.ok = false;
    // A later failure overwrites an earlier one, even with nothing: "500" followed by a type with
    // no entry leaves "".
    result.last_failed_code = CodeOf(entry);
    result.failed_types.push_back(type);
  }
  return result;
}

std::string MetagameConfigLoader::GetConfigHash() const {
  std::string text;
  for (const std::string& type : FingerprintTypes()) {
    // Missing files add nothing, and no separator marks where one text ends.
    if (std::optional<std::string> data = ReadWholeFile(DataPath(type))) text += *data;
  }
  return Md5UpperHex(ToAscii(text));
}

Json MetagameConfigHelper::MergeConfigs(const std::vector<std::string>& config_types,
                                        const IMetagameConfigLoader& loader) {
  Json result = Json::object();
  Json content = Json::object();
  for (const std::string& type : config_types) {
    const Json& entry = loader.GetConfig(type);
    if (!entry.is_object()) continue;
    if (const auto it = entry.find("content"); it != entry.end() && it->is_object()) {
      // For example, {"x": {"a": 1}, "y": 5} adds x as it is and y as null. A later type's y
      // replaces that null.
      for (const auto& [key, value] : it->items()) content[key] = value.is_object() ? value : Json();
    }
    // Taken from any entry that is an object, even one without usable "content".
    for (const char* member : {"code", "msg", "hash"}) {
      if (const auto it = entry.find(member); it != entry.end()) result[member] = *it;
    }
  }
  result["content"] = std::move(content);
  return result;
}

// Types that loaded stay loaded when others fail, so `failure` does not mean that nothing changed.
void RequestMetagameConfigs(IMetagameClient& client, std::shared_ptr<MetagameConfigLoader> loader,
                            std::function<void()> success,
                            std::function<void(const std::string& code, const Json& data)> failure) {
  assert(loader != nullptr);
  // Both answer callbacks need the failure function, and it can be moved into just one of them, so
  // they share it.
  auto shared_failure = std::make_shared<std::function<void(const std::string&, const Json&)>>(std::move(failure));
  client.Request(
      kMetagameConfigRoute, loader->FilesRequest(),
      [loader, success = std::move(success), shared_failure](const Json& payload) {
        const auto files = payload.is_object() ? payload.find("files") : payload.end();
        // A payload without "files" becomes null here, which makes each configured type fail.
        const ConfigFilesResult result =
            loader->ApplyFiles(payload.is_object() && files != payload.end() ? *files : Json(), true);
        if (!result.ok) {
          if (*shared_failure) (*shared_failure)(result.last_failed_code, payload);
          return;
        }
        if (success) success();
      },
      [shared_failure](const std::string&, const std::string& code, const Json& data) {
        if (*shared_failure) (*shared_failure)(code, data);
      });
}

}  // namespace core
