// The once-a-day tournament event popup over the fixture login: the decision in its order (minimum tour, open
// registration, art ready, not seen this UTC day), the day's record and an unreadable one, and the popup on the
// bench: the league the player would enter with its first three prizes, the analytics of its ways out, the back key,
// and a tapped prize opening its popup over this one.

#include "ui/screens/tournaments/tournament_event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/items/bag_assets_factory.h"
#include "assets/items/shop_assets_factory.h"
#include "metagame/models/tournament_test_support.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/screen_bench.h"
#include "testing/tournaments/recording_tournament_screens.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/tournaments/tournament_event_popup_view_controller.h"
#include "ui/screens/tournaments/tournaments_test_support.h"
#include "ui/screens/tournaments/view_templates.h"

namespace tournaments {
namespace {

using metagame::testing::kHour;
using metagame::testing::kT0;
using Log = std::vector<std::string>;

// Writes the calls the popup makes as text, so comparing the whole log checks their number, order
// and arguments at once. Calls not overridden here go to the null analytics and leave no trace.
class Analytics final : public telemetry::NullAnalytics {
 public:
  void TournamentEventPopupSeen(const metagame::Tournament& t, const metagame::TournamentLeague& l) override {
    log.push_back("Seen(" + t.Id() + ", " + l.Type() + ")");
  }
  void TournamentEventPopupLetsGo(const metagame::Tournament& t, const metagame::TournamentLeague& l) override {
    log.push_back("LetsGo(" + t.Id() + ", " + l.Type() + ")");
  }
  void TournamentEventPopupClosed(const metagame::Tournament& t, const metagame::TournamentLeague& l) override {
    log.push_back("Closed(" + t.Id() + ", " + l.Type() + ")");
  }
  void ClickedTournamentReward(const metagame::Tournament& t, const metagame::TournamentReward& r,
                               const std::string& location) override {
    log.push_back("Reward(" + t.Id() + ", " + std::to_string(r.Rank()) + ", " + location + ")");
  }
  Log log;
};

// The order of the members matters: the recording screens take references to the bench, the login,
// the analytics and the factories, so they are declared after them and destroyed before them.
class TournamentEventTest : public ::testing::Test {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  TournamentEventTest() : items(bench.World()), views(bench.Views()) {
    RegisterViewBuilders(bench.World());
    economy::RegisterViewBuilders(bench.World());
    // The caches must be loaded before Highest and Offer below read them.
    login.LoadAll();
    // Comes before Offer, which makes the tournament from these events.
    events.UpdateConfig(metagame::testing::EventsFile());
    // Inside the qualification round: the registration is open.
    login.Clock().Set(kT0 + 3 * kHour / 2);
    host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
    // The minimum equals the player's highest tour, the tightest value that still lets the popup
    // be due.
    SetMinTour(Highest());
    Offer(metagame::testing::TournamentJson("cup-1"));
  }
  ~TournamentEventTest() override {
    // A popup left open by a test is dismissed while the bench is still there.
    if (host->Presenting()) framework::ViewController::DismissViewControllerInternal(host->PresentedViewController());
  }
  // Requires a fixture player with an unlocked tour, since the result is used without a check.
  int32_t Highest() { return login.Caches().PlayerCache->HighestUnlockedTour(Tours())->TourNumber(); }
  const metagame::IToursConfig& Tours() { return *login.Configs().ToursConfig(); }
  void SetMinTour(int32_t tour) {
    // Works on a copy of the current record, so the other remote settings stay as they were. The
    // event reads the configuration on each check and need not be rebuilt.
    auto record = std::make_shared<core::RemoteConfig>(*login.Runtime().RemoteConfig());
    record->SetTournamentEventPopupMinTour(tour);
    login.Runtime().UpdateRemoteConfiguration(record);
  }
  // An event keeps the tournament it was built with, so offering another one means a new event.
  // The recorded day is not reset by this, as it lives in the login's preferences.
  void Offer(const core::Json& tournament) {
    next = std::make_shared<metagame::Tournament>(tournament, login.Clock(), events);
    metagame::TournamentCache& cache = *login.Caches().TournamentCache;
    // A signed tournament would leave no open registration.
    cache.SetSignedTournament(nullptr);
    cache.SetNextTournament(next);
    // The null loader makes the art count as ready, so these tests decide on the tour, the
    // registration and the day alone.
    event = std::make_unique<TournamentEvent>(screens, Tours(), *login.Caches().PlayerCache, cache, login.Runtime(),
                                              login.Clock(), nullptr, next, login.Preferences());
  }
  // The key is spelled out, player id first, and not taken from the class, so a change of the
  // stored key makes the tests fail.
  std::string Stored() { return login.Preferences().GetString(login.PlayerId() + "_eventPopupDisplayed", ""); }
  void Store(const std::string& text) {
    login.Preferences().SetString(login.PlayerId() + "_eventPopupDisplayed", text);
  }
  std::shared_ptr<TournamentEventPopupViewController> Build() {
    // The host is not a main hub, so the popup has no wallet and let's-go has no events tab to
    // open.
    auto popup = std::dynamic_pointer_cast<TournamentEventPopupViewController>(
        event->CreateAndSetupViewController(*host, [this] { finished.push_back("finished"); }));
    return popup;
  }
  // Runs a little past the entrance, because the seen event is sent when it ends.
  std::shared_ptr<TournamentEventPopupViewController> Show() {
    auto popup = Build();
    host->PresentViewController(popup);
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
    return popup;
  }
  // The same time is enough for the way out, which plays the entrance's effect.
  void Exit() { bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f); }

  // Declared first and so destroyed last: the views and the screens below live in its world.
  testing_screens::ScreenBench bench;
  testing_support::FixtureLogin login;
  testing_support::ArgumentLocalization texts;
  testing_screens::FakeItemAssetsFactory items;
  metagame::EventsConfig events;
  Analytics analytics;
  assets::BagAssetsFactory bags;
  assets::ShopCoinsAssetsFactory coins;
  assets::ShopGemsAssetsFactory gems;
  shared::ViewAssetsFactory views;
  testing_tournaments::RecordingTournamentScreens screens{
      {bench.World(), analytics, bags, items, *login.Caches().ShopCache, coins, gems, Tours(), events,
       *login.Caches().LeagueCache, *login.Caches().TournamentCache, views, texts}};
  std::shared_ptr<metagame::Tournament> next;
  std::unique_ptr<TournamentEvent> event;
  std::shared_ptr<Host> host;
  Log finished;
};

TEST_F(TournamentEventTest, TheDecisionNeedsTheTourTheRegistrationAndADayWithoutThePopup) {
  EXPECT_TRUE(event->ShouldShowTournamentEvent());
  // One tour above the player's highest is enough to refuse.
  SetMinTour(Highest() + 1);
  EXPECT_FALSE(event->ShouldShowTournamentEvent());
  SetMinTour(Highest());
  // Before the qualification round the registration is not open yet.
  login.Clock().Set(kT0);
  EXPECT_FALSE(event->ShouldShowTournamentEvent());
  login.Clock().Set(kT0 + 3 * kHour / 2);
  // A signed tournament leaves no registration.
  login.Caches().TournamentCache->SetSignedTournament(
      tournaments::testing::SignedTournament(login.Player(), login.Clock(), events, 0, 0, 1));
  EXPECT_FALSE(event->ShouldShowTournamentEvent());
  login.Caches().TournamentCache->SetSignedTournament(nullptr);
  // Without a tournament kept there is no art to show.
  TournamentEvent none(screens, Tours(), *login.Caches().PlayerCache, *login.Caches().TournamentCache, login.Runtime(),
                       login.Clock(), nullptr, nullptr, login.Preferences());
  // The registration is open again here, so it is the missing tournament that refuses.
  EXPECT_FALSE(none.ShouldShowTournamentEvent());
  // Returns before it touches the hub or the callback, so a null callback is fine.
  EXPECT_EQ(none.CreateAndSetupViewController(*host, nullptr), nullptr);
}

TEST_F(TournamentEventTest, BuildingThePopupRecordsTheUtcDayUntilTheNextOne) {
  // 23:59 UTC on the qualification's day.
  login.Clock().Set(kT0 + 24 * kHour - 60);
  next = nullptr;
  // Every round a day later, the qualification running over midnight.
  core::Json late = metagame::testing::TournamentJson("cup-1");
  // 22.5 hours. The moment 1.5 hours after kT0, which the fixture uses as inside the
  // qualification, moves to exactly midnight, and 23:59 matches 1:29 of the unmoved times, so the
  // registration is open on both sides.
  const int64_t shift = 45 * kHour / 2;
  auto shifted = [&](metagame::testing::RoundTimes t) {
    return metagame::testing::RoundTimes{t.start + shift, t.end + shift, t.limit + shift};
  };
  late["rounds"] =
      core::Json::array({metagame::testing::RoundJson("final", shifted(metagame::testing::kFinal)),
                         metagame::testing::RoundJson("qualification", shifted(metagame::testing::kQualification)),
                         metagame::testing::RoundJson("intermediate", shifted(metagame::testing::kIntermediate))});
  Offer(late);
  ASSERT_TRUE(event->ShouldShowTournamentEvent());
  // Built but never presented: the day is recorded by the building alone.
  ASSERT_NE(Build(), nullptr);
  EXPECT_EQ(Stored(), "2026-01-01");
  EXPECT_TRUE(event->SawEventPopupToday());
  EXPECT_FALSE(event->ShouldShowTournamentEvent());
  // Sixty seconds later the UTC date is 2 January, and the stored 1 January no longer matches.
  login.Clock().Set(kT0 + 24 * kHour);
  EXPECT_FALSE(event->SawEventPopupToday());
  EXPECT_TRUE(event->ShouldShowTournamentEvent());
}

TEST_F(TournamentEventTest, AnUnreadableRecordCountsAsNotSeen) {
  // The long date and "garbage" have the wrong length, as has "2026-1-1" with its eight
  // characters. "2026-13-01" has the right shape but names no real month.
  for (const char* text : {"Thursday, January 1, 2026", "2026-13-01", "2026-1-1", "garbage", ""}) {
    Store(text);
    EXPECT_FALSE(event->SawEventPopupToday()) << text;
    EXPECT_TRUE(event->ShouldShowTournamentEvent()) << text;
  }
  // The clock stands at 01:30 UTC on 1 January, so a readable record of that date does count.
  Store("2026-01-01");
  EXPECT_TRUE(event->SawEventPopupToday());
}

TEST_F(TournamentEventTest, ThePopupShowsTheLeagueAndItsFirstThreePrizes) {
  const auto popup = Show();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(screens.built, Log{"EventPopup"});
  TournamentEventPopupView& view = *popup->TView();
  ASSERT_NE(view.LeagueCell(), nullptr);
  EXPECT_EQ(bench.TextOf("TournamentLeagueCellName"), "league_" + popup->SuggestedLeague()->Type());
  // The test texts answer the key with its arguments in brackets, which shows that the
  // tournament's name was passed in.
  EXPECT_EQ(bench.TextOf("TournamentEventDescription"), "tournament_popup_description(cup_name)");
  ASSERT_EQ(view.RewardCells().size(), 3u);
  // The prizes come in rank order, labelled 1, 2 and 3.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(view.RewardCells()[i]->_placeLabel->GetText(), std::to_string(i + 1));
  // Reported once, after the entrance that Show waits for.
  EXPECT_EQ(analytics.log, Log{"Seen(cup-1, " + popup->SuggestedLeague()->Type() + ")"});
}

TEST_F(TournamentEventTest, ALeagueWithFewerRanksShowsOnlyThoseAndOneWithoutRewardsNone) {
  core::Json tournament = metagame::testing::TournamentJson("cup-1");
  for (core::Json& league : tournament["leagues"]) {
    // One entry that covers ranks 1 to 2 becomes two prizes, one for each rank.
    league["reward"] = core::Json::array({{{"startRank", 1}, {"endRank", 2}, {"maxReward", {{"softCurrency", 5}}}}});
  }
  Offer(tournament);
  auto popup = Show();
  EXPECT_EQ(popup->TView()->RewardCells().size(), 2u);
  // The host must be free before the next popup is presented on it.
  framework::ViewController::DismissViewControllerInternal(popup);
  // With no rewards at all, reading them throws. The controller logs that and the popup still
  // opens with its league cell.
  for (core::Json& league : tournament["leagues"]) league.erase("reward");
  Offer(tournament);
  // A second popup on the same day is possible because Show builds directly and does not ask
  // whether one is due.
  popup = Show();
  EXPECT_TRUE(popup->TView()->RewardCells().empty());
  EXPECT_NE(popup->TView()->LeagueCell(), nullptr);
}

TEST_F(TournamentEventTest, CloseLetsGoAndBackSendTheirAnalyticsAndDismissThePopup) {
  struct Case {
    std::string how, analytics;
  };
  for (const Case& c : std::vector<Case>{{"close", "Closed"}, {"letsgo", "LetsGo"}, {"back", "Closed"}}) {
    // Held weakly, so the end of the loop can tell whether anything still owns the popup.
    std::weak_ptr<TournamentEventPopupViewController> popup = Show();
    const std::string league = popup.lock()->SuggestedLeague()->Type();
    // Drops the seen event of the entrance, so the log below holds just the way out.
    analytics.log.clear();
    finished.clear();
    if (c.how == "back") {
      popup.lock()->Back();
    } else {
      ASSERT_TRUE(bench.Tap(c.how == "close" ? "TournamentEventClose" : "TournamentEventLetsGo"));
    }
    // Checked before the exit plays: the analytics go out with the press, while the callback and
    // the dismissal wait for the exit.
    EXPECT_EQ(analytics.log, Log{c.analytics + "(cup-1, " + league + ")"}) << c.how;
    Exit();
    EXPECT_EQ(finished, Log{"finished"}) << c.how;
    EXPECT_FALSE(host->Presenting()) << c.how;
    // The recorder keeps its own pointer to the last popup, which would hide whether the popup was
    // released.
    screens.eventPopup = nullptr;
    EXPECT_TRUE(popup.expired()) << c.how;
  }
}

TEST_F(TournamentEventTest, ATappedPrizeOpensItsPopupOverThisOne) {
  const auto popup = Show();
  // Index 1 is the second prize, hence rank 2 in the log.
  popup->TView()->RewardCells()[1]->Clicked();
  // Looks at the last entry, as the seen event of the entrance comes before it.
  EXPECT_EQ(analytics.log.back(), "Reward(cup-1, 2, TournamentEventPopup)");
  ASSERT_NE(screens.bagPopup, nullptr);
  EXPECT_EQ(popup->PresentedViewController(), screens.bagPopup);
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  ASSERT_TRUE(bench.Tap("BagContentClose"));
  Exit();
  // Closing the prize popup leaves this one in place with nothing over it.
  EXPECT_FALSE(popup->Presenting());
}

}  // namespace
}  // namespace tournaments
