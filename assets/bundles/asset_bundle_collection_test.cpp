// Manifest text as the loaders hand it over: the parse rules, the lists and
// look-ups of a collection, and the cache key of an entry.

#include "assets/bundles/asset_bundle_collection.h"

#include <gtest/gtest.h>

namespace assets {
namespace {

// The three entries cover different ground: one with every key plus an unknown "Extra", one with
// the largest 32-bit Crc, and one with nothing but a name.
const char* kManifest = R"({"assetBundlesInfo": [
  {"Name": "audioassetbundle", "Dependencies": ["sharedassetbundle"], "HashString": "900150983cd24fb0d6963f7d28e17f72",
   "Crc": 1234, "Size": 2048, "IsEssential": true, "ShouldBeDownloadedInBackground": true, "Extra": 1},
  {"Name": "skins", "Crc": 4294967295, "Size": 10, "ShouldBeDownloadedInBackground": true},
  {"Name": "arena"}
]})";

TEST(AssetBundleCollection, ParsesEntriesAndLeavesAbsentKeysEmpty) {
  const ParsedAssetBundleCollection parsed = AssetBundleCollection::Parse(kManifest);
  ASSERT_TRUE(parsed) << parsed.Error();
  // The first star opens the parse result, the second the shared pointer inside it.
  const AssetBundleCollection& c = **parsed;
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c.At(0).Dependencies, std::vector<std::string>{"sharedassetbundle"});
  EXPECT_EQ(c.At(0).Size, 2048u);
  const AssetBundleInfo& arena = c["arena"];
  EXPECT_EQ(arena.HashString, "");
  EXPECT_TRUE(arena.Dependencies.empty());
  EXPECT_EQ(arena.Crc, 0u);
  EXPECT_EQ(arena.Size, 0u);
  EXPECT_FALSE(arena.IsEssential);
  // An empty HashString does not parse, which leaves the hash invalid.
  EXPECT_FALSE(arena.Hash().IsValid());
}

TEST(AssetBundleCollection, ListsAndLookUps) {
  // Copies the shared pointer out of the temporary parse result, so the collection outlives that
  // statement.
  const auto c = *AssetBundleCollection::Parse(kManifest);
  ASSERT_TRUE(c);
  // Essential and background: only among the essentials.
  ASSERT_EQ(c->Essentials().size(), 1u);
  EXPECT_EQ(c->Essentials()[0].Name, "audioassetbundle");
  ASSERT_EQ(c->BundlesThatShouldBeDownloadedInBackground().size(), 1u);
  EXPECT_EQ(c->BundlesThatShouldBeDownloadedInBackground()[0].Name, "skins");
  EXPECT_EQ(c->IndexOf("skins"), 1);
  EXPECT_EQ(c->IndexOf("absent"), -1);
  try {
    (void)(*c)["absent"];
    // Reached only if the look-up did not throw; the catch then checks that the message is the
    // bare name.
    FAIL();
  } catch (const BundleKeyNotFoundError& e) {
    EXPECT_STREQ(e.what(), "absent");
  }
  // Three entries have positions 0 to 2, so 3 is the first bad one.
  EXPECT_THROW(c->At(3), std::out_of_range);
}

TEST(AssetBundleCollection, CacheKeyIsNameUnderscoreUnsignedCrcAndTheHash) {
  const auto c = *AssetBundleCollection::Parse(kManifest);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->At(0).CachedAssetBundle().name, "audioassetbundle_1234");
  EXPECT_EQ(c->At(0).CachedAssetBundle().hash.ToString(), "900150983cd24fb0d6963f7d28e17f72");
  // 4294967295 would print as -1 if the Crc passed through a signed 32-bit type.
  EXPECT_EQ(c->At(1).CachedAssetBundle().name, "skins_4294967295");
  // An absent Crc still takes part in the key, as 0.
  EXPECT_EQ(c->At(2).CachedAssetBundle().name, "arena_0");
}

TEST(AssetBundleCollection, RefusesBadManifestsWithAReason) {
  // A hundred nested arrays, which go past the parser's depth bound; the refusal reads as "not a
  // JSON object", with no separate reason for depth.
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  struct Case {
    std::string text;
    const char* reason;
  };
  // Each reason is a fragment searched for in the error, so the wording around it may change.
  // "entry 0" shows that the failing position is reported; Crc 4294967296 is one above the 32-bit
  // range, and the last text is one byte over the size limit.
  const std::vector<Case> cases = {
      {"not json", "not a JSON object"},
      {"[]", "not a JSON object"},
      {R"({"assetBundlesInfo": {}})", "not a json array"},
      {R"({"assetBundlesInfo": [1]})", "entry 0"},
      {R"({"assetBundlesInfo": [{"Name": "a"}, {"Name": "a"}]})", "same key has already been added. Key: a"},
      {R"({"assetBundlesInfo": [{"Name": "a", "Crc": 4294967296}]})", "32 bits"},
      {R"({"assetBundlesInfo": [{"Name": "a", "Crc": -1}]})", "entry 0"},
      {R"({"assetBundlesInfo": [{"Name": "a", "Size": "big"}]})", "entry 0"},
      {R"({"assetBundlesInfo": [{"Name": "a", "Dependencies": "b"}]})", "entry 0"},
      {R"({"assetBundlesInfo": [{"Name": "../escape"}]})", "not a safe file name"},
      {R"({"assetBundlesInfo": [{"Name": "a/b"}]})", "not a safe file name"},
      {R"({"assetBundlesInfo": )" + deep + "}", "not a JSON object"},
      {std::string(AssetBundleCollection::kMaxManifestBytes + 1, ' '), "larger than"},
  };
  for (const Case& c : cases) {
    const ParsedAssetBundleCollection parsed = AssetBundleCollection::Parse(c.text);
    // Cut to 80 characters because the oversized case would otherwise print more than 8 MiB on
    // failure.
    EXPECT_FALSE(parsed) << c.text.substr(0, 80);
    EXPECT_NE(parsed.Error().find(c.reason), std::string::npos) << parsed.Error();
  }
  // No list at all is an empty manifest.
  ASSERT_TRUE(AssetBundleCollection::Parse("{}"));
  EXPECT_EQ((*AssetBundleCollection::Parse("{}"))->size(), 0u);
}

}  // namespace
}  // namespace assets
