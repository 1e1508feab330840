// The play's taps over the program's own screens: each kind of control the plays tap (the bag's, the friendly
// popups', the friend's Play and send, the tournament's, the end screen's) goes untapped while
// something else lies over it, and the driver's answer names what covers it.

#include "apps/duelpitch/client_driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/startup/client_initializer_services.h"
#include "apps/duelpitch/bag_taps.h"
#include "apps/duelpitch/boot.h"
#include "apps/duelpitch/booted_client_test_support.h"
#include "match/simulation/kestrum_manager.h"
#include "metagame/caches/tournament_cache.h"
#include "metagame/clients/battle_requests_client.h"
#include "metagame/clients/events_client.h"
#include "metagame/clients/matchmaking_client.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/fixtures/match_host.h"
#include "testing/fixtures/startup_backend.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/progression/events_view_controller.h"

namespace boot {
namespace {

using core::Json;
using testing_support::FakeBackend;

// Over every canvas of the game's screens.
constexpr int kCoverSortingOrder = 1000;
constexpr const char* kCovered = "covered by CoverCanvas/Cover";

// Public: the cases of the table below reach the screens through it.
class CoveredTapTest : public ::testing::Test {
 public:
  void Boot(bool tournaments) { BootToMainHub(tournaments, client_, driver_); }

  // A screen-wide image over everything the screens show, which takes every tap.
  void Cover() {
    engine::World& world = client_->World();
    engine::GameObject* canvas = ui::CreateUiObject(world, "CoverCanvas");
    auto* over = canvas->AddComponent<ui::Canvas>();
    over->SetOverrideSorting(true);
    over->SetSortingOrder(kCoverSortingOrder);
    canvas->AddComponent<ui::GraphicRaycaster>();
    engine::GameObject* cover = ui::CreateUiObject(world, "Cover", canvas);
    ui::RectTransform::Of(*cover)->SetSizeDelta({100000.0f, 100000.0f});
    cover->AddComponent<ui::Image>();
  }

  main_hub::MainHubViewController& Hub() {
    return dynamic_cast<main_hub::MainHubViewController&>(*client_->RootScreen());
  }
  int SentCount(const std::string& route) const {
    int sent = 0;
    for (const auto& request : client_->Backend().SentRequests()) sent += request.route == route ? 1 : 0;
    return sent;
  }
  bool Sent(const std::string& route) const { return SentCount(route) > 0; }
  bool Shown(const char* name) {
    return driver_->Until([this, name] { return driver_->Ui().IsVisible(name); }, ClientDriver::kSettleFrames);
  }

  // The hub cleared, then the Social tab's first friend's Play tapped: the hub goes to its home tab, whose offers
  // show over it first.
  bool TapFriendsPlay() {
    if (!driver_->ClearHub(nullptr).empty()) return false;
    Hub().PresentSocialTab();
    return driver_->TapWhenShown("FriendPlay");
  }

  // The fixture's cup on the Events tab, its sign-up shown; with `refuse` false the hub's first challenge is left open.
  bool ShowCup(bool refuse = true) {
    if (!driver_->ClearHub(nullptr, refuse).empty()) return false;
    const Json cup = testing_support::FixtureFile("event_tournament");
    client_->Login()->Initializer().Caches()->TournamentCache->UpdateCache(cup);
    client_->Backend().Answer(metagame::EventsClient::kSignUpToTournamentRoute,
                              FakeBackend::Reply::Success(testing_support::SignedCup()));
    client_->Host()->HostTournamentMatches(cup.at("nextTournament").at("tourId").get<std::string>());
    for (size_t tab = 0; tab < Hub().GetViewControllers().size(); ++tab) {
      if (std::dynamic_pointer_cast<progression::EventsViewController>(Hub().GetViewControllers()[tab])) {
        Hub().Show(static_cast<int32_t>(tab));
      }
    }
    return Shown("SignUpButton");
  }

  // Signed up to the fixture's cup from the Events tab, up to its confirmation, or past it to the cup's Play.
  bool SignUp(bool confirm) {
    if (!ShowCup() || !driver_->TapWhenShown("SignUpButton") || !Shown("PopupButton2")) return false;
    return !confirm || (driver_->TapWhenShown("PopupButton2") && driver_->CloseOffers(nullptr).empty());
  }

  std::unique_ptr<BootedClient> client_;
  std::unique_ptr<ClientDriver> driver_;
};

// Each case reaches its control over the program's screens, covers it, then taps as the play does: the answer names
// the cover, and what the control does did not happen.
TEST_F(CoveredTapTest, ACoveredControlOfEveryKindIsNotTappedAndTheAnswerNamesWhatCoversIt) {
  struct Case {
    const char* control;
    bool tournaments;
    // Up to the control, shown; false when the screens never get there.
    std::function<bool(CoveredTapTest&)> reach;
    // The play's tap, answering why it did not tap.
    std::function<std::string(ClientDriver&)> tap;
    // What the control does has not happened.
    std::function<bool(CoveredTapTest&)> untouched;
  };
  const std::vector<Case> cases = {
      {"the bag's Next (the hub's waiting bag)", false,
       [](CoveredTapTest& t) { return t.driver_->Until([&t] { return t.driver_->HubPopupShown(); }); },
       [](ClientDriver& d) { return d.ClearHub(nullptr); },
       [](CoveredTapTest& t) { return ShownBag(*t.client_) != nullptr; }},
      {"a friend's challenge's Refuse", false,
       [](CoveredTapTest& t) { return t.driver_->ClearHub(nullptr, false).empty() && t.driver_->ChallengeShown(); },
       [](ClientDriver& d) { return d.RefuseFriendlyMatch(nullptr); },
       [](CoveredTapTest& t) {
         return t.driver_->ChallengeShown() && !t.Sent(metagame::BattleRequestsClient::kCancelRoute);
       }},
      {"a friend's challenge's Accept", false,
       [](CoveredTapTest& t) { return t.driver_->ClearHub(nullptr, false).empty() && t.driver_->ChallengeShown(); },
       [](ClientDriver& d) { return d.AcceptFriendlyMatch(); },
       [](CoveredTapTest& t) { return !t.Sent(metagame::BattleRequestsClient::kJoinRoute); }},
      {"the offers' back", false, [](CoveredTapTest& t) { return t.TapFriendsPlay() && t.Shown("OfferInfoBack"); },
       [](ClientDriver& d) { return d.CloseOffers(nullptr); },
       [](CoveredTapTest& t) { return t.driver_->Ui().IsVisible("OfferInfoBack"); }},
      {"the friend's Play", false,
       [](CoveredTapTest& t) {
         if (!t.driver_->ClearHub(nullptr).empty()) return false;
         t.Hub().PresentSocialTab();
         return t.Shown("FriendPlay");
       },
       [](ClientDriver& d) { return d.TapFriendPlay(nullptr); },
       [](CoveredTapTest& t) { return !t.Shown("FriendlySend"); }},
      {"the challenge's send", false,
       [](CoveredTapTest& t) {
         return t.TapFriendsPlay() && t.driver_->CloseOffers(nullptr).empty() && t.Shown("FriendlySend");
       },
       [](ClientDriver& d) { return d.SendChallenge(nullptr); },
       [](CoveredTapTest& t) { return !t.Sent(metagame::BattleRequestsClient::kCreateRoute); }},
      {"the tournament's sign-up", true, [](CoveredTapTest& t) { return t.ShowCup(); },
       [](ClientDriver& d) { return d.SignUp(nullptr); }, [](CoveredTapTest& t) { return !t.Shown("PopupButton2"); }},
      {"the sign-up's confirmation", true, [](CoveredTapTest& t) { return t.SignUp(false); },
       [](ClientDriver& d) { return d.ConfirmSignUp(nullptr); },
       [](CoveredTapTest& t) { return !t.Sent(metagame::EventsClient::kSignUpToTournamentRoute); }},
      {"the tournament's Play", true, [](CoveredTapTest& t) { return t.SignUp(true) && t.Shown("TournamentPlay"); },
       [](ClientDriver& d) { return d.TapTournamentPlay(nullptr); },
       [](CoveredTapTest& t) {
         return !t.Shown("PopupButton1") && !t.Sent(metagame::TournamentMatchmakingClient::kFindMatchRoute);
       }},
      {"the starter item's confirmation", true,
       [](CoveredTapTest& t) {
         return t.SignUp(true) && t.driver_->TapTournamentPlay(nullptr).empty() && t.Shown("PopupButton1");
       },
       [](ClientDriver& d) { return d.ConfirmStarterItem(nullptr); },
       [](CoveredTapTest& t) { return !t.Sent(metagame::TournamentMatchmakingClient::kFindMatchRoute); }},
      {"the end screen's Continue", false,
       [](CoveredTapTest& t) {
         if (!t.driver_->ClearHub(nullptr, false).empty() || !t.driver_->AcceptFriendlyMatch().empty()) return false;
         if (!t.driver_->Until([&t] { return t.Sent(metagame::BattleRequestsClient::kJoinRoute); }) ||
             !t.client_->Host()->StartFriendMatch("Tour2", "Friend One")) {
           return false;
         }
         simulation::KestrumManager* manager = nullptr;
         return t.driver_->Until([&] { return (manager = t.driver_->Manager()) != nullptr; },
                                 ClientDriver::kStepFrames * 2) &&
                t.driver_->PlayMatch(*manager, nullptr) && t.Shown("Continue");
       },
       [](ClientDriver& d) { return d.TapShown("Continue"); },
       [](CoveredTapTest& t) { return !t.driver_->HubShown() && t.driver_->Ui().IsVisible("Continue"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    Boot(c.tournaments);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(c.reach(*this)) << "the screens never showed it";
    Cover();
    EXPECT_THAT(c.tap(*driver_), ::testing::HasSubstr(kCovered));
    EXPECT_TRUE(c.untouched(*this)) << "the covered control was tapped";
  }
}

// A friend's challenge the hub presents over the Events tab leaves the sign-up free to a tap at its centre, yet it is
// in front of it: the play refuses it first, then signs up, and the sign-up it confirms is sent once.
TEST_F(CoveredTapTest, AChallengePresentedOverTheTabIsRefusedBeforeTheSignUpAndTheSignUpIsSentOnce) {
  Boot(true);
  ASSERT_TRUE(ShowCup(false));
  ASSERT_TRUE(driver_->ChallengeShown());
  EXPECT_EQ(driver_->SignUp(nullptr), "");
  EXPECT_TRUE(Sent(metagame::BattleRequestsClient::kCancelRoute)) << "the challenge was not refused";
  EXPECT_FALSE(driver_->ChallengeShown());
  EXPECT_TRUE(Shown("PopupButton2")) << "the confirmation waits behind a challenge";
  EXPECT_EQ(driver_->ConfirmSignUp(nullptr), "");
  EXPECT_TRUE(driver_->Until(
      [this] { return client_->Login()->Initializer().Caches()->TournamentCache->SignedTournament() != nullptr; }));
  driver_->Frames(ClientDriver::kSettleFrames);
  EXPECT_EQ(SentCount(metagame::EventsClient::kSignUpToTournamentRoute), 1);
}

// A popup that comes over the control while the finger is down takes the release: the control's action does not run,
// and the answer says what came over it.
TEST_F(CoveredTapTest, AControlCoveredWhileTheFingerIsDownIsNotReportedAsTapped) {
  Boot(false);
  ASSERT_EQ(driver_->ClearOverTab(nullptr), "");
  ASSERT_TRUE(Shown("HomePlay"));
  bool covered = false;
  const core::Subscription down = client_->World().AddPostLateUpdateHook([&] {
    if (covered || client_->World().GetInput().TouchCount() == 0) return;
    Cover();
    covered = true;
  });
  EXPECT_EQ(driver_->TapShown("HomePlay"), std::string(kCovered) + " as it was tapped");
  EXPECT_FALSE(Shown("btPlay")) << "the tour selection opened";
}

// Over the network the connection reads what came in during the frame, after the screens' updates: a backend that
// answers the search and pushes its failure at once ends it within the frame the tap presents its screen, which
// searches, fails and closes before the driver looks at the screens again. What it saw is kept all the same.
TEST(ClientDriverSearchTest, KeepsWhyASearchFailedThatEndedInTheFrameItsScreenShowed) {
  BootedClient client;
  ClientDriver driver(client);
  ASSERT_EQ(client.ShowMainHub(), 0);
  driver.Frames(ClientDriver::kSettleFrames);
  ASSERT_EQ(driver.ClearOverTab(nullptr), "");
  EXPECT_EQ(driver.LastSearch(), nullptr);
  FakeBackend& backend = client.Backend();
  bool pushed = false;
  const core::Subscription in_frame = client.World().AddPostLateUpdateHook([&] {
    backend.Deliver();
    if (pushed || backend.SentRequests().empty() ||
        backend.SentRequests().back().route != metagame::MatchmakingClient::kFindMatchRoute) {
      return;
    }
    backend.Push(metagame::MatchmakingClient::kFoundMatchRoute,
                 {{"code", "ZET-500"}, {"msg", "no match server answered"}});
    pushed = true;
  });
  ASSERT_EQ(driver.TapShown("HomePlay"), "");
  ASSERT_EQ(driver.TapShown("btPlay"), "");
  ASSERT_TRUE(pushed);
  const match_flow::MatchmakingViewController::SearchOutcome* search = driver.LastSearch();
  ASSERT_NE(search, nullptr);
  EXPECT_EQ(search->searchCode, "ZET-500");
  EXPECT_EQ(search->searchMessage, "no match server answered");
}

}  // namespace
}  // namespace boot
