#pragma once

// BundleCache is the versioned download cache of asset bundles: one file per
// key (cache name, 128-bit hash) in one folder, kept across runs, so a new
// world over the same folder finds what an earlier one stored. Every file is
// written to a temporary name and renamed. The total size is held at most at
// the maximum: storing past it removes the least recently used entries (never
// the one just stored or read). A cache name outside [A-Za-z0-9_.-] (or "."
// and "..") never becomes a path: such a key is never held and never stored.
// A world's cache lives in its temporary-cache folder (Of); a world without
// one has a cache that holds nothing. Frame-loop only.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/hash128.h"

namespace engine {

class World;

// The key of one cached bundle.
struct CachedAssetBundle {
  std::string name;
  Hash128 hash;
  bool operator==(const CachedAssetBundle&) const = default;
};

class BundleCache {
 public:
  // Why 4 GiB: no limit worth the name until the asset library sizes it from its manifest.
  static constexpr int64_t kDefaultMaximumBytes = 4LL << 30;
  // Why 128: cache names are a bundle name, "_" and ten digits.
  static constexpr size_t kMaxCacheNameBytes = 128;
  static constexpr std::string_view kFolderName = "AssetBundleCache";

  // Opens the cache in `folder` (made on the first store); an empty path holds nothing. Leftover
  // temporary files of an interrupted store are removed.
  explicit BundleCache(std::filesystem::path folder);

  // The world's cache, in TemporaryCachePath() / kFolderName; made on first use.
  static BundleCache& Of(World& world);

  static bool IsValidCacheName(std::string_view name);

  // The cache is ready once opened (always, here).
  bool Ready() const { return true; }
  int64_t MaximumAvailableStorageSpace() const { return maximum_bytes_; }
  // Removes least recently used entries until the total fits.
  void SetMaximumAvailableStorageSpace(int64_t bytes);
  int64_t SpaceOccupied() const { return occupied_bytes_; }
  size_t EntryCount() const { return entries_.size(); }

  bool IsVersionCached(const CachedAssetBundle& key) const;
  // The stored bytes (marking the entry used), or none when not held or unreadable (the entry is
  // then forgotten and its file removed).
  std::optional<std::vector<uint8_t>> Read(const CachedAssetBundle& key);
  // Stores `bytes` under the key, replacing an earlier copy; false (nothing changes) for an invalid
  // key or a failed write.
  bool Store(const CachedAssetBundle& key, std::span<const uint8_t> bytes);
  // Forgets the entry and removes its file.
  void Remove(const CachedAssetBundle& key);

 private:
  struct Entry {
    int64_t size = 0;
    uint64_t last_used = 0;
  };
  // "<cache name>.<hash hex>.bundle"
  std::filesystem::path PathOf(const std::string& file_name) const { return folder_ / file_name; }
  static std::string FileName(const CachedAssetBundle& key);
  void Touch(const std::string& file_name);
  void Evict(const std::string& keep);
  void SaveIndex() const;

  // Fixed after construction.
  const std::filesystem::path folder_;

  // Frame-loop state.
  std::map<std::string, Entry> entries_;
  int64_t maximum_bytes_ = kDefaultMaximumBytes;
  int64_t occupied_bytes_ = 0;
  uint64_t use_sequence_ = 0;
};

}  // namespace engine
