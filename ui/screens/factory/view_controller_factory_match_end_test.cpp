// The end-of-match screen as the screen factory builds it from the view bundle: its services checked, its bubbles,
// its comparison screen and its continue, over the fixture login.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/items/item_asset_repository.h"
#include "assets/items/item_assets_factory.h"
#include "assets/items/item_attribute_test_support.h"
#include "match/networking/null_gameplay_client.h"
#include "services/app_preferences.h"
#include "testing/factory/factory_fixture.h"
#include "testing/fixtures/fixture_login.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/match_flow/view_templates.h"
#include "ui/screens/onboarding/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/team/compare_player_view_controller.h"
#include "ui/screens/team/view_templates.h"

namespace screens {
namespace {

// Holds the art, texts and configs that the factory's dependencies are made from. Members are
// built in the order they are declared and destroyed in reverse, and several initialisers use
// earlier members, so the order below must be kept.
class MatchEndFactoryTest : public ::testing::Test {
 protected:
  // Runs after the members are built, which it relies on because world() goes through `fixture`.
  // The onboarding builders are left out here; the storyboard test registers them itself.
  MatchEndFactoryTest() {
    match_flow::RegisterViewBuilders(world());
    economy::RegisterViewBuilders(world());
    team::RegisterViewBuilders(world());
  }

  engine::World& world() { return fixture.Bench().World(); }
  // The dependencies with every service the end-of-match screen reads.
  ViewControllerFactoryDependencies Complete() {
    // Starts from the fixture's own dependencies and fills in what EndMatchServices checks. Each
    // call makes new asset factories, but they draw on the same member objects, which last for the
    // whole test.
    ViewControllerFactoryDependencies d = fixture.Dependencies();
    const std::shared_ptr<assets::AssetBundleLibrary>& library = fixture.Bench().Library();
    d.itemAssetsFactory = std::make_shared<assets::ItemAssetsFactory>(
        world(), *library, basic, repository, *fixture.Backend().Configs().ItemsConfig(), skins);
    d.itemAttributeFactory = attributes;
    auto badges = std::make_shared<assets::ChampionBadgeAssetsFactory>();
    // One empty badge entry is enough for these tests, which never look at badge art.
    badges->badgeAssets.push_back(std::make_shared<assets::ChampionBadgeAssets>());
    d.championBadgeAssetsFactory = badges;
    d.emojiAssetsCollection = std::make_shared<assets::EmojiAssetsCollection>();
    // The factory gets the same collection that was just stored in `d`, so both emoji services
    // work on one set of assets.
    d.emojiAssetsFactory =
        std::make_shared<assets::EmojiAssetsFactory>(library->BundleEmojiAssets(), d.emojiAssetsCollection);
    d.preferences = std::make_shared<services::AppPreferences>(world(), fixture.Bench().Configuration(), switches);
    return d;
  }

  // Declared first because the members below reach the world, the library and the configs through
  // it; being first also makes it the last to be destroyed.
  testing_factory::FactoryFixture fixture;
  ::testing_support::KeyLocalization texts;
  assets::SkinAssetsCollection skins;
  assets::ItemAssetRepository repository{std::make_shared<assets::BuiltinItemAssetsCollection>()};
  // Takes `repository`, `skins` and `texts`, so these three must stay above it.
  assets::BasicItemAssetsFactory basic{world(),
                                       *fixture.Bench().Library(),
                                       fixture.Bench().Library()->BundleItemAssets(),
                                       fixture.Bench().Library()->BundleStringSharedAssets(),
                                       repository,
                                       skins,
                                       texts};
  assets::testing::FakeAttributesConfig attributesConfig;
  // Shared by all the dependencies that Complete() makes, and built from `attributesConfig` and
  // `texts`, which must come before it.
  std::shared_ptr<const assets::ItemAttributeFactory> attributes = std::make_shared<assets::ItemAttributeFactory>(
      *fixture.Backend().Configs().ItemsConfig(), attributesConfig, nullptr, texts);
  services::NullSoundEngineSwitches switches;
};

TEST_F(MatchEndFactoryTest, AScreenWithoutAServiceItReadsIsNotBuilt) {
  // The fixture's plain dependencies have no item art, and that is the first service
  // EndMatchServices checks, so the exact message can be expected.
  const auto factory = fixture.MakeFactory();
  try {
    factory->CreateMatchEndViewController(std::make_shared<networking::NullGameplayClient>());
    // Reached only if nothing was thrown; without it the test would pass when the check is gone.
    FAIL() << "built without the item art";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "CreateMatchEndViewController needs the item art: none given");
  }
}

TEST_F(MatchEndFactoryTest, TheScreenComesFromItsTemplateWithItsBubblesComparisonAndContinue) {
  const auto factory = std::make_shared<ViewControllerFactory>(world(), Complete());
  // Counted beforehand so that the later check measures only what Setup adds, whatever the world
  // already holds.
  const size_t bubblesBefore = world().FindObjectsOfType<match_flow::EmojiBubble>(true).size();
  const auto screen = factory->CreateMatchEndViewController(std::make_shared<networking::NullGameplayClient>());
  int exits = 0;
  // Counts the calls to the exit action, so the end of the test can tell one exit from none or
  // from two.
  screen->SetupActions(nullptr, [&] { ++exits; });
  const std::string playerId = fixture.Backend().Login().PlayerId();
  // Uses `id` for two of the profile's arguments, which is why the comparison screen can later be
  // expected to show "rival" as a name.
  const auto profile = [](int16_t number, const std::string& id, std::vector<gameplay_data::ServerItem> items) {
    return std::make_shared<gameplay_data::PlayerGameplayProfile>(
        number, std::make_shared<gameplay_data::PlayerMatchmakingProfile>(
                    id, id, "", 0, gameplay_data::Team::A, nullptr, std::move(items), "", 0, "", 0, 0, 0, 0));
  };
  // The local player takes number 1 and the login's own id, the opponent number 2 and "rival". The
  // results below must use the same numbers and ids to match these profiles.
  screen->Setup(metagame::TourConfig(), profile(1, playerId, {{"char_a", 1}, {"string_gold", 0}}),
                profile(2, "rival", {{"char_b", 1}, {"string_silver", 0}}), false, {0.0f, 0.0f, 1.0f});
  // One emoji bubble for each of the two players, made through the factory's CreateEmojiBubble.
  EXPECT_EQ(world().FindObjectsOfType<match_flow::EmojiBubble>(true).size(), bubblesBefore + 2);

  networking::EndMatchPlayerResult mine;
  mine.PlayerId = 1;
  // Only the local player is given a score, 2, while the rival keeps the default; the visible
  // "PlayerWinner" below rests on this difference.
  mine.Score = 2;
  networking::EndMatchPlayerResult theirs;
  theirs.Id = "rival";
  theirs.PlayerId = 2;
  match_flow::EndMatchResults results;
  // Results are keyed by the player's id, not by the number 1 or 2.
  results.Set(playerId, mine);
  results.Set("rival", theirs);
  // The results are set before the screen is presented, so it has a winner to show once it
  // appears.
  screen->SetupResults(results);
  auto host =
      std::make_shared<framework::EmptyViewController<framework::MainCanvasView>>(world(), shared::kWindowViewBuilder);
  host->PresentViewController(screen);
  EXPECT_TRUE(fixture.Bench().IsVisible("PlayerWinner"));

  // ASSERT rather than EXPECT: if the button cannot be tapped, the checks after it would mean
  // nothing.
  ASSERT_TRUE(fixture.Bench().Tap("Compare"));
  fixture.Bench().RunFrames(5);
  ASSERT_NE(screen->PresentedViewController(), nullptr);
  // The cast shows that the presented screen is the concrete type made by
  // CreateMatchEndComparePlayerViewController, not just some screen.
  EXPECT_NE(std::dynamic_pointer_cast<team::ComparePlayerViewController>(screen->PresentedViewController()), nullptr);
  EXPECT_EQ(fixture.Bench().TextOf("CompareOpponentName"), "rival");
  ASSERT_TRUE(fixture.Bench().Tap("CompareClose"));
  fixture.Bench().RunFrames(5);
  EXPECT_EQ(screen->PresentedViewController(), nullptr);
  ASSERT_TRUE(fixture.Bench().Tap("Continue"));
  // Continue is given 30 frames, against 5 for the comparison screen, before the exit is counted.
  fixture.Bench().RunFrames(30);
  EXPECT_EQ(exits, 1);
  host->DismissViewController(screen);
  screen->Destroy();
}

TEST_F(MatchEndFactoryTest, TheFriendlyEndScreenKeepsItsMatchsSettingsAndPlaysNoRewards) {
  const auto factory = std::make_shared<ViewControllerFactory>(world(), Complete());
  // The settings are written out here so that "Tour2" can be read back from the screen. The screen
  // is never presented; its tracks are inspected as built.
  const auto screen = factory->CreateFriendsMatchEndViewController(
      std::make_shared<networking::NullGameplayClient>(), gameplay_data::FriendMatchConfiguration(5, "Tour2", true));
  EXPECT_EQ(screen->FriendMatchConfig().TourId, "Tour2");
  const std::vector<std::string> tracks = screen->AnimationCoreTracks();
  // A count of 0 means the rewards track is absent from the list altogether, not merely skipped
  // during play.
  EXPECT_EQ(std::count(tracks.begin(), tracks.end(), social::FriendsEndMatchViewController::kRewardsTrack), 0);
  screen->Destroy();
}

TEST_F(MatchEndFactoryTest, TheCoachStoryboardShowsItsMessageOverTheScreenThenRunsTheAction) {
  onboarding::RegisterViewBuilders(world());
  // The plain dependencies are enough, because RunCoachStoryboard checks no services and uses just
  // the world and the bundle's prefabs.
  const auto factory = fixture.MakeFactory();
  auto host =
      std::make_shared<framework::EmptyViewController<framework::MainCanvasView>>(world(), shared::kWindowViewBuilder);
  int finished = 0;
  // A skip time of 0 lets the taps below count without waiting.
  factory->RunCoachStoryboard(host, "Your badge!", 0.0f, [&] { ++finished; });
  fixture.Bench().RunFrames(2);
  EXPECT_TRUE(host->Presenting());
  // The message is up but not closed, so the action must not have run yet.
  EXPECT_EQ(finished, 0);
  // One tap completes the typing text, the next closes the message.
  ASSERT_TRUE(fixture.Bench().Tap("CoachOverlayBackdrop"));
  ASSERT_TRUE(fixture.Bench().Tap("CoachOverlayBackdrop"));
  fixture.Bench().RunFrames(2);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(host->Presenting());
  host->Destroy();
}

}  // namespace
}  // namespace screens
