#pragma once

// AssetBundleInfo is one entry of a bundle manifest: what is needed to load,
// cache-version and schedule one bundle. Its cache key is (Name + "_" + Crc in
// unsigned decimal, the parsed HashString). A value type; the parsed hash is
// kept after the first use. Frame-loop only.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/bundle_cache.h"
#include "platform/engine/hash128.h"

namespace assets {

struct AssetBundleInfo {
  std::string Name;
  std::vector<std::string> Dependencies;
  // The bundle's MD5 in hexadecimal text.
  std::string HashString;
  uint32_t Crc = 0;
  uint64_t Size = 0;
  bool IsEssential = false;
  bool ShouldBeDownloadedInBackground = false;

  // The parsed HashString (the all-zero hash when it does not parse).
  engine::Hash128 Hash() const;
  engine::CachedAssetBundle CachedAssetBundle() const;
  // Whether the cache holds this entry's key.
  bool IsCached(const engine::BundleCache& cache) const { return cache.IsVersionCached(CachedAssetBundle()); }

 private:
  mutable engine::Hash128 hash_;
};

}  // namespace assets
