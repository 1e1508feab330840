/*
 * Decodes manifest text into entries and keeps a name-to-position map beside them. Parse checks
 * the size first, then the JSON shape, then each entry, and builds the map last, turning
 * exceptions from these steps into one error text. Look-ups go through the map into the entry
 * vector, so the two must agree: whatever changes the entries has to run OnAfterDeserialize again.
 */
#include "assets/bundles/asset_bundle_collection.h"

#include <limits>

#include "core/json/bounded_json.h"
#include "platform/engine/bundle_cache.h"

namespace assets {

namespace {

AssetBundleInfo ParseEntry(const core::Json& entry) {
  if (!entry.is_object()) throw core::JsonInvalidCastError("is not an object");
  AssetBundleInfo info;
  info.Name = core::Get<std::string>(entry, "Name");
  // An empty or absent name skips the character test and is accepted; the name index still allows
  // just one such entry.
  if (!info.Name.empty() && !engine::BundleCache::IsValidCacheName(info.Name)) {
    throw core::JsonFormatError("bundle name \"" + info.Name + "\" is not a safe file name");
  }
  // Read as optional first, so that an absent or null key leaves the list empty, while a value
  // such as "b" still reaches GetList and fails as a non-list.
  if (core::Get<std::optional<core::Json>>(entry, "Dependencies")) {
    info.Dependencies = core::GetList<std::string>(entry, "Dependencies");
  }
  info.HashString = core::Get<std::string>(entry, "HashString");
  // Read at 64 bits so that too large a value can be seen: 4294967295 passes, while 4294967296 is
  // refused instead of being cut to 0.
  const auto crc = core::GetWithDefault<uint64_t>(entry, "Crc", 0);
  if (crc > std::numeric_limits<uint32_t>::max()) throw core::JsonOverflowError("Crc is above 32 bits");
  info.Crc = static_cast<uint32_t>(crc);
  info.Size = core::GetWithDefault<uint64_t>(entry, "Size", 0);
  info.IsEssential = core::GetWithDefault<bool>(entry, "IsEssential", false);
  info.ShouldBeDownloadedInBackground = core::GetWithDefault<bool>(entry, "ShouldBeDownloadedInBackground", false);
  return info;
}

}  // namespace

ParsedAssetBundleCollection AssetBundleCollection::Parse(std::string_view text) {
  auto fail = [](std::string error) { return ParsedAssetBundleCollection::Failure("Bad bundle manifest: " + error); };
  // Tested before parsing, so oversized text costs no parser work.
  if (text.size() > kMaxManifestBytes) return fail("larger than " + std::to_string(kMaxManifestBytes) + " bytes");
  const std::optional<core::Json> root = core::ParseBoundedJsonObject(text);
  if (!root) return fail("not a JSON object");
  auto collection = std::make_shared<AssetBundleCollection>();
  try {
    if (core::Get<std::optional<core::Json>>(*root, "assetBundlesInfo")) {
      const std::vector<core::Json> entries = core::GetList<core::Json>(*root, "assetBundlesInfo");
      if (entries.size() > kMaxEntries) return fail("more than " + std::to_string(kMaxEntries) + " entries");
      for (size_t i = 0; i < entries.size(); ++i) {
        // The inner catch exists to put the entry's position into the message; a duplicate name
        // surfaces later, in the outer catch, and is reported by name.
        try {
          collection->assetBundlesInfo.push_back(ParseEntry(entries[i]));
        } catch (const core::JsonError& e) {
          return fail("entry " + std::to_string(i) + ": " + e.what());
        }
      }
    }
    // Must follow the last push_back, since the map is built from the finished list.
    collection->OnAfterDeserialize();
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  return collection;
}

AssetBundleCollection::AssetBundleCollection(std::vector<AssetBundleInfo> entries)
    : assetBundlesInfo(std::move(entries)) {
  OnAfterDeserialize();
}

void AssetBundleCollection::OnAfterDeserialize() {
  // Cleared first so that a repeated call does not meet its own old names and report them as
  // duplicates.
  _nameIndexMap.clear();
  for (size_t i = 0; i < assetBundlesInfo.size(); ++i) {
    if (!_nameIndexMap.emplace(assetBundlesInfo[i].Name, static_cast<int32_t>(i)).second) {
      throw std::invalid_argument("An item with the same key has already been added. Key: " + assetBundlesInfo[i].Name);
    }
  }
}

const AssetBundleInfo& AssetBundleCollection::operator[](std::string_view name) const {
  auto it = _nameIndexMap.find(std::string(name));
  if (it == _nameIndexMap.end()) throw BundleKeyNotFoundError(std::string(name));
  // The reference points into this collection's vector and is good only while the collection
  // lives.
  return assetBundlesInfo[static_cast<size_t>(it->second)];
}

int32_t AssetBundleCollection::IndexOf(std::string_view name) const {
  auto it = _nameIndexMap.find(std::string(name));
  return it == _nameIndexMap.end() ? -1 : it->second;
}

std::vector<AssetBundleInfo> AssetBundleCollection::Essentials() const {
  std::vector<AssetBundleInfo> out;
  for (const AssetBundleInfo& info : assetBundlesInfo) {
    if (info.IsEssential) out.push_back(info);
  }
  return out;
}

std::vector<AssetBundleInfo> AssetBundleCollection::BundlesThatShouldBeDownloadedInBackground() const {
  std::vector<AssetBundleInfo> out;
  for (const AssetBundleInfo& info : assetBundlesInfo) {
    // A bundle with both flags belongs to the essentials alone, so the two lists never share an
    // entry.
    if (info.ShouldBeDownloadedInBackground && !info.IsEssential) out.push_back(info);
  }
  return out;
}

}  // namespace assets
