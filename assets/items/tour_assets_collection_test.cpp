#include "assets/items/tour_assets_collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/bundles/asset_bundle_library_test_support.h"
#include "assets/items/art_tables_test_support.h"
#include "assets/items/season_assets.h"
#include "assets/items/skin_assets_collection.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/world.h"

namespace assets {
namespace {

using core::Json;
using testing::NameOf;

// Counts the asset loads it passes on.
class CountingBundle final : public IAssetBundleWrapper {
 public:
  explicit CountingBundle(AssetBundleWrapperPtr inner) : inner_(std::move(inner)) {}
  using IAssetBundleWrapper::LoadAsset;
  bool ContainsAsset(std::string_view name) const override { return inner_->ContainsAsset(name); }
  bool ContainsScene(std::string_view name) const override { return inner_->ContainsScene(name); }
  std::any LoadAsset(std::string_view name) const override {
    ++loads;
    return inner_->LoadAsset(name);
  }
  mutable int loads = 0;

 private:
  AssetBundleWrapperPtr inner_;
};

Json Skin(const std::string& id, const std::string& bundle) {
  return {{"_skinId", id},
          {"_skinNameKey", id + "_name"},
          {"_skinAssetBundleName", bundle},
          {"_skinSpriteAssetName", id + "_sprite"}};
}

// The season, tier, tour and skin tables packed into one bundle with their
// art and camera templates, read back through the registry.
class SeasonTourSkinTablesTest : public testing::ArtTablesTest {
 protected:
  SeasonTourSkinTablesTest() {
    testing::TestBundle pack;
    for (const char* sprite : {"tier0", "tier1", "tier2", "tier3", "tier4", "logo", "badge1"}) pack.Sprite(sprite);
    pack.Template("MatchmakingCam", "BuildMatchmakingCam").Template("UnlockCam", "BuildUnlockCam");
    pack.Record("Season", Json::parse(R"({
        "logo": {"sprite": "logo", "fallbackTextKey": "season_7"},
        "textColors": {"titleTextColor": {"r": 0, "g": 0, "b": 1}},
        "shopCustomization": {"characterOverride": {"size": {"x": 2, "y": 3}}}})"));
    pack.Record("Tiers", {{"tierBadges", {"tier0", "tier1", "tier2", "tier3", "tier4"}}});
    pack.Record("Tours", Json::parse(R"({"tours": [
        {"tourId": "Tour1", "assets": {"tourBadge": "badge1", "arenaSize": 2,
                                       "matchmakingCinematicCameraName": "MatchmakingCam",
                                       "tourUnlockCinematicCameraName": "UnlockCam",
                                       "arenaAssets": {"name": "Arena1",
                                                       "_arenaScenes": [{"_scene": "Pitch1", "_sceneType": 3,
                                                                         "_assetBundleName": "arena1"},
                                                                        {"_scene": "Crowd1", "_sceneType": 8,
                                                                         "_assetBundleName": "arena1_crowd"}],
                                                       "_requiredAdditionalBundles": ["arena1", "shared"]}}},
        {"tourId": "Tour2", "assets": {"tourUnlockCinematicCameraName": "MissingCam"}},
        {"tourId": "Tour1", "assets": {"arenaSize": 1}}]})"));
    pack.Record("Skins", {{"_cosmeticAssets",
                           {Skin("red", "skins_red"), Skin("blue", "skins_shared"), nullptr,
                            Skin("green", "skins_shared"), Skin("ghost", "skins_unknown"), Skin("red", "skins_later")}},
                          {"_spritesBundleName", "skinsprites"}});
    bundle_ = pack.Open();
  }
};

TEST_F(SeasonTourSkinTablesTest, ASeasonKeepsTheDefaultsOfANewAssetWhereNothingIsAuthored) {
  const auto season = Read<SeasonAssets>("Season");
  EXPECT_EQ(NameOf(season->Logo().sprite), "logo");
  EXPECT_EQ(season->Logo().fallbackTextKey, "season_7");
  EXPECT_EQ(season->TextColors().titleTextColor, engine::Color(0, 0, 1, 1));
  EXPECT_EQ(season->TextColors().clockColor, engine::Color::White());
  EXPECT_EQ(season->MainCustomization().cellDivisionBarColor, engine::Color::White());
  EXPECT_EQ(season->ShopCustomization().characterOverride.size, engine::Vector2(2, 3));
  EXPECT_EQ(season->ShopCustomization().titleBackgroundColor, engine::Color::White());
  const engine::Gradient& left_bar = season->Background().leftBarGradient;
  ASSERT_EQ(left_bar.AlphaKeys().size(), 2u);
  EXPECT_EQ(left_bar.Evaluate(0.0f).a, 0.0f);
  EXPECT_EQ(left_bar.Evaluate(1.0f).a, 0.0f);
  EXPECT_EQ(NameOf(season->Character().sprite), "");
}

TEST_F(SeasonTourSkinTablesTest, ATierAtOrAboveTheLastBadgeShowsTheLastBadge) {
  const SeasonAssetsFactory factory(Read<SeasonTierAssetsCollection>("Tiers"));
  // clang-format off
  const std::vector<std::pair<int32_t, std::string>> cases = {
      {0, "tier0"}, {3, "tier3"}, {4, "tier4"}, {5, "tier4"}, {9, "tier4"}, {-2, "tier0"}};
  // clang-format on
  for (const auto& [tier, badge] : cases) EXPECT_EQ(NameOf(factory.GetTierBadge(tier)), badge) << tier;
  EXPECT_TRUE(log_.Templates().empty());

  const SeasonAssetsFactory empty(std::make_shared<SeasonTierAssetsCollection>());
  EXPECT_EQ(empty.GetTierBadge(1), std::nullopt);
  EXPECT_EQ(log_.Templates(), std::vector<std::string>{"No season tier badges for tier 1"});
}

TEST_F(SeasonTourSkinTablesTest, TourAnswersComeFromTheFirstPairAndAreRememberedMissesToo) {
  const auto tours = Read<TourAssetsCollection>("Tours");
  const TourCourtAssetsPtr first = tours->GetTourAssetsById("Tour1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->arenaSize, ArenaSize::kLarge);
  EXPECT_EQ(first->tourBadge->name, "badge1");
  EXPECT_EQ(tours->GetTourAssetsById("Tour1"), first);
  EXPECT_EQ(tours->GetTourAssetsById("tour1"), nullptr);  // ordinal
  EXPECT_EQ(tours->GetTourAssetsById("Tour9"), nullptr);
  EXPECT_EQ(tours->CachedCount(), 3u);
  EXPECT_EQ(tours->GetTourAssetsById("Tour9"), nullptr);  // from the cache
  EXPECT_EQ(tours->CachedCount(), 3u);

  EXPECT_EQ(tours->GetSceneAssetBundleById("Tour1"), (std::vector<std::string>{"arena1", "arena1_crowd", "shared"}));
  EXPECT_TRUE(tours->GetSceneAssetBundleById("Tour9").empty());
  EXPECT_TRUE(tours->GetSceneAssetBundleById("Tour2").empty());  // no arena authored
  EXPECT_EQ(tours->GetArenaAssetsById("Tour1")->Name(), "Arena1");
  EXPECT_EQ(tours->GetArenaAssetsById("Tour9"), nullptr);
  EXPECT_EQ(tours->Assets().size(), 3u);
  EXPECT_EQ(tours->Assets()[2]->arenaSize, ArenaSize::kMedium);

  engine::World world;
  EXPECT_TRUE(tours->Contains("Tour2"));
  EXPECT_FALSE(tours->Contains("Tour3"));
  EXPECT_TRUE(tours->Contains(first.get()));
  EXPECT_FALSE(tours->Contains(std::make_shared<TourCourtAssets>(*first).get()));  // the very record only
  EXPECT_TRUE(tours->Contains(*world.CreateScene("Crowd1")));
  EXPECT_FALSE(tours->Contains(*world.CreateScene("Crowd2")));
}

TEST_F(SeasonTourSkinTablesTest, CinematicCamerasAreNewInstancesOfTheToursTemplates) {
  engine::World world;
  world.RegisterTemplate("BuildMatchmakingCam", [](engine::GameObject&) {});
  world.RegisterTemplate("BuildUnlockCam", [](engine::GameObject&) {});
  const auto tours = Read<TourAssetsCollection>("Tours");
  const auto counting = std::make_shared<CountingBundle>(bundle_);
  const TourAssetsFactory factory(world, counting, *tours);

  EXPECT_EQ(factory.GetAssets("Tour1"), tours->GetTourAssetsById("Tour1"));
  engine::GameObject* camera = factory.CreateMatchmakingCinematicCamera("Tour1");
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(factory.CreateMatchmakingCinematicCamera("Tour1"), camera);
  EXPECT_NE(factory.GetTourUnlockCinematicCamera("Tour1"), nullptr);
  const int loads = counting->loads;
  EXPECT_EQ(factory.CreateMatchmakingCinematicCamera("Tour2"), nullptr);  // no name: nothing loaded
  EXPECT_EQ(counting->loads, loads);
  EXPECT_EQ(factory.GetTourUnlockCinematicCamera("Tour2"), nullptr);  // the bundle lacks the template
  EXPECT_EQ(factory.CreateMatchmakingCinematicCamera("Tour9"), nullptr);
  EXPECT_EQ(factory.GetTourUnlockCinematicCamera("Tour9"), nullptr);
}

TEST_F(SeasonTourSkinTablesTest, ASkinIsFoundByIdAndIfDownloadedOnlyWhenItsBundleIsLoaded) {
  const auto skins = Read<SkinAssetsCollection>("Skins");
  testing::TableAssetBundleLibrary library;
  library.will_need_load = {{"skins_red", {false, 0}}, {"skins_shared", {true, 300}}};
  library.loaded = {{"skins_red", bundle_}};
  struct Case {
    std::string id;
    std::string by_id;          // the skin's bundle, "" for none
    std::string if_downloaded;  // the same through GetSkinAssetByIdIfDownloaded
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"red", "skins_red", "skins_red"},    // the first of that id
      {"blue", "skins_shared", ""},         // still needs a load
      {"ghost", "skins_unknown", ""},       // a bundle the library does not know
      {"Red", "", ""},
      {"", "", ""}};
  // clang-format on
  const auto bundle_of = [](const SkinAssetPtr& skin) { return skin ? skin->AssetBundleName() : ""; };
  for (const Case& c : cases) {
    EXPECT_EQ(bundle_of(skins->GetSkinAssetById(c.id)), c.by_id) << c.id;
    EXPECT_EQ(skins->GetSkinAssetBundleById(c.id).value_or(""), c.by_id) << c.id;
    EXPECT_EQ(bundle_of(skins->GetSkinAssetByIdIfDownloaded(c.id, library)), c.if_downloaded) << c.id;
  }
  library.will_need_load["skins_shared"] = {false, 0};  // downloaded, not loaded yet
  EXPECT_EQ(skins->GetSkinAssetByIdIfDownloaded("green", library), nullptr);

  EXPECT_EQ(skins->GetSkinsBundleName(),
            (std::vector<std::string>{"skins_red", "skins_shared", "skins_shared", "skins_unknown", "skins_later"}));
  EXPECT_EQ(skins->SpritesBundleName(), "skinsprites");
  const SkinAssetPtr red = skins->GetSkinAssetById("red");
  EXPECT_EQ(red->ItemAssetBundleName(), "viewsassetbundle");
  EXPECT_EQ(red->ItemId(), "red");
  EXPECT_EQ(red->ItemSpriteAssetName(), "red_sprite");
  EXPECT_EQ(red->MenuAnimatorControllerName(), "");
}

}  // namespace
}  // namespace assets
