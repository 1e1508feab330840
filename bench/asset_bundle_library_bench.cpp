// The asset-bundle library: LoadAssetBundle of a bundle already loaded (the
// answer inside the call), for a built-in bundle looked up past a remote map
// of 500 entries and for a remote bundle loaded from the download cache.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "assets/bundles/asset_bundle_library.h"
#include "assets/bundles/bundle_packer.h"
#include "platform/engine/bundle_cache.h"
#include "platform/engine/temp_folder.h"
#include "platform/engine/world.h"

namespace {

namespace fs = std::filesystem;

// Times LoadAssetBundle for bundles that are already in memory. LoadedLibrary packs real bundles
// into a temporary folder, starts a world over them, puts one remote bundle in that world's cache,
// then creates the library and runs a few frames so that loading can finish. LoadLoaded builds
// that fixture outside the timed loop and asks for one name repeatedly, and the two benchmarks
// differ only in the name they pass.
constexpr int kRemoteEntries = 500;

// Built-in bundles in streaming/, one remote bundle stored in the cache, a remote manifest of 500 entries.
class LoadedLibrary {
 public:
  LoadedLibrary() : root_(engine::TempFolder() / "dp_asset_bundle_library_bench") {
    // Clears what an earlier run may have left if it ended before the destructor, so packing
    // starts from an empty folder.
    fs::remove_all(root_);
    core::Json builtin = {{"manifest", "assetbundlecollection.json"}, {"bundles", core::Json::array()}};
    for (const char* name : {"sharedassetbundle", "viewsassetbundle", "audioassetbundle", "cosmeticsassetbundle"}) {
      builtin["bundles"].push_back({{"name", name}, {"records", {{{"name", "Record"}, {"text", "{}"}}}}});
    }
    assets::PackBundles(builtin, root_, root_ / "streaming");
    core::Json remote = {{"manifest", "remote.json"},
                         {"bundles", {{{"name", "remote0"}, {"records", {{{"name", "Record"}, {"text", "{}"}}}}}}}};
    // Packing yields the one genuine entry, for remote0; its name, hash and other fields match the
    // file written to storage.
    std::vector<assets::AssetBundleInfo> entries = assets::PackBundles(remote, root_, root_ / "storage").Entries;
    // Starts at 1 because entry 0 is the genuine one: remote1 to remote499 bring the total to 500.
    // They are copies with only the name changed, and no bytes are stored for them, so they only
    // add size to the manifest.
    for (int i = 1; i < kRemoteEntries; ++i) {
      assets::AssetBundleInfo extra = entries[0];
      extra.Name = "remote" + std::to_string(i);
      entries.push_back(extra);
    }

    engine::WorldOptions options;
    options.streaming_assets = root_ / "streaming";
    options.cache = root_ / "cache";
    world_ = std::make_unique<engine::World>(options);
    std::ifstream file(root_ / "storage" / "remote0", std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Stored under the key derived from the entry itself, before the library exists. The library
    // gets a NullHttpClient, so the bytes of remote0 have to be in the cache already.
    engine::BundleCache::Of(*world_).Store(entries[0].CachedAssetBundle(), bytes);

    assets::AssetBundleLibraryOptions library_options;
    library_options.BundleRedirectUrl = "https://cdn.duelpitch.example/{0}/{1}/assetbundles_url.txt";
    library_options.Platform = "android";
    library_ = assets::AssetBundleLibraryFactory::Create(
        *world_, std::make_shared<core::AsyncLoader>(std::make_shared<core::WorldLoadPlatform>(*world_)),
        library_options, core::CoroutineWrapper(*world_, "CoroutineWrapper"), http_);
    library_->LoadEssentials(nullptr);
    library_->SetupRemoteAssetBundleCollection(std::make_shared<assets::AssetBundleCollection>(entries), nullptr);
    // Loading is spread over frames, so a few are run here to let it complete before anything is
    // timed.
    for (int i = 0; i < 5; ++i) world_->RunFrame(1.0f / 60.0f);
  }
  // The library goes before the world it was created with, and the folder is deleted once both are
  // gone. Leaving the two resets to the members' own destruction would delete the folder while
  // they still exist.
  ~LoadedLibrary() {
    library_.reset();
    world_.reset();
    fs::remove_all(root_);
  }
  assets::AssetBundleLibrary& Library() { return *library_; }

 private:
  fs::path root_;
  std::shared_ptr<net::IHttpClient> http_ = std::make_shared<net::NullHttpClient>();
  std::unique_ptr<engine::World> world_;
  std::shared_ptr<assets::AssetBundleLibrary> library_;
};

void LoadLoaded(benchmark::State& state, const std::string& name) {
  LoadedLibrary loaded;
  assets::AssetBundleWrapperPtr answer;
  // The completion writes to answer by reference. Since answer is declared after loaded, the last
  // wrapper is released before the library and the world are destroyed.
  const assets::BundleCompletion completion = [&answer](assets::AssetBundleWrapperPtr w) { answer = std::move(w); };
  for (auto _ : state) {
    loaded.Library().LoadAssetBundle(name, completion);
    benchmark::DoNotOptimize(answer);
  }
  // A null answer here marks the run as an error, so a failed load is not reported as a fast one.
  if (!answer) state.SkipWithError("the bundle was not loaded");
}

void BM_LoadAssetBundleOfALoadedBuiltInBundle(benchmark::State& state) { LoadLoaded(state, "viewsassetbundle"); }
BENCHMARK(BM_LoadAssetBundleOfALoadedBuiltInBundle);

void BM_LoadAssetBundleOfALoadedRemoteBundle(benchmark::State& state) { LoadLoaded(state, "remote0"); }
BENCHMARK(BM_LoadAssetBundleOfALoadedRemoteBundle);

}  // namespace
