/*
 * Keeps a typed key-value table in memory and moves it to and from a JSON file. The constructor
 * loads the file entry by entry; setters and deletes then touch only memory until Save writes the
 * whole table. Constructing a table and adding or removing keys also advance one process-wide
 * counter, which tells holders of pointers into a table to look their keys up again.
 */
#include "platform/engine/preferences.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "platform/engine/preferences_layout.h"
#include "platform/engine/whole_file.h"

namespace engine {

namespace {

// Starts at 1, so that a reader's slot that never looked (generation 0) looks on its first read.
std::atomic<uint64_t> g_layout_generation{1};

// Relaxed is enough, since the counter publishes no other data.
void LayoutChanged() { g_layout_generation.fetch_add(1, std::memory_order_relaxed); }

// Why 16 MiB: a player's table is kilobytes; a larger file is not ours, and is not read.
constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;

// File layout: {"<key>": {"i": 1} | {"f": 0.5} | {"s": "text"}, ...}
nlohmann::ordered_json Encode(const Preferences::Value& value) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  // A variant holds one alternative, so one of these three tests adds the member.
  if (const auto* i = std::get_if<int32_t>(&value)) j["i"] = *i;
  if (const auto* f = std::get_if<float>(&value)) j["f"] = *f;
  if (const auto* s = std::get_if<std::string>(&value)) j["s"] = *s;
  return j;
}

std::optional<Preferences::Value> Decode(const nlohmann::ordered_json& j) {
  // An object with two members, such as both i and f, has no single type and is dropped.
  if (!j.is_object() || j.size() != 1) return std::nullopt;
  if (auto it = j.find("i"); it != j.end() && it->is_number_integer()) {
    const int64_t v = it->get<int64_t>();
    // 2147483648 fits the 64-bit read but not int32_t, so the entry is dropped and not wrapped.
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
  }
  // Whole numbers pass too: {"f": 2} loads as 2.0.
  if (auto it = j.find("f"); it != j.end() && it->is_number()) {
    const float v = it->get<float>();
    if (!std::isfinite(v)) return std::nullopt;
    return v;
  }
  if (auto it = j.find("s"); it != j.end() && it->is_string()) return it->get<std::string>();
  return std::nullopt;
}

}  // namespace

uint64_t PreferencesLayoutGeneration() { return g_layout_generation.load(std::memory_order_relaxed); }

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  // Counts once for the whole load, as the entries filled in below do not count themselves.
  LayoutChanged();
  const WholeFile read = ReadWholeFile(*file_, kMaxFileBytes);
  // No file yet is the normal first start: an empty table and no error.
  if (read.status == WholeFile::Status::kMissing) return;
  if (!read.Ok()) {
    load_error_ = "preferences file cannot be read: " + read.error;
  } else if (const auto doc = nlohmann::ordered_json::parse(read.bytes, nullptr, /*allow_exceptions=*/false);
             doc.is_discarded() || !doc.is_object()) {
    load_error_ = "preferences file is not a JSON object: " + file_->string();
  } else {
    for (const auto& [key, value] : doc.items()) {
      if (auto decoded = Decode(value)) entries_[key] = std::move(*decoded);
    }
    // An entry that does not decode is skipped without an error, and the file stays where it is.
    return;
  }
  // The next save would replace what the player had: the file goes aside first. A folder stays where it is.
  if (const std::string aside = SetDamagedFileAside(*file_); !aside.empty()) load_error_ += "; " + aside;
}

int32_t Preferences::GetInt(const std::string& key, int32_t default_value) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return default_value;
  const auto* v = std::get_if<int32_t>(&it->second);
  return v ? *v : default_value;
}

float Preferences::GetFloat(const std::string& key, float default_value) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return default_value;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : default_value;
}

std::string Preferences::GetString(const std::string& key, const std::string& default_value) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return default_value;
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : default_value;
}

void Preferences::SetInt(const std::string& key, int32_t value) {
  // The flag is true just for a new key. An overwrite assigns into the existing element, so
  // pointers to it stay good and the count stands still.
  if (entries_.insert_or_assign(key, value).second) LayoutChanged();
}
void Preferences::SetFloat(const std::string& key, float value) {
  if (entries_.insert_or_assign(key, value).second) LayoutChanged();
}
void Preferences::SetString(const std::string& key, std::string value) {
  if (entries_.insert_or_assign(key, std::move(value)).second) LayoutChanged();
}
bool Preferences::HasKey(const std::string& key) const { return entries_.contains(key); }
void Preferences::DeleteKey(const std::string& key) {
  if (entries_.erase(key) != 0) LayoutChanged();
}
void Preferences::DeleteAll() {
  entries_.clear();
  // Counts even when the table was already empty, unlike DeleteKey on a missing key.
  LayoutChanged();
}

bool Preferences::Save() {
  // Counts calls, including failed ones and those with no file.
  ++save_count_;
  if (!file_) return true;
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  // Sorted, so the same table always writes the same file.
  std::vector<const std::pair<const std::string, Value>*> sorted;
  sorted.reserve(entries_.size());
  for (const auto& entry : entries_) sorted.push_back(&entry);
  std::sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
  // ordered_json keeps insertion order, so the sorted order reaches the file.
  for (const auto* entry : sorted) doc[entry->first] = Encode(entry->second);
  std::error_code ec;
  // The result is not tested here: if the folder is still missing, opening the temporary file
  // fails and Save returns false.
  if (file_->has_parent_path()) std::filesystem::create_directories(file_->parent_path(), ec);
  // Beside the target, so that the rename stays within one folder.
  std::filesystem::path tmp = *file_;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    // Replaced, not thrown: a key or text may have come from outside and not be UTF-8.
    out << doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    // Pushes buffered bytes out before the test below, so a failed write, as on a full disk, is
    // noticed while the old file is still whole.
    out.flush();
    if (!out) {
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  // The block above has closed the stream, so the text has left it before the name changes hands.
  std::filesystem::rename(tmp, *file_, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  load_error_.clear();
  return true;
}

}  // namespace engine
