// Asset bundles: opening a 10 MB bundle (structure and CRC-32 checked) and
// look-ups of assets by name in it, and parsing a manifest of 500 entries.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "assets/bundles/asset_bundle_collection.h"
#include "assets/bundles/bundle_packer.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/asset_bundle_writer.h"

namespace {

// Times opening a bundle, finding records in one and parsing a manifest. Each benchmark prepares
// its input before the loop, so packing the bundle, building names and writing the manifest text
// stay out of the figures. The first two share TenMegabyteBundle, whose payloads come to 2000 *
// 5120 = 10,240,000 bytes before the sprites are added.
constexpr int kRecords = 2000;
// 2000 records of 5 KiB: a 10 MB bundle.
constexpr size_t kRecordBytes = 5 * 1024;

std::vector<uint8_t> TenMegabyteBundle() {
  engine::AssetBundleWriter writer;
  const std::string payload(kRecordBytes, 'r');
  for (int i = 0; i < kRecords; ++i) writer.AddRecord("Record" + std::to_string(i), payload);
  for (int i = 0; i < 200; ++i) writer.AddSprite(engine::Sprite::Named("Sprite" + std::to_string(i)));
  return writer.Finish();
}

void BM_OpenTenMegabyteBundle(benchmark::State& state) {
  const std::vector<uint8_t> bytes = TenMegabyteBundle();
  // This untimed open passes no checksum and serves to learn the bundle's CRC, which the timed
  // opens then pass in as the expected value.
  const uint32_t crc = (*engine::AssetBundle::Open(bytes))->Crc();
  for (auto _ : state) {
    auto result = engine::AssetBundle::Open(bytes, crc);
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_OpenTenMegabyteBundle)->Unit(benchmark::kMillisecond);

void BM_LookUpAssetByName(benchmark::State& state) {
  const engine::AssetBundlePtr bundle = *engine::AssetBundle::Open(TenMegabyteBundle());
  std::vector<std::string> names;
  // Every seventh record from Record0 to Record1995 gives 286 names, spread over the whole bundle.
  // They are built here so that the loop does not time string building.
  for (int i = 0; i < kRecords; i += 7) names.push_back("Record" + std::to_string(i));
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bundle->LoadRecord(names[next]));
    next = (next + 1) % names.size();
  }
}
BENCHMARK(BM_LookUpAssetByName);

void BM_ParseManifest(benchmark::State& state) {
  std::vector<assets::AssetBundleInfo> entries(500);
  for (size_t i = 0; i < entries.size(); ++i) {
    entries[i].Name = "bundle" + std::to_string(i);
    entries[i].HashString = "900150983cd24fb0d6963f7d28e17f72";
    // The factor gives each entry a different value; the largest, 499 * 7919 = 3,951,581, fits
    // easily in 32 bits.
    entries[i].Crc = static_cast<uint32_t>(i * 7919);
    entries[i].Size = 1000 + i;
  }
  const std::string text = assets::ManifestText(entries);
  for (auto _ : state) benchmark::DoNotOptimize(assets::AssetBundleCollection::Parse(text));
}
BENCHMARK(BM_ParseManifest)->Unit(benchmark::kMicrosecond);

}  // namespace
