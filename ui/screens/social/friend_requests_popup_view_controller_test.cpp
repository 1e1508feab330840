// The friend-requests popup on the screen bench over the real friends client and the fake backend: the list from
// the server's answer (nothing without requests), the all-controls faded and dead without requests, the sticky
// title only for long lists scrolled, one answer removing its row at once, and accept-all and refuse-all closing
// the popup without waiting.

#include "ui/screens/social/friend_requests_popup_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "metagame/clients/ranking_client.h"
#include "metagame/clients/sync_client.h"
#include "metagame/clients/sync_provider_test_support.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/screens/screen_bench.h"
#include "testing/social/recording_friends.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/friend_request_cell_view.h"
#include "ui/screens/social/view_templates.h"

namespace social {
namespace {

using core::Json;
using metagame::FriendsClient;
using ::testing::ElementsAre;
using Reply = testing_support::FakeBackend::Reply;

// Builds the server's list answer. Request 1, for example, has id "r1", name "Nr1", picture
// "pic-r1" and 1 trophy; a count of 0 gives an empty array.
Json Requests(int count) {
  Json list = Json::array();
  for (int i = 0; i < count; ++i) {
    const std::string id = "r" + std::to_string(i);
    list.push_back({{"playerId", id}, {"name", "N" + id}, {"profilePicture", "pic-" + id}, {"trophies", i}});
  }
  return {{"requests", list}};
}

// Logs the five popup events in call order, so a test can check both what was reported and in
// which sequence. The log is not cleared between openings.
class RecordingRequestsAnalytics final : public telemetry::NullAnalytics {
 public:
  void EnteredFriendRequestsPopup(int32_t count) override { log.push_back("Entered " + std::to_string(count)); }
  void AcceptFriendRequest(const std::string& id) override { log.push_back("Accept " + id); }
  void AcceptAllFriendRequests() override { log.push_back("AcceptAll"); }
  void RejectFriendRequest(const std::string& id) override { log.push_back("Reject " + id); }
  void RejectAllFriendRequests() override { log.push_back("RejectAll"); }
  std::vector<std::string> log;
};

// Member order matters here: backend, bench and analytics come first because the initializers of
// later members use them. Window and popup come last, so they are destroyed before the clients and
// analytics the popup relies on.
class FriendRequestsPopupTest : public ::testing::Test {
 protected:
  using Window = framework::EmptyViewController<framework::MainCanvasView>;

  // The view builders must be registered before Open builds a popup. The friends client is created
  // here rather than in its initializer, so that it comes after the login and after the sync
  // client has its provider.
  FriendRequestsPopupTest() {
    RegisterViewBuilders(bench.World());
    backend.Login().LoadAll();
    sync->AddProviders({facebook});
    friends =
        std::make_shared<FriendsClient>(backend.Client(), sync, backend.Queue(), *backend.Caches().FriendsCache,
                                        *backend.Caches().PlayerCache, bench.Configuration(), ranking, localization);
  }
  // The popup presented on the window with `count` requests on the server.
  void Open(int count, int remoteCount) {
    // Both answers are scripted before the popup exists, because its constructor already asks for
    // the count. The two numbers are separate since the count and the list are separate requests.
    backend.Answer(FriendsClient::kListFriendRequests, Reply::Success(Requests(count)));
    backend.Answer(FriendsClient::kNumFriendRequestsGet, Reply::Success({{"numRequests", remoteCount}}));
    popup = std::make_shared<FriendRequestsPopupViewController>(
        bench.World(), bench.Builder(kFriendRequestsPopupViewTemplate), friends, pictures, analytics);
    // The callback only counts closes and leaves the popup presented, so a test can still inspect
    // the view and must dismiss it itself.
    popup->SetupCallback([this] { ++closes; });
    window->PresentViewController(popup);
    backend.Deliver();
    bench.RunFrames(2);
  }
  FriendRequestsPopupView& View() { return *popup->TView(); }
  ui::RecyclingList& List() { return *View()._scroller.Get()->_scroller.Get(); }
  // Both signs are checked on both buttons, since the view sets alpha and interactability
  // separately. Exact float comparison works because the alphas are assigned constants, not
  // computed values.
  bool AllControlsLive() {
    return View()._btAccept.Get()->IsInteractable() && View()._btRefuse.Get()->IsInteractable() &&
           View()._btAcceptGroup.Get()->Alpha() == 1.0f && View()._btRefuseGroup.Get()->Alpha() == 1.0f;
  }
  bool AllControlsFaded() {
    return !View()._btAccept.Get()->IsInteractable() && !View()._btRefuse.Get()->IsInteractable() &&
           View()._btAcceptGroup.Get()->Alpha() == FriendRequestsPopupView::kDisabledAlpha &&
           View()._btRefuseGroup.Get()->Alpha() == FriendRequestsPopupView::kDisabledAlpha;
  }
  // Counts requests as soon as they are sent, answered or not, over the whole life of the fixture;
  // each match adds 1.
  size_t SentTo(const std::string& route) {
    size_t count = 0;
    for (const auto& sent : backend.SentRequests()) count += sent.route == route;
    return count;
  }

  testing_support::FakeBackend backend;
  testing_screens::ScreenBench bench;
  RecordingRequestsAnalytics analytics;
  std::shared_ptr<metagame::testing::ScriptedSyncProvider> facebook =
      std::make_shared<metagame::testing::ScriptedSyncProvider>(metagame::SyncProviderType::Facebook, "Facebook");
  std::shared_ptr<metagame::SyncClient> sync =
      std::make_shared<metagame::SyncClient>(backend.Queue(), backend.Login().MutablePlayer(),
                                             *backend.Caches().PlayerCache, bench.Configuration(), analytics);
  testing_support::KeyLocalization localization;
  metagame::RankingClient ranking{backend.Queue(), *backend.Caches().PlayerCache};
  std::shared_ptr<FriendsClient> friends;
  std::shared_ptr<testing_social::RecordingPictureClient> pictures =
      std::make_shared<testing_social::RecordingPictureClient>();
  std::shared_ptr<Window> window = std::make_shared<Window>(bench.World(), shared::kWindowViewBuilder);
  std::shared_ptr<FriendRequestsPopupViewController> popup;
  int closes = 0;
};

// With no requests even the header is absent, so the cell count is 0 and not 1. The opening is
// still reported, as "Entered 0".
TEST_F(FriendRequestsPopupTest, WithoutRequestsTheListIsEmptyAndTheAllControlsAreFadedAndDead) {
  Open(0, 0);
  EXPECT_EQ(List().NumberOfCells(), 0);
  EXPECT_TRUE(View()._pnNoRequest.Get()->ActiveSelf());
  EXPECT_TRUE(AllControlsFaded());
  // The button is not interactable, so the press must not reach the handler: no close and nothing
  // sent.
  View()._btAccept->Press();
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(SentTo(FriendsClient::kAcceptAllFriendRequests), 0u);
  EXPECT_THAT(analytics.log, ElementsAre("Entered 0"));
}

TEST_F(FriendRequestsPopupTest, EachAnswerRemovesItsRowAtOnceAndTheLastOneShowsTheEmptyPanel) {
  Open(2, 2);
  // Two requests plus the header make three cells.
  ASSERT_EQ(List().NumberOfCells(), 3);
  EXPECT_EQ(View()._txRequestNum.Get()->GetText(), "(2)");
  EXPECT_TRUE(AllControlsLive());
  EXPECT_FALSE(View()._pnNoRequest.Get()->ActiveSelf());
  auto* header = dynamic_cast<FriendRequestsRequestsView*>(List().CellAtIndex(0));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->_txRequestsNum.Get()->GetText(), "(2)");
  // Index 1 is the first request, since the header takes index 0.
  auto* first = dynamic_cast<FriendRequestCellView*>(List().CellAtIndex(1));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Info().PlayerId, "r0");
  EXPECT_TRUE(first->_btRequestAccept.Get()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(first->_btRequestSuggestionInvite.Get()->GetGameObject().ActiveSelf());

  first->_btRequestAccept->Press();
  // No delivery happens between the press and this check, so the drop from 3 to 2 comes from the
  // local cache and not from a server answer.
  EXPECT_EQ(List().NumberOfCells(), 2);
  // The press reloaded the list, so the row is fetched again instead of reusing the earlier
  // pointer. The remaining request has moved up to index 1.
  auto* second = dynamic_cast<FriendRequestCellView*>(List().CellAtIndex(1));
  ASSERT_NE(second, nullptr);
  second->_btRequestRefuse->Press();
  // The last answer takes the header with it, so the count goes from 2 straight to 0.
  EXPECT_EQ(List().NumberOfCells(), 0);
  EXPECT_TRUE(View()._pnNoRequest.Get()->ActiveSelf());
  EXPECT_TRUE(AllControlsFaded());
  EXPECT_THAT(analytics.log, ElementsAre("Entered 2", "Accept r0", "Reject r1"));
  backend.Deliver();
  EXPECT_EQ(SentTo(FriendsClient::kAcceptFriendRequest), 1u);
  EXPECT_EQ(SentTo(FriendsClient::kRefuseFriendRequest), 1u);
  // Answering requests one by one leaves the popup open, even when the list runs empty.
  EXPECT_EQ(closes, 0);
}

TEST_F(FriendRequestsPopupTest, TheStickyTitleShowsOnlyForMoreThanSevenRequestsScrolledByOneOrMore) {
  struct Case {
    int requests;
    float scroll;
    bool shown;
  };
  // Seven requests fail on the count however far they are scrolled, eight at 0 fail on the
  // position, and eight at exactly 1 pass because that bound is inclusive.
  for (const Case& c : std::vector<Case>{{7, 200.0f, false}, {8, 0.0f, false}, {8, 1.0f, true}, {12, 300.0f, true}}) {
    Open(c.requests, c.requests);
    List().SetScrollPosition(c.scroll);
    // Setting the position alone does not move the title; the delegate compares it in its next
    // Update, so one frame must run.
    bench.RunFrames(1);
    EXPECT_EQ(View()._topRequestTitle.Get()->ActiveSelf(), c.shown) << c.requests << " at " << c.scroll;
    // Each case opens a new popup, so the old one is dismissed and destroyed first. The next
    // delegate then starts with the title off, and no case inherits the result of the one before.
    window->DismissViewController(popup);
    popup->Destroy();
    bench.RunFrames(1);
  }
}

TEST_F(FriendRequestsPopupTest, AcceptAllAndRefuseAllCloseAtOnceWithoutWaitingForTheServer) {
  for (const bool accept : {true, false}) {
    // Both passes share one fixture, so the close count is reset. The analytics log keeps growing,
    // which is why only its last entry is compared below.
    closes = 0;
    Open(3, 3);
    (accept ? View()._btAccept : View()._btRefuse)->Press();
    EXPECT_EQ(closes, 1);
    // The cache is already empty although the server has not answered yet; the delivery comes
    // further down.
    EXPECT_EQ(friends->FriendRequestsNum(), 0);
    EXPECT_EQ(analytics.log.back(), accept ? "AcceptAll" : "RejectAll");
    // Closed while the route is still unanswered.
    EXPECT_EQ(SentTo(accept ? FriendsClient::kAcceptAllFriendRequests : FriendsClient::kRefuseAllFriendRequests), 1u);
    // Lets the answer arrive before the next pass scripts its own list, so the two passes do not
    // mix.
    backend.Deliver();
    window->DismissViewController(popup);
    popup->Destroy();
  }
}

TEST_F(FriendRequestsPopupTest, APictureForARowRecycledToAnotherRequestIsNotShownAndDismissCancelsTheRest) {
  Open(1, 1);
  auto* row = dynamic_cast<FriendRequestCellView*>(List().CellAtIndex(1));
  ASSERT_NE(row, nullptr);
  metagame::FriendRequestInfo other;
  other.PlayerId = "x";
  other.ProfilePicture = "pic-x";
  // Setting the row up again by hand stands for recycling. Two pictures are now pending for the
  // same row, "pic-r0" and "pic-x", and only the second matches what it shows.
  row->Setup(other, *popup, false);
  // The late answer carries "pic-r0" while the row holds "pic-x", so the image stays hidden as
  // Setup left it.
  pictures->Answer("pic-r0");
  EXPECT_FALSE(row->_imPlayer.Get()->GetGameObject().ActiveSelf());
  pictures->Answer("pic-x");
  EXPECT_TRUE(row->_imPlayer.Get()->GetGameObject().ActiveSelf());
  window->DismissViewController(popup);
  // The sizes match although both pictures were answered: the controller registers each request
  // and removes none when its answer comes, so dismissal passes them all to the client.
  EXPECT_EQ(pictures->cancelled.size(), pictures->asked.size());
}

}  // namespace
}  // namespace social
