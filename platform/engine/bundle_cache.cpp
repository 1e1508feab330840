/*
 * Keeps a map of file names, sizes and last uses in step with a folder of bundle files. Opening
 * rebuilds the map from the folder listing, then takes the order of use from the index file.
 * Reads, stores, removals and a new limit change the map and the byte total together and then
 * rewrite the index. The listing decides what is held and the index only the order, so losing the
 * index loses no bundle.
 */
#include "platform/engine/bundle_cache.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include "platform/engine/asset_bundle.h"
#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/world.h"

namespace engine {

namespace {

constexpr std::string_view kSuffix = ".bundle";
// One line per entry, "<use sequence> <file name>": the order of use survives a new world.
constexpr std::string_view kIndexFile = "lru.index";
// Why 1 MiB: far more lines than a cache ever holds; a damaged index cannot fill the memory.
constexpr uintmax_t kMaxIndexBytes = 1 << 20;

// Accepts only names that FileName could have built. The 33 is the dot plus the 32 hex digits of
// the hash: "a", dot, hash and suffix make 41 characters, the shortest name that passes, with the
// dot at index 1. The round trip through Parse and ToString rejects a hash spelled in any other
// way, which no key would ever look up.
bool IsCacheFileName(const std::string& name) {
  if (name.size() <= kSuffix.size() + 33 || !name.ends_with(kSuffix)) return false;
  const std::string stem = name.substr(0, name.size() - kSuffix.size());
  const size_t dot = stem.size() - 33;
  return stem[dot] == '.' && BundleCache::IsValidCacheName(stem.substr(0, dot)) &&
         Hash128::Parse(stem.substr(dot + 1)).ToString() == stem.substr(dot + 1);
}

// PerWorld is called without arguments while a cache needs its folder, so the world keeps this
// empty holder until Of fills it.
struct CacheHolder {
  std::unique_ptr<BundleCache> cache;
};

}  // namespace

BundleCache::BundleCache(std::filesystem::path folder) : folder_(std::move(folder)) {
  if (folder_.empty()) return;
  std::error_code ec;
  // A folder that does not exist yet sets ec, which skips the loop and leaves the cache empty.
  for (auto it = std::filesystem::directory_iterator(folder_, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.ends_with(".tmp")) {
      std::error_code ignored;
      std::filesystem::remove(it->path(), ignored);
      continue;
    }
    if (!IsCacheFileName(name) || !it->is_regular_file(ec)) continue;
    const auto size = static_cast<int64_t>(it->file_size(ec));
    // Skips just this file: the increment resets ec, so the scan goes on.
    if (ec) continue;
    // Sequence 0 is older than any real use, since Touch hands out numbers from 1; a file the
    // index does not list is therefore evicted first.
    entries_[name] = {size, 0};
    occupied_bytes_ += size;
  }
  std::error_code size_ec;
  const std::filesystem::path index = folder_ / kIndexFile;
  // For a missing index file_size sets size_ec, and every entry keeps sequence 0.
  if (std::filesystem::file_size(index, size_ec) > kMaxIndexBytes || size_ec) return;
  std::ifstream file(index);
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    uint64_t sequence = 0;
    std::string name;
    if (!(fields >> sequence >> name)) continue;
    auto it = entries_.find(name);
    // Index lines are only looked up and never create entries, so a line for a deleted file has no
    // effect on the total.
    if (it == entries_.end()) continue;
    it->second.last_used = sequence;
    // Numbering resumes above the last run: after reading 7 and 9, the next use gets 10.
    use_sequence_ = std::max(use_sequence_, sequence);
  }
}

BundleCache& BundleCache::Of(World& world) {
  CacheHolder& holder = world.PerWorld<CacheHolder>();
  if (!holder.cache) {
    const std::filesystem::path& root = world.GetApplication().TemporaryCachePath();
    // An empty root has to stay empty; appending the folder name would turn it into a relative
    // path and the cache would write to the working directory.
    holder.cache = std::make_unique<BundleCache>(root.empty() ? root : root / kFolderName);
  }
  return *holder.cache;
}

bool BundleCache::IsValidCacheName(std::string_view name) {
  // "." and ".." consist of allowed characters, so the check below would let them through.
  if (name.empty() || name.size() > kMaxCacheNameBytes || name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '-';
  });
}

std::string BundleCache::FileName(const CachedAssetBundle& key) {
  return key.name + "." + key.hash.ToString() + std::string(kSuffix);
}

bool BundleCache::IsVersionCached(const CachedAssetBundle& key) const {
  return !folder_.empty() && IsValidCacheName(key.name) && entries_.count(FileName(key)) != 0;
}

// A file that vanished or became unreadable after opening is noticed here, and Remove then
// corrects the total. A successful read also writes the index, because it changes the order of
// use.
std::optional<std::vector<uint8_t>> BundleCache::Read(const CachedAssetBundle& key) {
  if (!IsVersionCached(key)) return std::nullopt;
  const std::string name = FileName(key);
  std::optional<std::vector<uint8_t>> bytes = ReadBundleFile(PathOf(name));
  if (!bytes) {
    Remove(key);
    return std::nullopt;
  }
  Touch(name);
  SaveIndex();
  return bytes;
}

bool BundleCache::Store(const CachedAssetBundle& key, std::span<const uint8_t> bytes) {
  if (folder_.empty() || !IsValidCacheName(key.name)) return false;
  const std::string name = FileName(key);
  // The file is written before the map changes, so a failed write leaves the entry and the total
  // as they were.
  if (!WriteFileReplacing(PathOf(name), bytes)) return false;
  auto it = entries_.find(name);
  // The replaced size comes off first: 4 bytes stored over 10 leave 4 in the total, not 14.
  if (it != entries_.end()) occupied_bytes_ -= it->second.size;
  entries_[name].size = static_cast<int64_t>(bytes.size());
  occupied_bytes_ += static_cast<int64_t>(bytes.size());
  Touch(name);
  Evict(name);
  SaveIndex();
  return true;
}

void BundleCache::Remove(const CachedAssetBundle& key) {
  if (!IsVersionCached(key)) return;
  const std::string name = FileName(key);
  std::error_code ec;
  std::filesystem::remove(PathOf(name), ec);
  occupied_bytes_ -= entries_[name].size;
  entries_.erase(name);
  SaveIndex();
}

void BundleCache::SetMaximumAvailableStorageSpace(int64_t bytes) {
  maximum_bytes_ = std::max<int64_t>(bytes, 0);
  // No entry is exempt here, so a maximum of 0 empties the cache.
  Evict({});
  SaveIndex();
}

void BundleCache::Touch(const std::string& file_name) { entries_[file_name].last_used = ++use_sequence_; }

// Drops the entry with the smallest sequence until the total fits, scanning the whole map for each
// one. Equal sequences go in name order, because the comparison is strict and the map is sorted.
void BundleCache::Evict(const std::string& keep) {
  while (occupied_bytes_ > maximum_bytes_) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->first == keep) continue;
      if (oldest == entries_.end() || it->second.last_used < oldest->second.last_used) oldest = it;
    }
    // Only the kept entry is left, so it stays even when it alone exceeds the maximum.
    if (oldest == entries_.end()) return;
    std::error_code ec;
    std::filesystem::remove(PathOf(oldest->first), ec);
    occupied_bytes_ -= oldest->second.size;
    entries_.erase(oldest);
  }
}

void BundleCache::SaveIndex() const {
  if (folder_.empty()) return;
  std::string text;
  // Valid names hold no whitespace, so the constructor can read each line back with plain stream
  // extraction.
  for (const auto& [name, entry] : entries_) text += std::to_string(entry.last_used) + " " + name + "\n";
  WriteFileReplacing(folder_ / kIndexFile,
                     std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace engine
