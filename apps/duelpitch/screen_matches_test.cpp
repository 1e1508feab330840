// Tournament and friendly matches reached from the program's own screens: the factory-built hub, its Events and
// Social tabs, the tournament screens and the friendly-match popup over the in-process fake backend, the match
// played on the in-process match host. The recording fakes of the screens' unit tests hid that neither mode ever
// reached its match.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/startup/client_initializer_services.h"
#include "apps/duelpitch/boot.h"
#include "apps/duelpitch/booted_client_test_support.h"
#include "apps/duelpitch/client_driver.h"
#include "gameplay_data/match_types.h"
#include "match/simulation/kestrum_manager.h"
#include "metagame/caches/tournament_cache.h"
#include "metagame/clients/battle_requests_client.h"
#include "metagame/clients/events_client.h"
#include "metagame/clients/matchmaking_client.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/fixtures/match_host.h"
#include "testing/fixtures/startup_backend.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/progression/events_view_controller.h"
#include "ui/screens/progression/quests_wheel_view.h"
#include "ui/screens/social/friends_matchmaking_view_controller.h"
#include "ui/screens/social/profile_hub_view_controller.h"

namespace boot {
namespace {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

class ScreenMatchesTest : public ::testing::Test {
 protected:
  void Boot(bool tournaments) { BootToMainHub(tournaments, client_, driver_); }

  main_hub::MainHubViewController* Hub() {
    return dynamic_cast<main_hub::MainHubViewController*>(client_->RootScreen().get());
  }
  const metagame::CacheCollection& Caches() { return *client_->Login()->Initializer().Caches(); }
  testing_support::MatchHost& Host() { return *client_->Host(); }
  FakeBackend& Backend() { return client_->Backend(); }
  bool Sent(const std::string& route) const {
    for (const auto& sent : client_->Backend().SentRequests()) {
      if (sent.route == route) return true;
    }
    return false;
  }

  // The hub opens its waiting offers over the tab the player comes to (a screen the player asks for waits behind
  // them); the player closes each.
  void CloseOffers() {
    for (int shown = 0; shown < 5 && driver_->Until([this] { return driver_->Ui().IsVisible("OfferInfoBack"); },
                                                    ClientDriver::kSettleFrames);
         ++shown) {
      driver_->Ui().Tap("OfferInfoBack");
    }
  }

  // Waits for the match-found push, the match's start, plays it to its end and waits for the host's end answer.
  void PlayTheMatch(const char* matchType) {
    ASSERT_TRUE(driver_->Until([this] { return !Host().Pushes().empty(); })) << "no match found";
    EXPECT_EQ(Host().Pushes().back().value("matchType", ""), matchType);
    simulation::KestrumManager* manager = nullptr;
    ASSERT_TRUE(driver_->Until([this, &manager] { return (manager = driver_->Manager()) != nullptr; },
                               ClientDriver::kStepFrames * 2))
        << "the match did not start";
    ASSERT_TRUE(driver_->PlayMatch(*manager, nullptr));
    ASSERT_TRUE(driver_->Until([this] { return !Host().EndAnswers().empty(); })) << "no end report";
  }

  // A tournament match from the Events tab, played to its end report; `cup` gets the cup the backend holds.
  void PlayATournamentMatch(Json& cup);
  // After such a match, the round's end the backend answers with `refreshed`, shown with the state object `shown`.
  void ShowRoundEnd(const Json& refreshed, const char* shown);

  std::unique_ptr<BootedClient> client_;
  std::unique_ptr<ClientDriver> driver_;
};

// The hub's Events tab; -1 when it has none.
int32_t EventsTab(main_hub::MainHubViewController& hub) {
  for (size_t i = 0; i < hub.GetViewControllers().size(); ++i) {
    if (std::dynamic_pointer_cast<progression::EventsViewController>(hub.GetViewControllers()[i])) {
      return static_cast<int32_t>(i);
    }
  }
  return -1;
}

void ScreenMatchesTest::PlayATournamentMatch(Json& cup) {
  Boot(true);
  ASSERT_NE(Hub(), nullptr);
  ASSERT_EQ(driver_->ClearHub(nullptr), "");
  // A new account loads no tournament at login: the backend's answer arrives as a refresh would bring it.
  cup = testing_support::FixtureFile("event_tournament");
  Caches().TournamentCache->UpdateCache(cup);
  Backend().Answer(metagame::EventsClient::kSignUpToTournamentRoute, Reply::Success(testing_support::SignedCup()));
  Host().HostTournamentMatches(cup.at("nextTournament").at("tourId").get<std::string>());

  main_hub::MainHubViewController& hub = *Hub();
  const int32_t events = EventsTab(hub);
  ASSERT_GE(events, 0) << "the hub has no Events tab";
  hub.Show(events);
  ASSERT_TRUE(driver_->TapWhenShown("SignUpButton"));
  ASSERT_TRUE(driver_->TapWhenShown("PopupButton2")) << "no sign-up confirmation";
  ASSERT_TRUE(driver_->Until([this] { return Caches().TournamentCache->SignedTournament() != nullptr; }));
  CloseOffers();
  ASSERT_TRUE(driver_->TapWhenShown("TournamentPlay"));
  // The starter item the fixture's deck holds is confirmed once.
  if (driver_->Until([this] { return driver_->Ui().IsVisible("PopupButton1"); }, ClientDriver::kSettleFrames)) {
    driver_->Ui().Tap("PopupButton1");
  }
  ASSERT_TRUE(driver_->Until([this] { return Sent(metagame::TournamentMatchmakingClient::kFindMatchRoute); }))
      << "the tournament's matchmaking never searched";
  PlayTheMatch(gameplay_data::MatchTypes::Tournament);
}

TEST_F(ScreenMatchesTest, ATournamentMatchFromTheEventsTabIsPlayedToItsEnd) {
  Json cup;
  PlayATournamentMatch(cup);
}

// The round's end after a tournament match, as the backend tells of it: its qualification push refreshes the
// player's tournament. The Events tab then shows the round-end screen once, in the state the refreshed cup holds
// (`shown`, the other two hidden), and its continue lands on the Events tab with the result seen.
void ScreenMatchesTest::ShowRoundEnd(const Json& refreshed, const char* shown) {
  Json cup;
  PlayATournamentMatch(cup);
  if (HasFatalFailure()) return;
  if (driver_->Until([this] { return driver_->Ui().IsVisible("Continue"); }, ClientDriver::kSettleFrames)) {
    driver_->Ui().Tap("Continue");
  }
  ASSERT_TRUE(driver_->Until([this] { return driver_->HubShown(); })) << "the match end did not go back to the hub";

  Backend().Answer(metagame::EventsClient::kGetTournamentsRoute, Reply::Success(refreshed));
  Backend().Push(metagame::EventsClient::kPushTournamentQualifiedRoute, Json::object());
  ASSERT_TRUE(driver_->Until([this] { return Caches().TournamentCache->HasPendingTransition(); }))
      << "the round's end push did not refresh the tournament to a round's end";

  main_hub::MainHubViewController& hub = *Hub();
  const int32_t events = EventsTab(hub);
  ASSERT_GE(events, 0);
  // The player comes to the Events tab from another tab: showing the tab already shown presents nothing.
  hub.Show(events == 0 ? 1 : 0);
  driver_->Frames(ClientDriver::kSettleFrames);
  hub.Show(events);
  ASSERT_TRUE(driver_->Until([this, shown] { return driver_->Ui().IsVisible(shown); })) << "no round-end screen";
  for (const char* state : {"RoundEndQualified", "RoundEndDisqualified", "RoundEndFinal"}) {
    EXPECT_EQ(driver_->Ui().IsVisible(state), std::string(state) == shown) << state;
  }
  ASSERT_TRUE(driver_->TapWhenShown("RoundEndContinue"));
  ASSERT_TRUE(driver_->Until([this, &hub, events, shown] {
    return !driver_->Ui().IsVisible(shown) && hub.ShownIndex() == events;
  })) << "the sequence did not close on the Events tab";
  EXPECT_FALSE(Caches().TournamentCache->HasPendingTransition()) << "the round's end was not marked seen";
}

// Won: the refreshed tournament holds the next round's bracket, and the player is qualified.
TEST_F(ScreenMatchesTest, AfterATournamentMatchTheRoundsEndShowsTheQualificationOnceThenTheEventsTab) {
  ShowRoundEnd(testing_support::QualifiedCup(), "RoundEndQualified");
}

// Lost, as the test backend answers it: the qualification round closed before the client's time, the player ranked
// out of its qualification zone and no later round's bracket. The client reads it as a disqualification.
TEST_F(ScreenMatchesTest, AfterALostTournamentMatchTheRoundsEndShowsTheDisqualificationOnce) {
  ShowRoundEnd(testing_support::DisqualifiedCup(Json::array({{0, 5}}), kQualificationOpenMs - 60 * 1000),
               "RoundEndDisqualified");
}

TEST_F(ScreenMatchesTest, AFriendsChallengeAcceptedIsPlayedToItsEnd) {
  Boot(false);
  // The hub opens the first held challenge as it shows, after the waiting bag.
  ASSERT_EQ(driver_->ClearHub(nullptr, false), "");
  ASSERT_TRUE(driver_->TapWhenShown("FriendlyAccept")) << "no challenge shown";
  ASSERT_TRUE(driver_->Until([this] { return Sent(metagame::BattleRequestsClient::kJoinRoute); }))
      << "the accept never reached the backend";
  ASSERT_TRUE(Host().StartFriendMatch("Tour2", "Friend One"));
  PlayTheMatch(gameplay_data::MatchTypes::Friend);
}

TEST_F(ScreenMatchesTest, AChallengeSentFromTheFriendsPageIsPlayedOnceAccepted) {
  Boot(false);
  ASSERT_EQ(driver_->ClearHub(nullptr), "");
  Hub()->PresentSocialTab();
  ASSERT_TRUE(driver_->TapWhenShown("FriendPlay")) << "the friends page shows no friend to challenge";
  // The hub goes to its home tab, whose offers come first.
  CloseOffers();
  ASSERT_TRUE(driver_->TapWhenShown("FriendlySend"));
  ASSERT_TRUE(driver_->Until([this] { return Sent(metagame::BattleRequestsClient::kCreateRoute); }))
      << "the challenge never reached the backend";
  // The friend accepts.
  ASSERT_TRUE(Host().StartFriendMatch("Tour1", "Friend One"));
  PlayTheMatch(gameplay_data::MatchTypes::Friend);
}

// What the hub's screens open where the factory once answered nothing: each case taps its way there in the
// program and names the screen or piece it finds.
TEST_F(ScreenMatchesTest, TheFactorysScreensOpenWhatTheirButtonsOffer) {
  struct Case {
    const char* what;
    std::function<bool(BootedClient&, ClientDriver&, main_hub::MainHubViewController&)> opens;
  };
  const std::vector<Case> cases = {
      {"the home quests button rolls the quests wheel",
       [](BootedClient& client, ClientDriver&, main_hub::MainHubViewController&) {
         const progression::QuestsWheelView* wheel =
             client.World().FindObjectOfType<progression::QuestsWheelView>(false);
         return wheel != nullptr && wheel->DataFetcher() != nullptr;
       }},
      {"a friend's row opens the friend's profile hub",
       [](BootedClient&, ClientDriver& driver, main_hub::MainHubViewController& hub) {
         hub.PresentSocialTab();
         if (!driver.TapWhenShown("FriendName")) return false;
         return driver.Until([&hub] {
           return std::dynamic_pointer_cast<social::ProfileHubViewController>(hub.PresentedViewController()) != nullptr;
         });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Boot(false);
    ASSERT_EQ(driver_->ClearHub(nullptr), "");
    CloseOffers();
    ASSERT_NE(Hub(), nullptr);
    EXPECT_TRUE(c.opens(*client_, *driver_, *Hub()));
    driver_.reset();
    client_.reset();
  }
}

}  // namespace
}  // namespace boot
