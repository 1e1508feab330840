// The tournament matchmaking screen over the matchmaking rig: the banner's counter of the bracket's matches and the
// customization that may hide it (followed until dismissal), the banner under the view's background once presented,
// no trophies, and the set-up the tournament screen gives through its interface.

#include "ui/screens/tournaments/tournament_matchmaking_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "metagame/models/events_config.h"
#include "ui/screens/match_flow/matchmaking_flow_test_support.h"
#include "ui/screens/match_flow/view_templates.h"
#include "ui/screens/tournaments/tournament_view.h"
#include "ui/screens/tournaments/tournaments_test_support.h"
#include "ui/screens/tournaments/view_templates.h"

namespace tournaments {
namespace {

using Look = std::shared_ptr<const assets::TournamentAssets>;

// The flag picks both the logo name and the counter setting, so the logo alone tells which art
// reached the banner: Art(true) is custom_logo with the counter hidden.
Look Art(bool hideMatchesCount) {
  assets::TournamentAssets::Fields fields;
  fields.LogoImage = engine::Sprite::Named(hideMatchesCount ? "custom_logo" : "default_logo");
  fields.HideMatchesCount = hideMatchesCount;
  return std::make_shared<const assets::TournamentAssets>(fields);
}

// Prepares the player, the tournament and the art promise, but leaves the screen to Make(), which
// a test calls before it uses Shown(), CounterShown() or Logo().
class TournamentMatchmakingTest : public ::testing::Test, public match_flow::testing_support::MatchmakingFlowRig {
 protected:
  TournamentMatchmakingTest() {
    // Has to come before Make(): the screen builds its banner by template name, and an unknown
    // name would leave Banner() null.
    RegisterViewBuilders(bench.World());
    eventsConfig.UpdateConfig(metagame::testing::EventsFile());
    // The player has played 2 of the round's 5 matches.
    tournament = testing::SignedTournament(backend.Login().Player(), clock, eventsConfig, 0, 0, 2);
    // Stands in until a test completes the promise, so a new screen starts with default_logo and a
    // visible counter.
    promise->SetDefault([] { return Art(false); });
  }
  ~TournamentMatchmakingTest() override {
    // The pointer is null when a test never called Make().
    if (tournamentScreen) tournamentScreen->Destroy();
  }
  // Passes no wallet and a restart action that does nothing. The promise is the fixture's own, so
  // a test can complete it after the screen exists.
  void Make() {
    tournamentScreen = std::make_shared<TournamentMatchmakingViewController>(
        bench.World(), match_flow::kMatchmakingViewBuilder, kTournamentMatchViewBuilder, MakeTourHandler(), Deps(),
        [] {}, nullptr, tournament, promise);
  }
  // Needs a banner, as the pointer is dereferenced. The cast to a reference throws std::bad_cast
  // for a banner of another type, so the test fails there and does not go on with a wrong object.
  TournamentMatchView& Shown() { return dynamic_cast<TournamentMatchView&>(*tournamentScreen->Banner()); }
  bool CounterShown() { return Shown()._gameNumberRoot->ActiveSelf(); }
  ui::Image& Logo() { return *Shown()._logo->_logoImage; }

  metagame::testing::SetClock clock;
  metagame::EventsConfig eventsConfig;
  std::shared_ptr<metagame::PlayerTournament> tournament;
  TournamentMatchmakingViewController::CustomizationPromise promise = std::make_shared<assets::AssetPromise<Look>>();
  // As the last member it is released first, while the promise, the tournament and the
  // configuration it was built from still exist.
  std::shared_ptr<TournamentMatchmakingViewController> tournamentScreen;
};

TEST_F(TournamentMatchmakingTest, TheBannerCountsTheNextMatchUnderTheBackgroundWithoutTrophies) {
  Make();
  // Going through the interface exercises the overrides that forward to the base; the cap of 4 is
  // then read back from the screen.
  ITournamentMatchmakingViewController& setUp = *tournamentScreen;
  setUp.Setup(100, kTourId, nullptr, nullptr, nullptr);
  setUp.SetupTournamentCap(4);
  EXPECT_EQ(tournamentScreen->CapLevel(), 4);
  ASSERT_NE(tournamentScreen->Banner(), nullptr);
  // Two matches are already played, so the next one is 2 + 1 = 3 out of the round's 5.
  EXPECT_EQ(Shown()._gameNumber->GetText(), "3/5");
  EXPECT_EQ(Logo().GetSprite(), engine::Sprite::Named("default_logo"));
  EXPECT_FALSE(tournamentScreen->TView()->_playerView->_panelTrophies->ActiveSelf());
  EXPECT_FALSE(tournamentScreen->TView()->_opponentView->_panelTrophies->ActiveSelf());

  bench.Wireframe().PresentViewController(tournamentScreen, nullptr);
  // Holds only after presentation, since the constructor parents the banner to the view and
  // Present moves it.
  EXPECT_EQ(tournamentScreen->Banner()->GetGameObject().GetTransform().Parent(),
            &tournamentScreen->TView()->BackgroundTransform()->GetTransform());
  // The screen is presented and not dismissed, so the subscription is still active and the new art
  // replaces the default on the same banner.
  promise->Complete(Art(true));
  EXPECT_EQ(Logo().GetSprite(), engine::Sprite::Named("custom_logo"));
  EXPECT_FALSE(CounterShown()) << "the customization hides the counter";
}

TEST_F(TournamentMatchmakingTest, ADismissedScreenNoLongerFollowsTheCustomization) {
  Make();
  // Dismissal unregisters the art callback even though the screen was never presented. The promise
  // completed next therefore changes neither the logo nor the counter.
  tournamentScreen->Dismiss();
  promise->Complete(Art(true));
  EXPECT_EQ(Logo().GetSprite(), engine::Sprite::Named("default_logo"));
  EXPECT_TRUE(CounterShown());
}

// The shipped banner carries its effects: presented it enters, a found match fades it, dismissed it exits.
TEST_F(TournamentMatchmakingTest, TheBannerEntersFadesAtTheFoundMatchAndExitsOnDismissal) {
  Make();
  tournamentScreen->Setup(100, kTourId, nullptr, nullptr, nullptr);
  // An ASSERT and not an EXPECT, because both players are dereferenced right below.
  ASSERT_TRUE(Shown()._transitionEnter.Get() && Shown()._transitionFade.Get());
  framework::effects::FxActionPlayer& enter = *Shown()._transitionEnter.Get();
  framework::effects::FxActionPlayer& fade = *Shown()._transitionFade.Get();
  // Building the screen must not start the effect; only Present does.
  EXPECT_FALSE(enter.IsPlaying());
  bench.Wireframe().PresentViewController(tournamentScreen, nullptr);
  backend.Deliver();
  EXPECT_TRUE(enter.IsPlaying());
  EXPECT_FALSE(enter.InReverse());
  // Gives the enter effect time to run while no match is found, which shows that the fade does not
  // simply follow it.
  bench.RunSeconds(1.0f);
  EXPECT_FALSE(fade.IsPlaying());

  Found(Match());
  EXPECT_TRUE(fade.IsPlaying()) << "faded when the match is found";
  bench.RunSeconds(1.0f);

  tournamentScreen->Dismiss();
  // Enter and exit share one player, so IsPlaying alone could not tell them apart; the reverse
  // direction marks the exit.
  EXPECT_TRUE(enter.IsPlaying());
  EXPECT_TRUE(enter.InReverse());
}

}  // namespace
}  // namespace tournaments
