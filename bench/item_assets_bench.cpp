// Item asset records: reading a built-in collection of 500 item records from
// a bundle (JSON parse and the typed field readers), then building the item
// asset repository over it, and a look-up by id.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "assets/bundles/asset_bundle_wrapper.h"
#include "assets/items/item_asset_readers.h"
#include "assets/items/item_asset_repository.h"
#include "core/json/json_object_extensions.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/asset_bundle_writer.h"

namespace {

// Writes a synthetic item collection as JSON text, packs it into an asset bundle and reads it
// back, so that reading, repository building and look-up can be timed apart. CollectionText feeds
// Bundle, whose result goes through readers that RegisterItemAssetReaders must have filled first,
// and the collection read goes into an ItemAssetRepository. Each benchmark does the stages before
// its own outside the timed loop. kItems only scales the throughput figure, so it has to equal the
// number of records CollectionText makes: 150 + 7 * 50 = 500.
constexpr int kItems = 500;
constexpr const char* kAssetName = "BuiltinItemAssetsCollection";

// 500 records: 150 characters (the widest kind), then 50 in each other list.
std::string CollectionText() {
  core::Json collection = core::Json::object();
  auto common = [](core::Json& r, const std::string& id) {
    r["_itemId"] = id;
    r["_itemNameKey"] = id + "_name";
    r["_itemSpriteAssetName"] = id + "_sprite";
    r["_itemBackgroundSpriteAssetName"] = id + "_bg";
  };
  for (int i = 0; i < 150; ++i) {
    core::Json r;
    common(r, "character-" + std::to_string(i));
    r["_templateAssetName"] = "Template" + std::to_string(i);
    r["_characterPlayStyleKey"] = "style";
    r["_isFemale"] = i % 2 == 0;
    r["_age"] = 20 + i % 15;
    r["_order"] = i;
    r["_color"] = {{"colorKeys", {{{"color", {{"r", 1}, {"g", 0.5}, {"b", 0}}}, {"time", 0}}}},
                   {"alphaKeys", {{{"alpha", 1}, {"time", 0}}}}};
    // The list is not created beforehand: the first push_back on the missing key makes it an
    // array.
    collection["_characters"].push_back(r);
  }
  for (const char* list : {"_diets", "_exercises", "_grips", "_racquets", "_shoes", "_wristbands", "_strings"}) {
    for (int i = 0; i < 50; ++i) {
      core::Json r;
      // The list name, underscore included, is the id prefix, so the grips run from _grips-0 to
      // _grips-49; the look-up benchmark relies on _grips-30 being among them.
      common(r, std::string(list) + "-" + std::to_string(i));
      r["_meshAssetName"] = "Mesh";
      r["_materialAssetName"] = "Material";
      r["_color0"] = {{"r", 0.2}, {"g", 0.4}, {"b", 0.6}, {"a", 1}};
      collection[list].push_back(r);
    }
  }
  return collection.dump();
}

assets::AssetBundleWrapper Bundle() {
  engine::AssetBundleWriter writer;
  writer.AddRecord(kAssetName, CollectionText());
  // The wrapper takes a pointer to a non-const bundle, so the const of the opened one is cast
  // away; the cast does not copy the bundle.
  return assets::AssetBundleWrapper(
      std::const_pointer_cast<engine::AssetBundle>(*engine::AssetBundle::Open(writer.Finish())));
}

void BM_ReadFiveHundredItemRecords(benchmark::State& state) {
  const assets::AssetBundleWrapper bundle = Bundle();
  assets::EditorAssetReaders readers;
  assets::RegisterItemAssetReaders(readers);
  for (auto _ : state) {
    auto collection = readers.Read<assets::BuiltinItemAssetsCollection>(bundle, kAssetName);
    benchmark::DoNotOptimize(collection);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kItems);
}
BENCHMARK(BM_ReadFiveHundredItemRecords)->Unit(benchmark::kMicrosecond);

void BM_BuildRepositoryOfFiveHundredItems(benchmark::State& state) {
  assets::EditorAssetReaders readers;
  assets::RegisterItemAssetReaders(readers);
  // The temporary bundle ends with this statement; the loop works from collection alone.
  const auto collection = readers.Read<assets::BuiltinItemAssetsCollection>(Bundle(), kAssetName);
  for (auto _ : state) {
    // Built and destroyed in each iteration, so the time covers both.
    assets::ItemAssetRepository repository(collection);
    benchmark::DoNotOptimize(repository.GetStrings());
  }
}
BENCHMARK(BM_BuildRepositoryOfFiveHundredItems)->Unit(benchmark::kMicrosecond);

void BM_LookUpItemAssetById(benchmark::State& state) {
  assets::EditorAssetReaders readers;
  assets::RegisterItemAssetReaders(readers);
  const assets::ItemAssetRepository repository(readers.Read<assets::BuiltinItemAssetsCollection>(Bundle(), kAssetName));
  for (auto _ : state) benchmark::DoNotOptimize(repository.GetGripAssetById("_grips-30"));
}
BENCHMARK(BM_LookUpItemAssetById);

}  // namespace
