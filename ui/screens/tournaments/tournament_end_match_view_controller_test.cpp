// The tournament end of match over the end-of-match rig: the header's counter of the bracket's matches and the
// customization that may hide it (followed until dismissal), the results without trophies or their track, and a
// comparison with the level-cap badge and no trophies.

#include "ui/screens/tournaments/tournament_end_match_view_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "metagame/models/events_config.h"
#include "metagame/models/tournament_test_support.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/match_flow/end_match_test_support.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/tournaments/tournament_view.h"
#include "ui/screens/tournaments/tournaments_test_support.h"
#include "ui/screens/tournaments/view_templates.h"

namespace tournaments {
namespace {

using match_flow::testing_support::kOpponentId;
using match_flow::testing_support::kOpponentNumber;
using match_flow::testing_support::kPlayerNumber;
using match_flow::testing_support::Profile;
using Look = std::shared_ptr<const assets::TournamentAssets>;
using Result = networking::EndMatchPlayerResult;

// The logo's name and the flag change together, so either one tells which art reached the view:
// Art(true) gives "custom_logo" and hides the counter, Art(false) gives "default_logo" and leaves
// it shown.
Look Art(bool hideMatchesCount) {
  assets::TournamentAssets::Fields fields;
  fields.LogoImage = engine::Sprite::Named(hideMatchesCount ? "custom_logo" : "default_logo");
  fields.HideMatchesCount = hideMatchesCount;
  return std::make_shared<const assets::TournamentAssets>(fields);
}

// The rig base supplies what is used here without a declaration, such as bench, backend, pictures
// and screens. It is built before the members below and destroyed after them, so the constructor
// and the destructor can both rely on it.
class TournamentEndMatchTest : public ::testing::Test, public match_flow::testing_support::EndMatchRig {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  TournamentEndMatchTest() {
    RegisterViewBuilders(bench.World());
    // Filled before the next statement makes the tournament from it.
    eventsConfig.UpdateConfig(metagame::testing::EventsFile());
    // The player has played 2 of the round's 5 matches.
    tournament = testing::SignedTournament(backend.Login().Player(), clock, eventsConfig, 0, 0, 2);
    host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
    // The default art is made on demand while nothing has been completed, so a screen built at
    // once already has a logo to show.
    promise->SetDefault([] { return Art(false); });
  }
  ~TournamentEndMatchTest() override {
    // Null when a test stops before Build. The screen is destroyed here while the rig's world
    // still exists.
    if (screen) screen->Destroy();
  }

  // Reads the promise at the time of the call, so a test may put another one in place and build
  // again. It does not destroy an earlier screen: the caller does that first, since the destructor
  // reaches just the last one.
  void Build() {
    screen = std::make_shared<TournamentEndMatchViewController>(
        bench.World(), bench.Builder(match_flow::kEndMatchViewTemplate), kTournamentMatchViewBuilder, Dependencies(),
        tournament, promise);
    screen->SetupActions(nullptr, nullptr);
    screen->Setup(metagame::TourConfig(), Profile(kPlayerNumber, backend.Login().PlayerId(), "Ana", {}),
                  Profile(kOpponentNumber, kOpponentId, "Bo", {}), false, {0.0f, 0.0f, 1.0f});
  }
  // The player's entry is keyed by the login's player id although its Id reads "me". It carries
  // 130 trophies, so trophies missing from the screen cannot be explained by a result that had
  // none.
  match_flow::EndMatchResults Results() {
    Result mine;
    mine.Id = "me";
    mine.PlayerId = kPlayerNumber;
    mine.Score = 3;
    mine.Trophies = 130;
    Result theirs;
    theirs.Id = kOpponentId;
    theirs.PlayerId = kOpponentNumber;
    theirs.Score = 1;
    match_flow::EndMatchResults results;
    results.Set(backend.Login().PlayerId(), mine);
    results.Set(kOpponentId, theirs);
    return results;
  }
  // The tournament's own banner in place of the view's header.
  TournamentMatchView& Banner() { return dynamic_cast<TournamentMatchView&>(*screen->TView()->_tournamentMatchView); }
  // Reads the object's own flag and not that of its parents, so the answer still means something
  // after the screen was dismissed.
  bool CounterShown() { return Banner()._gameNumberRoot->ActiveSelf(); }
  ui::Image& Logo() { return *Banner()._logo->_logoImage; }

  metagame::testing::SetClock clock;
  metagame::EventsConfig eventsConfig;
  std::shared_ptr<metagame::PlayerTournament> tournament;
  TournamentEndMatchViewController::CustomizationPromise promise = std::make_shared<assets::AssetPromise<Look>>();
  std::shared_ptr<Host> host;
  std::shared_ptr<TournamentEndMatchViewController> screen;
};

TEST_F(TournamentEndMatchTest, TheHeaderCountsTheNextMatchAndFollowsTheCustomizationUntilDismissed) {
  Build();
  host->PresentViewController(screen);
  // Two matches are played, so the header names the third of five.
  EXPECT_EQ(bench.TextOf("TournamentBannerCounter"), "3/5");
  EXPECT_FALSE(bench.IsVisible("TournamentHeader")) << "the view's own header is gone";
  EXPECT_EQ(Logo().GetSprite(), engine::Sprite::Named("default_logo")) << "the default art until the download";
  EXPECT_TRUE(CounterShown());
  // The view follows within this call: the checks below run no frames in between.
  promise->Complete(Art(true));
  EXPECT_EQ(Logo().GetSprite(), engine::Sprite::Named("custom_logo"));
  EXPECT_FALSE(CounterShown()) << "the customization hides the counter";

  // Dismissed: a later download no longer reaches the view.
  auto pending = std::make_shared<assets::AssetPromise<Look>>();
  // The first promise is already complete, so a fresh one is needed for a download that ends after
  // the dismissal.
  pending->SetDefault([] { return Art(false); });
  promise = pending;
  host->DismissViewController(screen);
  screen->Destroy();
  Build();
  host->PresentViewController(screen);
  // Dismissed but not destroyed, so the banner can still be read after the download ends.
  host->DismissViewController(screen);
  pending->Complete(Art(true));
  EXPECT_EQ(Logo().GetSprite(), engine::Sprite::Named("default_logo"));
  EXPECT_TRUE(CounterShown());
}

TEST_F(TournamentEndMatchTest, ResultsAndComparisonShowNoTrophiesButTheCap) {
  Build();
  pictures->AnswerAll();
  // The results are handed over before the screen is presented, the reverse of which this test
  // does not cover.
  screen->SetupResults(Results());
  host->PresentViewController(screen);
  EXPECT_TRUE(Banner().GetGameObject().ActiveInHierarchy());
  EXPECT_FALSE(bench.IsVisible("PlayerTrophies"));
  EXPECT_FALSE(bench.IsVisible("OpponentTrophies"));
  const std::vector<std::string> tracks = screen->AnimationCoreTracks();
  EXPECT_EQ(std::count(tracks.begin(), tracks.end(), "PlayerTrophiesAnimation"), 0);
  // The count is fixed as well, so a trophy track under another name would be noticed.
  EXPECT_EQ(tracks.size(), 5u);

  ASSERT_TRUE(bench.Tap("Compare"));
  // Gives the comparison time to open before it is looked for.
  bench.RunFrames(20);
  ASSERT_EQ(screens.compares.size(), 1u);
  EXPECT_TRUE(bench.IsVisible("CompareTournamentCap"));
  EXPECT_FALSE(bench.IsVisible("CompareOpponentTrophies"));
}

}  // namespace
}  // namespace tournaments
