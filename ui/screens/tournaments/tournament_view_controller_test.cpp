// The tournament screen over its real view on the bench, from a signed tournament of the fake backend: what it fills
// in, the timer and Play button as the round moves on, Play and Try again through the view into matchmaking, the
// rank-up played once per climb, the popups it opens over the hub, and what it stops doing once dismissed.

#include "ui/screens/tournaments/tournament_view_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ui/screens/economy/popup_test_support.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/tournaments/tournament_play_test_support.h"
#include "ui/screens/tournaments/view_templates.h"

namespace tournaments {
namespace {

using namespace play_testing;
using metagame::testing::kHour;
using metagame::testing::kQualification;

// Each test calls Open, drives the screen through its view, popups or bracket refreshes, and
// checks the view's texts and the lines the rig logged. Time moves only when a test sets the clock
// or runs the bench, and arena loads finish only when a test calls the hub's stored callback.
// Tests that destroy the screen themselves must also clear the pointer.
class TournamentViewControllerTest : public ::testing::Test, public TournamentPlayRig {
 protected:
  TournamentViewControllerTest() {
    economy::RegisterViewBuilders(bench.World());
    RegisterViewBuilders(bench.World());
    // Half an hour into the qualification, so Play is available unless a test moves the clock.
    clock.now = kQualification.start + kHour / 2;
  }
  ~TournamentViewControllerTest() override {
    // A null pointer means the test has already destroyed its screen, so it is not destroyed
    // twice.
    if (screen) screen->Destroy();
  }

  // The screen of "cup-1" with the player's `matches` of 5 played, presented over the hub.
  void Open(int matches = 2) {
    signedTournament = testing::SignedTournament(backend.Login().Player(), clock, eventsConfig, kFee, 0, matches);
    auto promise = std::make_shared<assets::AssetPromise<std::shared_ptr<const assets::TournamentAssets>>>();
    // The screen requires a promise that carries its default. No loaded assets are supplied here,
    // so the default art is used.
    promise->SetDefault([] { return std::make_shared<const assets::TournamentAssets>(); });
    screen = std::make_shared<TournamentViewController>(
        bench.World(), kTournamentViewBuilder, PlayServices(),
        TournamentViewServices{viewAssets, bagAssets, nullptr, pictures, bench.Configuration()}, promise,
        signedTournament);
    host->PresentViewController(screen);
    // A few frames let the screen settle. The log is then emptied, so a test can compare the exact
    // lines of its own clicks.
    bench.RunSeconds(0.05f);
    TakeLog();
  }
  TournamentView& View() { return *screen->TView(); }
  std::string Text(const engine::Weak<ui::Text>& text) { return text.Get() ? text->GetText() : "<none>"; }
  // Ignores order and other lines; tests that care about the sequence compare the whole log
  // instead.
  bool Contains(const Log& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // The bracket's refresh with the player at `rank` (the rival takes the other place).
  void Refresh(int rank, int matches = 2) {
    // Only ranks 1 and 2 make sense: the rival gets 3 - rank, so the player at 1 puts the rival at
    // 2. The bracket is updated in place, and the screen holds a reference to that same object.
    const std::string me = backend.Login().Player().Id();
    signedTournament->LastBracket().Update(
        {{"bracketId", "b0"},
         {"qualificationSize", 2},
         {"players", core::Json::array({{{"id", "rival"}, {"rank", 3 - rank}, {"totalMatches", 5}},
                                        {{"id", me}, {"rank", rank}, {"totalMatches", matches}}})}});
  }

  // The screen's services refer to these two factories, so they are declared before it and outlive
  // it.
  shared::ViewAssetsFactory viewAssets{nullptr};
  assets::BagAssetsFactory bagAssets;
  std::shared_ptr<economy::testing::FakePictures> pictures = std::make_shared<economy::testing::FakePictures>();
  // The events tab that hosts the screen.
  std::shared_ptr<framework::EmptyViewController<framework::MainCanvasView>> host =
      std::make_shared<framework::EmptyViewController<framework::MainCanvasView>>(bench.World(),
                                                                                  shared::kWindowViewBuilder);
  std::shared_ptr<TournamentViewController> screen;
};

TEST_F(TournamentViewControllerTest, PresentedItFillsTheViewAndPlayGoesThroughTheArenaIntoMatchmaking) {
  Open();
  // Two matches are played, so the label names the next one, 3 of 5.
  EXPECT_EQ(Text(View()._match), "tournaments_game(3,5)");
  EXPECT_EQ(Text(View()._capLevel), "tournaments_level_cap(" + std::to_string(kCapLevel) + ")");
  EXPECT_EQ(Text(View()._entryFee), "TOUR_ENTRY_FEE_LABEL(100)");
  EXPECT_TRUE(View()._playButton->Interactable());
  EXPECT_FALSE(View()._tryAgainButton->GetGameObject().ActiveSelf()) << "2 of 5 played";

  View().ClickedPlay();
  EXPECT_EQ(TakeLog(), kPrepared);
  // Matchmaking is created only once the arena's completion runs, so the log before this call
  // stops at the preparation steps.
  hub.arenaLoaded();
  const Log steps = TakeLog();
  EXPECT_TRUE(Contains(steps, "Create Matchmaking(b0, burn 0)"));
  EXPECT_TRUE(Contains(steps, "Matchmaking.SetupTournamentCap(" + std::to_string(kCapLevel) + ")"));
  EXPECT_TRUE(Contains(steps, "Hub.Present"));

  // Back without a match: the hub returns after the view's leave-play transition.
  screens.matchmaking->cancel();
  // Completes the reload of the hub's backdrop; the two seconds that follow leave time for the
  // transition that brings the hub back.
  hub.hubArenaLoaded();
  bench.RunSeconds(2.0f);
  const Log back = TakeLog();
  EXPECT_TRUE(Contains(back, "Hub.Camera(1)"));
  EXPECT_TRUE(Contains(back, "Hub.DisplayMainHub(1)"));
}

TEST_F(TournamentViewControllerTest, TheTimerAndPlayFollowTheRoundEveryFrame) {
  Open();
  struct Case {
    int64_t now;
    std::string timerPrefix;
    bool playEnabled;
  };
  // One moment in each phase: before the start, in play, between the end and the limit, and past
  // the limit. Play is enabled only in the second.
  const std::vector<Case> cases{
      {kQualification.start - kHour, "tournaments_time_to_start(", false},
      {kQualification.start + 60, "tournaments_time_left(", true},
      {kQualification.end + 60, "tournaments_next_round_soon", false},
      {kQualification.limit + 60, "", false},
  };
  for (const Case& c : cases) {
    clock.now = c.now;
    // No bracket refresh is sent, so the new texts can come only from the per-frame update.
    bench.RunSeconds(0.02f);
    const std::string timer = Text(View()._timeLeft);
    // Only the prefix is compared, since the rest holds the remaining time. An empty prefix
    // matches every text, hence the separate check for an empty timer.
    EXPECT_EQ(timer.substr(0, c.timerPrefix.size()), c.timerPrefix) << c.now;
    if (c.timerPrefix.empty()) {
      EXPECT_EQ(timer, "") << c.now;
    }
    // Hidden and disabled both count as not playable.
    EXPECT_EQ(View()._playButton->GetGameObject().ActiveSelf() && View()._playButton->Interactable(), c.playEnabled)
        << c.now;
  }
  EXPECT_EQ(screen->GetDisqualifiedType(), TournamentView::FlagType::NotQualified) << "one bracket";
}

TEST_F(TournamentViewControllerTest, TryAgainOpensItsPopupWhoseTryAgainBuysTheExtraMatch) {
  // All 5 matches are played, which is what brings up the try-again button.
  Open(5);
  EXPECT_TRUE(View()._tryAgainButton->GetGameObject().ActiveSelf());
  View().ClickedTryAgain();
  EXPECT_EQ(TakeLog(), (Log{"Analytics.ClickedTournamentTryAgain(cup-1)", "Create TryAgain(b0)", "Hub.Present"}));
  ASSERT_TRUE(screens.tryAgain);
  screens.tryAgain->TryAgain();
  bench.RunSeconds(1.0f);
  // The popup must leave the hub before the play preparation starts, so the dismissal comes first
  // in the exact log.
  Log expected = {"Hub.Dismiss"};
  expected.insert(expected.end(), kPrepared.begin(), kPrepared.end());
  EXPECT_EQ(TakeLog(), expected) << "10 gems of 1000 cover the extra match";
  hub.arenaLoaded();
  // "burn 1" marks the extra match, which replaces the worst one; ordinary Play asks with 0.
  EXPECT_TRUE(Contains(TakeLog(), "Create Matchmaking(b0, burn 1)"));
}

TEST_F(TournamentViewControllerTest, TheRankUpPlaysOnlyForAClimbWithTheSwitchOnAndOnce) {
  struct Case {
    bool switchOn;
    int from, to;
    bool plays;
  };
  // A smaller rank is better, so 2 to 1 is a climb and 1 to 2 a fall. The first case climbs with
  // the switch off; only the last meets both conditions.
  const std::vector<Case> cases{{false, 2, 1, false}, {true, 2, 2, false}, {true, 1, 2, false}, {true, 2, 1, true}};
  for (const Case& c : cases) {
    bench.ChangeRemoteConfig(
        [&c](core::RemoteConfig& config) { config.SetEnableTournamentRankUpAnimation(c.switchOn); });
    Open();
    // Two refreshes are needed: the first sets the starting rank, which the second turns into the
    // previous position.
    Refresh(c.from);
    Refresh(c.to);
    EXPECT_EQ(screen->ShouldPlayRankingUpAnimation(), c.plays) << c.from << "->" << c.to;
    // Shown again: the animation plays after the enter transition, which makes both positions equal.
    host->DismissViewController(screen);
    host->PresentViewController(screen);
    bench.RunSeconds(2.0f);
    const metagame::TournamentBracket& bracket = screen->Bracket();
    // The positions match if the animation played or the rank never moved. For 1 to 2 nothing
    // plays, so previous 1 and current 2 stay apart.
    EXPECT_EQ(bracket.PreviousPlayerPosition() == bracket.CurrentPlayerPosition(), c.plays || c.from == c.to)
        << c.from << "->" << c.to;
    EXPECT_FALSE(screen->ShouldPlayRankingUpAnimation());
    host->DismissViewController(screen);
    screen->Destroy();
    screen = nullptr;
  }
}

TEST_F(TournamentViewControllerTest, ABracketWithoutThePlayerShowsNoRankUp) {
  bench.ChangeRemoteConfig([](core::RemoteConfig& config) { config.SetEnableTournamentRankUpAnimation(true); });
  Open();
  // Neither id is the player's, so there is no position to compare, even with the switch on.
  signedTournament->LastBracket().Update(
      {{"bracketId", "b0"},
       {"players", core::Json::array({{{"id", "rival"}, {"rank", 1}}, {{"id", "other"}, {"rank", 2}}})}});
  EXPECT_FALSE(screen->ShouldPlayRankingUpAnimation());
  // Runs the per-frame update too, which must cope with the absent player.
  bench.RunSeconds(0.05f);
}

TEST_F(TournamentViewControllerTest, ThePopupsOpenOverTheHubAndCloseFromIt) {
  Open();
  View().ClickedRules();
  EXPECT_EQ(TakeLog(),
            (Log{"Analytics.ClickedTournamentRules(cup-1)", "Create Rules", "Rules.Setup(cup-1)", "Hub.Present"}));
  // Runs the close callback that the screen handed over in Setup.
  screens.rules->close();
  EXPECT_EQ(TakeLog(), (Log{"Hub.Dismiss"}));

  // For the profile, the reward and the deck chooser, the expected log ends at the Create line,
  // with no "Hub.Present".
  screen->ShowProfile(signedTournament->LastBracket().GetPlayer("rival"));
  EXPECT_EQ(TakeLog(), (Log{"Analytics.ClickedTournamentPlayer(cup-1, rival)",
                            "Create Profile(rival, cup-1, " + std::to_string(kCapLevel) + ")"}));
  screen->ShowReward(metagame::TournamentReward(1, {{"softCurrency", 100}}));
  EXPECT_EQ(TakeLog(), (Log{"Analytics.ClickedTournamentReward(cup-1, 1, Tournament View)", "Create RankingBag"}));
  View().ClickedDeck();
  EXPECT_EQ(TakeLog(), (Log{"Analytics.ClickedTournamentDeck(cup-1)", "Create DeckSelection"}));
  // Ranking is clicked last, so its content is the one that must be showing.
  View().ClickedPrizes();
  View().ClickedRanking();
  EXPECT_EQ(TakeLog(), (Log{"Analytics.ClickedTournamentPrizes(cup-1)", "Analytics.ClickedTournamentRanking(cup-1)"}));
  EXPECT_TRUE(View()._rankingContent->ActiveSelf());
}

TEST_F(TournamentViewControllerTest, DismissedItLetsGoOfTheInventoryAndTheBracket) {
  // Counted before opening, so the check holds whatever else observes the cache.
  const size_t before = Caches().InventoryCache->ObserverCount();
  Open();
  EXPECT_EQ(Caches().InventoryCache->ObserverCount(), before + 1);
  // Dismissal alone must release the observer; Destroy comes only at the end.
  host->DismissViewController(screen);
  EXPECT_EQ(Caches().InventoryCache->ObserverCount(), before);
  // A refresh after the dismissal does not refill the view.
  Refresh(1, 3);
  // With 3 matches played a refill would read "tournaments_game(4,5)", so the old text shows that
  // the refresh was ignored.
  EXPECT_EQ(Text(View()._match), "tournaments_game(3,5)");
  screen->Destroy();
  screen = nullptr;
}

}  // namespace
}  // namespace tournaments
