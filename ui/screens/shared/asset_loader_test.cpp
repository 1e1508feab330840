// Customization art arrives as promises with the view bundle's defaults: an
// empty asset or an undefined bundle completes at once with the default (the
// latter logged with its name and bundle), a failed load with the default, a
// loaded bundle lacking the asset with null; the view sprites come by name.

#include "ui/screens/shared/asset_loader.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <set>

#include "core/logging/logger.h"
#include "platform/engine/world.h"
#include "ui/screens/shared/customizable_extension_methods.h"
#include "ui/screens/shared/view_assets_factory.h"

namespace shared {
namespace {

// Assets of any kind by name; counts the look-ups.
class AnyBundle final : public assets::IAssetBundleWrapper {
 public:
  explicit AnyBundle(std::map<std::string, std::any> assets) : assets_(std::move(assets)) {}
  bool ContainsAsset(std::string_view name) const override { return assets_.contains(std::string(name)); }
  bool ContainsScene(std::string_view) const override { return false; }
  // A missing name gives an empty std::any rather than an exception. Only this method counts;
  // ContainsAsset leaves the counter alone.
  std::any LoadAsset(std::string_view name) const override {
    ++lookups;
    auto found = assets_.find(std::string(name));
    return found == assets_.end() ? std::any() : found->second;
  }
  // Mutable because LoadAsset is const in the interface yet has to count.
  mutable int lookups = 0;

 private:
  std::map<std::string, std::any> assets_;
};

// The std::any holds a string_view, not a string, so it does not own its text. Callers pass string
// literals, which outlive every bundle.
std::any Record(std::string_view text) { return std::any(text); }

// Defines the bundles a test names; holds each load until the test answers it.
class ScriptedLibrary final : public assets::NullAssetBundleLibrary {
 public:
  // A bundle has to be listed here for its load to be requested at all; needs_load only steers the
  // answer of WillNeedLoad.
  std::set<std::string> defined;
  std::set<std::string> needs_load;
  // Callbacks are kept per bundle name in order of request. An entry exists only between a load
  // and its Answer, so an empty map means that no load is pending.
  std::map<std::string, std::vector<assets::BundleCompletion>> waiting;
  assets::AssetBundleWrapperPtr views;

  bool HasBundleDefinition(const std::string& name) const override { return defined.contains(name); }
  assets::AssetBundleWrapperPtr BundleViewTemplates() const override { return views; }
  assets::WillNeedLoadResult WillNeedLoad(const std::string& name) const override {
    return {needs_load.contains(name), 0};
  }
  uint64_t LoadAssetBundle(const std::string& name, assets::BundleCompletion completed) override {
    waiting[name].push_back(std::move(completed));
    return 1;
  }
  void Answer(const std::string& name, assets::AssetBundleWrapperPtr bundle) {
    // The callbacks are moved out and the entry erased before any of them runs, so a callback that
    // loads the same bundle again starts a fresh entry instead of changing the list being walked.
    // With nothing waiting, this does nothing.
    auto callbacks = std::move(waiting[name]);
    waiting.erase(name);
    for (auto& callback : callbacks) callback(bundle);
  }
};

class AssetLoaderTest : public ::testing::Test {
 protected:
  AssetLoaderTest() {
    // The offer default carries contentType 1, which reads as Colored, while the tests' own offers
    // carry 0, which reads as Default. The content type therefore tells which record a promise
    // delivered.
    library_.views = std::make_shared<AnyBundle>(
        std::map<std::string, std::any>{{"DefaultOfferAssets", Record(R"({"contentType": 1})")},
                                        {"DefaultTournamentAssets", Record(R"({"LogoText": "default"})")},
                                        {"DefaultSeasonAssets", Record("{}")}});
    library_.defined = {"offersbundle"};
    // The level is Verbose so that no event is filtered out before it reaches the recording sink.
    core::Logger::Install(std::make_shared<core::StructuredLogger>(
        std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Verbose), sink_));
  }
  // The logger is installed globally, so it is removed here to keep later tests from writing into
  // this fixture's sink.
  ~AssetLoaderTest() override { core::Logger::Install(nullptr); }

  std::vector<core::LogEvent> Errors() const {
    std::vector<core::LogEvent> errors;
    for (const core::LogEvent& event : sink_->Events()) {
      if (event.level == core::LogEventLevel::Error) errors.push_back(event);
    }
    return errors;
  }

  // The order of these members matters: the sink must exist before the constructor body installs
  // the logger, and the loader, which holds references to the world and the library, must be built
  // after them and destroyed before them.
  std::shared_ptr<core::RecordingLogSink> sink_ = std::make_shared<core::RecordingLogSink>();
  engine::World world_;
  ScriptedLibrary library_;
  AssetLoader loader_{world_, library_};
};

TEST_F(AssetLoaderTest, AnUndefinedBundleCompletesWithTheDefaultAndLogsTheAsset) {
  auto promise = loader_.LoadOfferAssets(metagame::Asset("WinterOffer", "nosuchbundle"));

  // No Answer was given, so the promise must have completed inside the call.
  ASSERT_TRUE(promise->HasCompleted());
  ASSERT_NE(promise->AssetOrDefault(), nullptr);
  EXPECT_EQ(promise->AssetOrDefault()->ContentType(), assets::ContentLayoutType::Colored);
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  // The template keeps its placeholders; the asset's name and bundle are checked below as separate
  // properties of the event.
  EXPECT_EQ(errors[0].message_template, "Attempt to load undefined Asset: {name} - {bundle}");
  EXPECT_EQ(*errors[0].FindProperty("name"), "WinterOffer");
  EXPECT_EQ(*errors[0].FindProperty("bundle"), "nosuchbundle");
  // The load must stop before the library is asked for a bundle it does not define.
  EXPECT_TRUE(library_.waiting.empty());
}

TEST_F(AssetLoaderTest, AnEmptyAssetCompletesWithTheDefaultAtOnceWithoutAnError) {
  // The second asset names a defined bundle, but its empty name alone must make it count as empty,
  // so nothing may be queued for that bundle.
  for (const metagame::Asset& empty :
       {metagame::Asset(std::nullopt, std::nullopt), metagame::Asset("", "offersbundle")}) {
    auto promise = loader_.LoadTournamentAssets(empty);
    ASSERT_TRUE(promise->HasCompleted());
    EXPECT_EQ(promise->AssetOrDefault()->LogoText(), "default");
  }
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(library_.waiting.empty());
}

// For the season an empty record, "{}", is enough: the check is that the default is found and
// read, not what it contains.
TEST_F(AssetLoaderTest, EachKindDefaultsToItsOwnAsset) {
  EXPECT_NE(loader_.LoadOfferAssets(metagame::Asset(std::nullopt, std::nullopt))->AssetOrDefault(), nullptr);
  EXPECT_NE(loader_.LoadTournamentAssets(metagame::Asset(std::nullopt, std::nullopt))->AssetOrDefault(), nullptr);
  EXPECT_NE(loader_.LoadSeasonAssets(metagame::Asset(std::nullopt, std::nullopt))->AssetOrDefault(), nullptr);
}

TEST_F(AssetLoaderTest, ALoadedBundleGivesItsAssetOrNull) {
  const auto bundle = std::make_shared<AnyBundle>(
      std::map<std::string, std::any>{{"WinterOffer", Record(R"({"contentType": 0})")},
                                      {"OfferSprite", std::any(engine::Sprite::Named("OfferSprite"))}});
  struct Case {
    const char* name;
    bool present;
  };
  // The asset itself; a name the bundle lacks; a name holding a sprite, not a record.
  for (const Case& c : {Case{"WinterOffer", true}, Case{"SummerOffer", false}, Case{"OfferSprite", false}}) {
    SCOPED_TRACE(c.name);
    auto promise = loader_.LoadOfferAssets(metagame::Asset(c.name, "offersbundle"));
    // The bundle is defined, so the load waits in the scripted library and the promise stays open
    // until Answer.
    EXPECT_FALSE(promise->HasCompleted());
    // The optional around the pointer separates "not completed yet" from "completed with null",
    // which is the expected result in two of the three cases.
    std::optional<std::shared_ptr<const assets::OfferAssets>> completed;
    promise->OnComplete([&](const std::shared_ptr<const assets::OfferAssets>& value) { completed = value; });
    // Answer empties the queue, so each round of the loop answers only its own promise, though all
    // rounds use the same bundle.
    library_.Answer("offersbundle", bundle);
    ASSERT_TRUE(completed.has_value());
    ASSERT_EQ(*completed != nullptr, c.present);
    if (c.present) {
      // Default comes from the bundle's contentType 0; the view bundle's record would have given
      // Colored.
      EXPECT_EQ((*completed)->ContentType(), assets::ContentLayoutType::Default);
    }
  }
}

TEST_F(AssetLoaderTest, AFailedLoadCompletesWithTheDefault) {
  auto promise = loader_.LoadOfferAssets(metagame::Asset("WinterOffer", "offersbundle"));
  // A null bundle is how the library reports a failed load. Compare the test above, where a loaded
  // bundle without the asset gives null and not the default.
  library_.Answer("offersbundle", nullptr);
  ASSERT_TRUE(promise->HasCompleted());
  EXPECT_EQ(promise->AssetOrDefault()->ContentType(), assets::ContentLayoutType::Colored);
}

TEST_F(AssetLoaderTest, TournamentAssetsStartTheirDownloadWhenTheyNeedOne) {
  // The bundle must be both defined and in need of a load: undefined, it would be answered with
  // true before WillNeedLoad is asked.
  library_.defined.insert("tournament7");
  library_.needs_load.insert("tournament7");
  const metagame::Asset asset("Tournament7Assets", "tournament7");

  EXPECT_FALSE(loader_.IsTournamentAssetsDownloaded(asset));
  EXPECT_EQ(library_.waiting.count("tournament7"), 1u);
  // Clearing the set stands for the finished download, since the scripted library does not link
  // Answer to WillNeedLoad.
  library_.needs_load.clear();
  library_.Answer("tournament7", std::make_shared<AnyBundle>(std::map<std::string, std::any>{}));
  EXPECT_TRUE(loader_.IsTournamentAssetsDownloaded(asset));
  // The second query must answer from WillNeedLoad alone, without queuing another load.
  EXPECT_TRUE(library_.waiting.empty());
  // A bundle nobody defines has nothing to download: its promise takes the default.
  EXPECT_TRUE(loader_.IsTournamentAssetsDownloaded(metagame::Asset("X", "nosuchbundle")));
}

TEST_F(AssetLoaderTest, LoadAssetWithDefaultFallsBackByName) {
  const AnyBundle bundle({{"Own", Record(R"({"contentType": 0})")}, {"Fallback", Record(R"({"contentType": 1})")}});
  using assets::ContentLayoutType;
  // The bundle holds both names, and contentType 0 shows that the asset's own record wins over the
  // fallback with its 1.
  EXPECT_EQ(loader_.LoadAssetWithDefault<assets::OfferAssets>("Own", &bundle, "Fallback")->ContentType(),
            ContentLayoutType::Default);
  EXPECT_EQ(loader_.LoadAsset<assets::OfferAssets>("Missing", &bundle, "Fallback")->ContentType(),
            ContentLayoutType::Colored);
  // No name at all takes the same path to the fallback as a name the bundle lacks.
  EXPECT_EQ(loader_.LoadAssetWithDefault<assets::OfferAssets>(std::nullopt, &bundle, "Fallback")->ContentType(),
            ContentLayoutType::Colored);
  EXPECT_EQ(loader_.LoadAssetWithDefault<assets::OfferAssets>("Missing", &bundle, std::nullopt), nullptr);
  // Without a bundle the fallback cannot be read either, so the result is null although both names
  // are given.
  EXPECT_EQ(loader_.LoadAssetWithDefault<assets::OfferAssets>("Own", nullptr, "Fallback"), nullptr);
}

TEST(ViewAssetsFactoryTest, SpritesComeByNameAndAnEmptyBadgeNameIsNotLookedUp) {
  auto bundle = std::make_shared<AnyBundle>(
      std::map<std::string, std::any>{{"avatarPlaceholder", std::any(engine::Sprite::Named("avatarPlaceholder"))},
                                      {"coachAvatar", std::any(engine::Sprite::Named("coachAvatar"))},
                                      {"icnPower", std::any(engine::Sprite::Named("icnPower"))},
                                      {"iconLeagueRookie1", std::any(engine::Sprite::Named("iconLeagueRookie1"))},
                                      {"DefaultOfferAssets", Record("{}")}});
  const ViewAssetsFactory factory(bundle);

  EXPECT_EQ(factory.GetAvatarPlaceholderSprite()->name, "avatarPlaceholder");
  EXPECT_EQ(factory.GetCoachAvatarSprite()->name, "coachAvatar");
  EXPECT_EQ(factory.GetAbilitySprite("icnPower")->name, "icnPower");
  EXPECT_EQ(factory.GetLeagueSprite("iconLeagueRookie1")->name, "iconLeagueRookie1");
  // This name is in the bundle but holds record text, so it must give no sprite, just like the
  // unknown name after it.
  EXPECT_FALSE(factory.GetSprite("DefaultOfferAssets").has_value());
  EXPECT_FALSE(factory.GetSprite("nothing").has_value());
  // The count is taken after the look-ups above, so the comparison below covers the empty badge
  // name alone.
  const int lookups = bundle->lookups;
  EXPECT_FALSE(factory.GetChampionBadgeSprite("").has_value());
  EXPECT_EQ(bundle->lookups, lookups);
  EXPECT_FALSE(ViewAssetsFactory(nullptr).GetCoachAvatarSprite().has_value());
}

TEST(GetOverrideCustomizationTest, TheFirstOverrideOfTheLocationWins) {
  using Location = assets::LogoCustomizationOverrideLocation;
  // Two entries share EventPopup, so the results are compared by address: only that shows that the
  // first one, at index 1, was returned and not its twin at index 2.
  std::vector<assets::LogoCustomizable> overrides(3);
  overrides[0].overrideLocation = Location::MatchScreen;
  overrides[1].overrideLocation = Location::EventPopup;
  overrides[2].overrideLocation = Location::EventPopup;

  EXPECT_EQ(ICustomizableExtensionMethods::GetOverrideCustomization(&overrides, Location::EventPopup), &overrides[1]);
  // None of the three entries has this location, so a list without a match gives null, as do the
  // empty list and the null list below.
  EXPECT_EQ(ICustomizableExtensionMethods::GetOverrideCustomization(&overrides, Location::NoOverride), nullptr);
  const std::vector<assets::LogoCustomizable> none;
  EXPECT_EQ(ICustomizableExtensionMethods::GetOverrideCustomization(&none, Location::EventPopup), nullptr);
  // The type is spelled out because it cannot be deduced from nullptr.
  EXPECT_EQ(
      ICustomizableExtensionMethods::GetOverrideCustomization<assets::LogoCustomizable>(nullptr, Location::EventPopup),
      nullptr);
}

}  // namespace
}  // namespace shared
