#pragma once

// AssetBundleCollection is a parsed bundle manifest: its entries in manifest
// order and a name-to-position index. Parse is the decoder of manifest text
// from outside (a shipped file or a download): bounded in size, depth and
// entry count, it gives a collection or a one-line error and never throws.
// Rules: a top-level object whose "assetBundlesInfo" is an array of entry
// objects; keys are matched exactly, unknown keys are ignored, an absent key
// (or null) leaves the field empty; a value of the wrong type, a "Crc" outside
// 32 bits, a "Name" with characters outside [A-Za-z0-9_.-] (it becomes file
// names and addresses), or a name used twice fail the parse. Immutable once
// parsed. Frame-loop only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/bundles/asset_bundle_info.h"
#include "core/base/parsed.h"

namespace assets {

// A look-up of a name the collection does not hold; what() is the name.
class BundleKeyNotFoundError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

class AssetBundleCollection;

// A manifest read: the collection (never null), or why the text is not a manifest ("Bad bundle manifest: ...").
using ParsedAssetBundleCollection = core::Parsed<std::shared_ptr<AssetBundleCollection>>;

class AssetBundleCollection {
 public:
  // Why 8 MiB: a manifest of thousands of bundles stays far below.
  static constexpr size_t kMaxManifestBytes = 8u << 20;
  // Why 65536: the same bound as the bundle index; a hostile array cannot allocate much.
  static constexpr size_t kMaxEntries = 65536;

  static ParsedAssetBundleCollection Parse(std::string_view text);

  AssetBundleCollection() = default;
  // REQUIRES: names are unique (else std::invalid_argument, as OnAfterDeserialize).
  explicit AssetBundleCollection(std::vector<AssetBundleInfo> entries);

  size_t size() const { return assetBundlesInfo.size(); }
  std::vector<AssetBundleInfo>::const_iterator begin() const { return assetBundlesInfo.begin(); }
  std::vector<AssetBundleInfo>::const_iterator end() const { return assetBundlesInfo.end(); }
  // Throws std::out_of_range for a bad position.
  const AssetBundleInfo& At(size_t index) const { return assetBundlesInfo.at(index); }
  // Throws BundleKeyNotFoundError for an unknown name.
  const AssetBundleInfo& operator[](std::string_view name) const;
  // -1 when absent.
  int32_t IndexOf(std::string_view name) const;
  // The entries with IsEssential, in order.
  std::vector<AssetBundleInfo> Essentials() const;
  // The entries with ShouldBeDownloadedInBackground and not IsEssential, in order.
  std::vector<AssetBundleInfo> BundlesThatShouldBeDownloadedInBackground() const;
  // Rebuilds the name index; throws std::invalid_argument naming a repeated name.
  void OnAfterDeserialize();

 private:
  std::vector<AssetBundleInfo> assetBundlesInfo;
  std::unordered_map<std::string, int32_t> _nameIndexMap;
};

}  // namespace assets
