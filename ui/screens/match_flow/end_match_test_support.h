/*
 * Lets a test build end-of-match controllers on real views while it scripts what the services
 * answer. The rig registers the view builders, logs in and loads the caches, and Dependencies()
 * then hands out those caches along with the rig's own fakes. A test steers the run by setting the
 * badge cache's fields or by calling Left on the client, and reads the outcome from the lists in
 * RecordingScreens. The controllers work on the rig's own objects, so the rig has to outlive them.
 */
#pragma once

// The end-of-match screens' test rig on the screen bench: the fixture login's caches over the fake backend, the item
// catalogue, a gameplay client that reports a player leaving, a scripted champion badge, a silver bag's art, and a
// screen factory part that builds the bubbles and comparison screens from the templates and records the storyboards.
// Dependencies() hands the screens' services over it; Profile builds a player's match profile.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/item_attribute_test_support.h"
#include "match/networking/null_gameplay_client.h"
#include "metagame/clients/tutorial_client.h"
#include "services/app_preferences.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/progression/recording_progression_factory.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/match_flow/compare_player_view_controller.h"
#include "ui/screens/match_flow/end_match_view_controller.h"
#include "ui/screens/match_flow/end_match_view_templates.h"
#include "ui/screens/match_flow/expression_view_templates.h"
#include "ui/screens/match_flow/view_templates.h"

namespace match_flow::testing_support {

// Profile puts number 1 in Team A and any other number in Team B, so these two numbers give
// opposing sides.
constexpr const char* kOpponentId = "opponent-1";
constexpr int16_t kPlayerNumber = 1;
constexpr int16_t kOpponentNumber = 2;

// Holds one handler at a time: a later OnLeftMatch replaces the earlier one. Left calls it at
// once, on the caller's stack.
class LeftMatchClient final : public networking::NullGameplayClient {
 public:
  void OnLeftMatch(std::function<void(const networking::LeftMatchMessage&)> callback) override {
    leftMatch = std::move(callback);
  }
  // Emptying the function makes a later Left do nothing, so a test can tell that a controller has
  // let go of its handler.
  void ResetLeftMatchHandler() override { leftMatch = nullptr; }
  void Left(const std::string& playerId) {
    networking::LeftMatchMessage message;
    message.PlayerId = playerId;
    // Calling an empty std::function would throw, and a test may report a leaver before a handler
    // is set or after it is reset.
    if (leftMatch) leftMatch(message);
  }
  std::function<void(const networking::LeftMatchMessage&)> leftMatch;
};

// Answers from the public fields below, which a test sets before the code under test asks. The
// update calls do nothing, so a script stays as it was set, even after a match is reported to the
// cache.
class ScriptedBadgeCache final : public core::MetagameCache<metagame::IChampionBadgeCacheReadonly> {
 public:
  void UpdateCache(const core::Json&) override {}
  bool HasBadge() const override { return hasBadge; }
  // Tied to the same switch as HasBadge, so the two agree. The pointer leads into this object and
  // lives as long as it does.
  const metagame::ChampionBadge* CurrentBadge() const override { return hasBadge ? &badge : nullptr; }
  const metagame::ChampionBadge* NextBadge() const override { return nullptr; }
  int32_t HardCurrency() const override { return gems; }
  int32_t Level() const override { return 0; }
  const std::string& TourId() const override { return tour; }
  bool UsedLastChance() const override { return false; }
  bool HasJustUnlocked() const override { return justUnlocked; }
  bool JustBecameFull() const override { return justBecameFull; }
  int64_t ExpiresAt() const override { return 0; }
  // Expiry follows this switch alone; ExpiresAt stays 0 whatever it says.
  bool IsExpired() const override { return expired; }
  bool IsLastLevel() const override { return false; }
  bool IsFirstLevel() const override { return true; }
  bool IsNewLevel() const override { return true; }
  std::string Group() const override { return "A"; }
  int32_t RefuseCount() const override { return 0; }
  void UpdateAfterClaim() override {}
  void UpdateAfterLastChance() override {}
  void UpdateAfterMatch(int32_t) override {}
  void SetCurrentBadgeFullAsSeen() override {}
  bool HasSeenCurrentBadgeFull() const override { return false; }

  bool hasBadge = true;
  bool justUnlocked = false;
  bool justBecameFull = false;
  bool expired = false;
  // Below the badge's minimum of 50, so by default 20 more gems reach the minimum and 70 more the
  // maximum of 100.
  int32_t gems = 30;
  std::string tour = "Tour1";
  metagame::ChampionBadge badge{
      core::Json{{"hardCurrencyPerPoint", 5}, {"level", 0}, {"maxHardCurrency", 100}, {"minHardCurrency", 50}}};
};

// The screen factory's part: bubbles and comparison screens from the templates, storyboards recorded.
class RecordingScreens final : public IEndMatchScreens {
 public:
  // Keeps a reference to the world, which must outlive this object.
  explicit RecordingScreens(engine::World& world) : world_(world) {}
  // The list holds plain pointers in the order of creation and owns nothing, so an entry is good
  // only while the scene keeps its bubble.
  EmojiBubble* CreateEmojiBubble() override {
    emojis.push_back(world_.Instantiate<EmojiBubble>(kEmojiBubbleBuilder));
    return emojis.back();
  }
  SpeechBubble* CreateSpeechBubble() override {
    speeches.push_back(world_.Instantiate<SpeechBubble>(kSpeechBubbleBuilder));
    return speeches.back();
  }
  // Recorded weakly, so the list does not keep a comparison screen alive: once the code under test
  // drops it, the entry expires.
  std::shared_ptr<IComparePlayerViewController> CreateMatchEndComparePlayerViewController() override {
    auto compare = std::make_shared<ComparePlayerViewController>(world_, kEndMatchCompareViewBuilder);
    compares.push_back(compare);
    return compare;
  }
  // Neither the presenting screen nor the skip time is used. `then` must hold a function, since it
  // is called without a check.
  void RunCoachStoryboard(const std::shared_ptr<framework::ViewController>&, const std::string& text, float,
                          std::function<void()> then) override {
    // Noted before `then` runs, so a storyboard started from inside `then` comes later in the
    // list.
    storyboards.push_back(text);
    // Runs before this call returns, so a test needs no frames to get past the coach message.
    then();
  }

  std::vector<EmojiBubble*> emojis;
  std::vector<SpeechBubble*> speeches;
  std::vector<std::weak_ptr<ComparePlayerViewController>> compares;
  std::vector<std::string> storyboards;

 private:
  engine::World& world_;
};

// The name also ends the picture's address, so two names give two pictures. The values not passed
// in are left empty or zero.
inline std::shared_ptr<const gameplay_data::IPlayerGameplayProfile> Profile(
    int16_t number, const std::string& id, const std::string& name, std::vector<gameplay_data::ServerItem> items) {
  auto matchmaking = std::make_shared<gameplay_data::PlayerMatchmakingProfile>(
      id, name, "https://pics/" + name, 0, number == 1 ? gameplay_data::Team::A : gameplay_data::Team::B, nullptr,
      std::move(items), "", 0, "", 0, 0, 0, 0);
  return std::make_shared<gameplay_data::PlayerGameplayProfile>(number, matchmaking);
}

class EndMatchRig {
 public:
  EndMatchRig() {
    // The builders have to be known to the world before the screens or the bubbles are
    // instantiated from them.
    RegisterViewBuilders(bench.World());
    // The caches must be filled before Dependencies() hands them out.
    backend.Login().LoadAll();
    badgeArt.badgeAssets.push_back(std::make_shared<assets::ChampionBadgeAssets>());
    // "silver" is the one bag type with art here; a test that needs another has to add it to
    // `bags`.
    auto bag = std::make_shared<assets::BagAssets>();
    bag->bagType = "silver";
    bag->nameKey = "bag_silver";
    bag->bagSprite = engine::Sprite::Named("silver_bag");
    bags.bagAssets.push_back(bag);
  }

  // The values are matched by position, so their order has to follow that of EndMatchDependencies.
  // Each call refers to the same fakes, so controllers built from separate calls share them.
  EndMatchDependencies Dependencies() {
    const metagame::CacheCollection& caches = backend.Caches();
    return EndMatchDependencies{client,
                                *caches.PlayerCache,
                                bags,
                                screens,
                                itemAssets,
                                backend.Configs().ItemsConfig(),
                                viewAssets,
                                attributes,
                                bench.AudioPlayer(),
                                pictures,
                                badgeArt,
                                badge,
                                tutorialClient,
                                *caches.TutorialCache,
                                emojiCatalogue,
                                emojiFactory,
                                preferences,
                                texts};
  }

  // Declared first because members below are built from its world, views, library and
  // configuration. Members are constructed in the order of declaration, so moving one above what
  // it uses would hand it an object that does not exist yet.
  testing_screens::ScreenBench bench;
  ::testing_support::FakeBackend backend;
  ::testing_support::ArgumentLocalization texts;
  testing_screens::FakeItemAssetsFactory itemAssets{bench.World()};
  shared::ViewAssetsFactory viewAssets{bench.Views()};
  assets::testing::FakeAttributesConfig attributesConfig;
  // Needs the backend, the attribute configuration and the texts, all declared above it.
  assets::ItemAttributeFactory attributes{*backend.Configs().ItemsConfig(), attributesConfig, nullptr, texts};
  std::shared_ptr<testing_progression::FakePictureClient> pictures =
      std::make_shared<testing_progression::FakePictureClient>();
  std::shared_ptr<LeftMatchClient> client = std::make_shared<LeftMatchClient>();
  assets::ChampionBadgeAssetsFactory badgeArt;
  assets::BagAssetsFactory bags;
  ScriptedBadgeCache badge;
  // Works on the same caches that Dependencies() hands out, so both sides see one state.
  std::shared_ptr<metagame::TutorialClient> tutorialClient = std::make_shared<metagame::TutorialClient>(
      *backend.Caches().TutorialCache, *backend.Caches().PlayerCache, *backend.Caches().BagCache,
      *backend.Configs().BagsConfig(), backend.Queue());
  // The catalogue knows one emoji, "wow", and one phrase, "gg". The factory below resolves against
  // this same catalogue.
  std::shared_ptr<const assets::EmojiAssetsCollection> emojiCatalogue = std::make_shared<assets::EmojiAssetsCollection>(
      std::vector<assets::EmojiData>{{"wow", "wow_emoji"}}, std::vector<assets::SpeechBubbleData>{{"gg", "speech_gg"}});
  std::shared_ptr<const assets::EmojiAssetsFactory> emojiFactory =
      std::make_shared<assets::EmojiAssetsFactory>(bench.Library()->BundleEmojiAssets(), emojiCatalogue);
  // Declared before the preferences, which are constructed with it.
  services::NullSoundEngineSwitches switches;
  services::AppPreferences preferences{bench.World(), bench.Configuration(), switches};
  RecordingScreens screens{bench.World()};
  // "char_b" is in both players' lists with different values, 1 here and 0 for the opponent, while
  // "char_a" is the player's alone.
  std::vector<gameplay_data::ServerItem> playerItems{{"char_a", 1}, {"string_gold", 0}, {"char_b", 1}};
  std::vector<gameplay_data::ServerItem> opponentItems{{"char_b", 0}, {"string_silver", 0}};
};

}  // namespace match_flow::testing_support
