// The loaders that need no server: shipped files read from a plain folder,
// the null loader, and the address of a storage object.

#include <gtest/gtest.h>

#include <filesystem>

#include "assets/bundles/builtin_bundle_manifest_loader.h"
#include "assets/bundles/bundle_packer.h"
#include "assets/bundles/remote_bundle_manifest_loader.h"
#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/world.h"

namespace assets {
namespace {

// Gives each test a world whose shipped-files folder is named after the test. The folder is only
// removed here, not created, so a test that writes nothing runs with the folder missing.
class ShippedFilesTest : public ::testing::Test {
 protected:
  ShippedFilesTest() {
    folder_ = std::filesystem::temp_directory_path() /
              ("dp_shipped_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left, since its destructor would not have
    // run.
    std::filesystem::remove_all(folder_);
    engine::WorldOptions options;
    options.streaming_assets = folder_;
    world_ = std::make_unique<engine::World>(options);
  }
  ~ShippedFilesTest() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
  std::unique_ptr<engine::World> world_;
  std::shared_ptr<AssetBundleCollection> collection_;
  std::string failure_;
  int calls_ = 0;

  // Both actions raise calls_, so a loader that answers twice or not at all shows up in the count.
  // The count, collection_ and failure_ carry over from one Load to the next within a test.
  void Load(IBundleManifestLoader& loader) {
    loader.LoadManifest(
        [this](std::shared_ptr<AssetBundleCollection> c) {
          ++calls_;
          collection_ = std::move(c);
        },
        [this](const std::string& error) {
          ++calls_;
          failure_ = error;
        });
  }
};

TEST_F(ShippedFilesTest, APlainFileManifestCompletesInsideTheCall) {
  const core::Json description = {
      {"bundles", {{{"name", "viewsassetbundle"}, {"templates", {{{"name", "Card"}, {"builder", "CardBuilder"}}}}}}}};
  // Packs into the same folder the world reads from, so the loader parses a manifest the packer
  // really wrote.
  const PackResult packed = PackBundles(description, folder_, folder_);
  ASSERT_EQ(packed.Error, "");
  BuiltinBundleManifestLoader loader(*world_);
  Load(loader);
  // Checked right after Load with no polling in between, which is what shows that a plain folder
  // answers inside the call.
  EXPECT_EQ(calls_, 1);
  ASSERT_TRUE(collection_);
  EXPECT_EQ((*collection_)["viewsassetbundle"].Size, packed.Entries[0].Size);
  EXPECT_EQ((*collection_)["viewsassetbundle"].HashString, packed.Entries[0].HashString);
}

TEST_F(ShippedFilesTest, MissingOrBadFilesFailInsteadOfThrowing) {
  BuiltinBundleManifestLoader builtin(*world_);
  Load(builtin);
  EXPECT_EQ(calls_, 1);
  EXPECT_NE(failure_.find("assetbundlecollection.json"), std::string::npos);
  // The built-in loader must leave the console alone; the mock's load below then brings the count
  // to exactly one.
  EXPECT_EQ(world_->GetConsole().ErrorCount(), 0u);

  MockShippedFilesRemoteBundleManifestLoader mock(*world_);
  Load(mock);
  EXPECT_EQ(calls_, 2);
  EXPECT_NE(failure_.find("MockShippedFilesRemoteBundleManifestLoader: file not found"), std::string::npos);
  EXPECT_EQ(world_->GetConsole().ErrorCount(), 1u);

  // Well-formed JSON that repeats the name "a", so the failure has to come from the duplicate and
  // not from the syntax.
  const std::string bad = R"({"assetBundlesInfo": [{"Name": "a"}, {"Name": "a"}]})";
  ASSERT_TRUE(
      engine::WriteFileReplacing(folder_ / "assetbundlecollection.json",
                                 std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bad.data()), bad.size())));
  // The same loader that failed above now finds the file, so this also shows that the path is
  // looked up on every call. The expected "same key" shows the parser's own reason reaching the
  // caller.
  Load(builtin);
  EXPECT_EQ(calls_, 3);
  EXPECT_NE(failure_.find("same key"), std::string::npos);
}

TEST(NullRemoteBundleManifestLoader, CompletesAtOnceWithNoCollection) {
  NullRemoteBundleManifestLoader loader;
  int completed = 0;
  // Capturing the local counter by reference works because this loader completes before
  // LoadManifest returns.
  loader.LoadManifest(
      [&](std::shared_ptr<AssetBundleCollection> c) {
        ++completed;
        EXPECT_FALSE(c);
      },
      [](const std::string&) { FAIL(); });
  EXPECT_EQ(completed, 1);
}

// Never calls either action; the test below only builds addresses and needs no storage answer.
class NoStorage : public IBundlesStorageUrlProvider {
 public:
  void GetBundlesStorageUrl(std::function<void(const std::string&)>,
                            std::function<void(const std::exception&)>) override {}
};

TEST(RemoteBundleManifestLoader, ObjectUrlFillsTheHolesAndJoinsWithOneSlash) {
  NoStorage storage;
  engine::World world;
  // "android" is the value expected in place of {0} and "417" in place of {1}.
  RemoteBundleManifestLoader loader(storage, "android", "417", std::make_shared<net::NullHttpClient>(),
                                    world.GetConsole());
  const char* file = "remoteassetbundlecollection.json";
  EXPECT_EQ(loader.GetObjectUrl("https://s.example/b/", file), "https://s.example/b/remoteassetbundlecollection.json");
  EXPECT_EQ(loader.GetObjectUrl("https://s.example/b", file), "https://s.example/b/remoteassetbundlecollection.json");
  EXPECT_EQ(loader.GetObjectUrl("https://s.example/{0}/{1}", file),
            "https://s.example/android/417/remoteassetbundlecollection.json");
  // An unknown hole and an unclosed brace must come through unchanged, with the file name still
  // joined by a slash.
  EXPECT_EQ(loader.GetObjectUrl("https://s.example/{2}/{x", file),
            "https://s.example/{2}/{x/remoteassetbundlecollection.json");
}

}  // namespace
}  // namespace assets
