/*
 * Derives an entry's cache key from its manifest fields.
 */
#include "assets/bundles/asset_bundle_info.h"

namespace assets {

engine::Hash128 AssetBundleInfo::Hash() const {
  // Parsed on first use; an unparsable text stays invalid and is parsed again on each call.
  if (!hash_.IsValid()) hash_ = engine::Hash128::Parse(HashString);
  return hash_;
}

engine::CachedAssetBundle AssetBundleInfo::CachedAssetBundle() const {
  return {Name + "_" + std::to_string(Crc), Hash()};
}

}  // namespace assets
