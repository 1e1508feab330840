// Asset-bundle files and what names them, the first byte picking the reader:
// a bundle file as it comes, the same with its CRC trailer made right (so the
// entries are read), a bundle manifest, and the bundle cache's index file.
// An opened bundle loads every asset it lists as its kind; a manifest finds
// each of its entries by name; a cache over any index keeps the least
// recently used order of what it stores and reads afterwards.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "assets/bundles/asset_bundle_collection.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/bundle_cache.h"
#include "platform/engine/crc32.h"
#include "platform/engine/temp_folder.h"

namespace {

using engine::AssetKind;

void Bundle(std::vector<uint8_t> bytes, bool fix_trailer) {
  if (fix_trailer && bytes.size() >= 4) {
    const uint32_t crc = engine::Crc32(bytes.data(), bytes.size() - 4);
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<uint8_t>(crc >> (8 * i));
  }
  const size_t size = bytes.size();
  const engine::OpenedAssetBundle opened = engine::AssetBundle::Open(std::move(bytes));
  if (!opened) return;
  const engine::AssetBundle& bundle = **opened;
  if (bundle.SizeInBytes() != size) __builtin_trap();
  for (const std::string& name : bundle.GetAllAssetNames()) {
    bool loads = false;
    switch (bundle.KindOf(name).value_or(AssetKind::kScene)) {
      case AssetKind::kRecord:
        loads = bundle.LoadRecord(name).has_value();
        break;
      case AssetKind::kSprite:
        loads = bundle.LoadSprite(name).has_value();
        break;
      case AssetKind::kMaterial:
        loads = bundle.LoadMaterial(name) != nullptr;
        break;
      case AssetKind::kTemplate:
        loads = bundle.LoadTemplate(name).has_value();
        break;
      case AssetKind::kSoundBank:
        loads = bundle.LoadSoundBank(name).has_value();
        break;
      case AssetKind::kScene:
        break;
    }
    if (!loads) __builtin_trap();
  }
  for (const std::string& path : bundle.GetAllScenePaths()) {
    const std::string_view name = std::string_view(path).substr(
        engine::AssetBundle::kScenePathPrefix.size(),
        path.size() - engine::AssetBundle::kScenePathPrefix.size() - engine::AssetBundle::kSceneExtension.size());
    if (!bundle.SceneBuilder(name)) __builtin_trap();
  }
}

void Manifest(std::string_view text) {
  const assets::ParsedAssetBundleCollection parse = assets::AssetBundleCollection::Parse(text);
  if (!parse) return;
  const assets::AssetBundleCollection& collection = **parse;
  for (size_t i = 0; i < collection.size(); ++i) {
    if (collection.IndexOf(collection.At(i).Name) != static_cast<int32_t>(i)) __builtin_trap();
  }
  (void)collection.Essentials();
  (void)collection.BundlesThatShouldBeDownloadedInBackground();
}

const std::filesystem::path& CacheFolder() {
  static const std::filesystem::path folder = engine::TempFolder() / ("dp-fuzz-bundles-" + std::to_string(getpid()));
  return folder;
}

// Two bundles cached before, then the index: whatever it says, a read makes its bundle the last one evicted.
void CacheIndex(std::string_view index) {
  const std::filesystem::path& folder = CacheFolder();
  std::filesystem::remove_all(folder);
  const std::vector<uint8_t> bytes{1, 2, 3};
  const engine::CachedAssetBundle first{"a", engine::Hash128::Md5Of("a", 1)};
  const engine::CachedAssetBundle second{"b", engine::Hash128::Md5Of("b", 1)};
  {
    engine::BundleCache cache(folder);
    if (!cache.Store(first, bytes) || !cache.Store(second, bytes)) __builtin_trap();
  }
  std::ofstream(folder / "lru.index", std::ios::binary | std::ios::trunc) << index;
  engine::BundleCache cache(folder);
  if (cache.EntryCount() != 2 || cache.SpaceOccupied() != 6) __builtin_trap();
  if (cache.Read(first) != bytes) __builtin_trap();
  cache.SetMaximumAvailableStorageSpace(3);
  if (!cache.IsVersionCached(first) || cache.IsVersionCached(second)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
    case 1:
      Bundle(std::vector<uint8_t>(data + 1, data + size), data[0] % 4 == 1);
      break;
    case 2:
      Manifest(text);
      break;
    case 3:
      CacheIndex(text);
      break;
  }
  return 0;
}
