// The friends tab on the screen bench over the real friends client and the fake backend: the list loaded at each
// presentation and reported at every reload with friends, Play through the fresh look-up, the invite link, a
// pending invite turned into a request and the requests popup, the profile, the request counts reaching the online
// header, Facebook's failure, found accounts and new link with its chest, and nothing reaching a dismissed tab.

#include "ui/screens/social/friends_tab_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/effects/volatile_preferences.h"
#include "core/config/defines.h"
#include "metagame/clients/bags_client.h"
#include "metagame/clients/ranking_client.h"
#include "metagame/clients/sync_client.h"
#include "metagame/clients/sync_provider_test_support.h"
#include "platform/native/share_sheet.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/main_hub/recording_tabs.h"
#include "testing/screens/screen_bench.h"
#include "testing/social/recording_friends.h"
#include "testing/social/recording_settings.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/framework/widgets/tooltip_view.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/friend_cell_view.h"
#include "ui/screens/social/friends_online_view.h"
#include "ui/screens/social/view_templates.h"

namespace social {
namespace {

using core::Json;
using metagame::FriendsClient;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Reply = testing_support::FakeBackend::Reply;
using testing_social::Log;

// The name is "N" plus the id, so a tooltip about "muted" is expected to carry "Nmuted". Left to
// the defaults, a friend is online and not muted, which is the one combination that Play answers
// with the match popup.
Json Friend(const std::string& id, int trophies, const std::string& status = "online", bool mute = false) {
  return {{"playerId", id},       {"name", "N" + id}, {"trophies", trophies},
          {"profilePicture", ""}, {"status", status}, {"mute", mute}};
}
Json Page(std::vector<Json> friends) { return {{"friends", Json(std::move(friends))}}; }
metagame::PlayerRecoveryInfo Account(const std::string& id) {
  return metagame::PlayerRecoveryInfo(id, id + "-secret", "N" + id, 7);
}

// Writes the tab's reports into the same log as the recording screens and hub, so a test can check
// the order between a report and a screen. The Facebook id comes last in its entry, so an empty id
// leaves a trailing space that the expected text must keep.
class RecordingFriendsAnalytics final : public telemetry::NullAnalytics {
 public:
  explicit RecordingFriendsAnalytics(Log log) : log_(std::move(log)) {}
  void EnteredFriendsTab(int32_t count, bool facebook, const std::string& facebookId) override {
    log_->push_back("EnteredFriendsTab " + std::to_string(count) + (facebook ? " fb " : " no-fb ") + facebookId);
  }
  void GeneratedFriendInviteLink(const std::string& link) override { log_->push_back("InviteLink " + link); }
  void SyncWithFacebook(const std::string& location, bool successful, bool newLink) override {
    log_->push_back("SyncWithFacebook " + location + (successful ? " ok" : " failed") + (newLink ? " new" : ""));
  }
  void OpenPendingBag(const metagame::BagPrize& prize, const std::string& prefix) override {
    log_->push_back("OpenPendingBag " + prefix + " " + std::to_string(prize.SoftCurrency()));
  }

 private:
  Log log_;
};

// Puts the real friends, sync and bags clients over the scripted backend, with recorders around
// the tab that share one log. Members are built in the order declared and destroyed in reverse:
// `log` has to precede the recorders that copy it, and the tab comes last so that it goes before
// the objects its services refer to.
class FriendsTabTest : public ::testing::Test {
 protected:
  using Window = framework::EmptyViewController<framework::MainCanvasView>;
  using Provider = metagame::testing::ScriptedSyncProvider;

  // The login and the caches come first because the friends client is built over them. The
  // Facebook provider is added to the sync client before that client is handed on.
  FriendsTabTest() {
    RegisterViewBuilders(World());
    testing_social::RegisterRecordingSettingsTemplates(World());
    backend.Login().LoadAll();
    sync->AddProviders({facebook});
    facebook->Take();
    friends = std::make_shared<FriendsClient>(backend.Client(), sync, backend.Queue(), *Caches().FriendsCache,
                                              *Caches().PlayerCache, bench.Configuration(), ranking, localization);
  }
  engine::World& World() { return bench.World(); }
  const metagame::CacheCollection& Caches() { return backend.Caches(); }
  std::string Text(const std::string& key) { return economy::Localized(World(), key); }
  template <typename... Args>
  std::string Text(const std::string& key, Args&&... arguments) {
    return economy::Localized(World(), key, std::forward<Args>(arguments)...);
  }
  // Empties the log while returning it, so each expectation covers only what happened since the
  // previous call.
  std::vector<std::string> Take() { return std::exchange(*log, {}); }
  const std::string& Me() { return backend.Login().PlayerId(); }
  // The values are matched to the fields of FriendsTabServices by position, so a field added or
  // moved there must be added or moved here too.
  FriendsTabServices Services() {
    return {[this] { log->push_back("Restart"); },
            wireframe,
            analytics,
            mainHub,
            screens,
            sync,
            friends,
            *Caches().BagCache,
            bags,
            *Caches().PlayerCache,
            pictures,
            invites};
  }
  // A new tab in a hub presented on the window; the list's first page is answered with `page` when given.
  void Open() {
    hub = std::make_shared<testing_social::RecordingSettingsHub>(World(), log);
    tab = std::make_shared<FriendsTabViewController>(World(), bench.Builder(kFriendsTabViewTemplate), Services());
    hub->AddViewController(tab);
    window->PresentViewController(hub);
    bench.RunFrames(2);
  }
  // Dismisses without letting go: the fixture still holds the hub and the tab, so a test can push
  // messages at a dismissed tab or present the same one again.
  void Close() {
    window->DismissViewController(hub);
    bench.RunFrames(1);
  }
  std::vector<testing_support::FakeBackend::Sent> Sent(const std::string& route) {
    std::vector<testing_support::FakeBackend::Sent> found;
    for (const auto& sent : backend.SentRequests()) {
      if (sent.route == route) found.push_back(sent);
    }
    return found;
  }
  // Usable only after Open, since it goes through the tab's view and dereferences without a check.
  FriendsTabViewScrollerDelegate& Scroller() { return *tab->TView()->_scroller.Get(); }
  ui::RecyclingList& List() { return *Scroller()._scroller.Get(); }
  // Plays friend `id` as its row would; returns the tooltip texts and whether the finish step ran.
  std::pair<std::vector<std::string>, bool> PlayWith(const std::string& id) {
    // The results are shared with the callbacks because an answer may stay out until after this
    // method has returned, as with the silent look-up in the last test.
    auto texts = std::make_shared<std::vector<std::string>>();
    auto finished = std::make_shared<bool>(false);
    tab->Play(
        id, [texts](const std::string& text) { texts->push_back(text); }, [finished] { *finished = true; });
    backend.Deliver();
    return {*texts, *finished};
  }

  testing_support::FakeBackend backend;
  testing_screens::ScreenBench bench;
  Log log = std::make_shared<std::vector<std::string>>();
  RecordingFriendsAnalytics analytics{log};
  testing_social::RecordingWireframe wireframe{log};
  testing_social::RecordingInboxMainHub mainHub{World(), log};
  testing_social::RecordingFriendsTabScreens screens{bench, log};
  std::shared_ptr<Provider> facebook = std::make_shared<Provider>(metagame::SyncProviderType::Facebook, "Facebook");
  std::shared_ptr<metagame::SyncClient> sync = std::make_shared<metagame::SyncClient>(
      backend.Queue(), backend.Login().MutablePlayer(), *Caches().PlayerCache, bench.Configuration(), analytics);
  testing_support::KeyLocalization localization;
  metagame::RankingClient ranking{backend.Queue(), *Caches().PlayerCache};
  // Built once the sync client has its Facebook provider.
  std::shared_ptr<FriendsClient> friends;
  std::shared_ptr<metagame::BagsClient> bags = std::make_shared<metagame::BagsClient>(
      backend.Queue(), Caches().BagCache, Caches().PlayerCache, Caches().InventoryCache, backend.Configs().BagsConfig(),
      backend.Analytics());
  std::shared_ptr<testing_social::RecordingPictureClient> pictures =
      std::make_shared<testing_social::RecordingPictureClient>();
  services::FriendInviteRequestHandler invites;
  std::shared_ptr<Window> window = std::make_shared<Window>(World(), shared::kWindowViewBuilder);
  std::shared_ptr<testing_social::RecordingSettingsHub> hub;
  std::shared_ptr<FriendsTabViewController> tab;
};

// Follows one tab through its first load, a pushed reload, an empty page, dismissal and a second
// presentation. Each stage takes the log, so a report too many shows up in the next stage.
TEST_F(FriendsTabTest, EveryPresentationLoadsTheListAfreshAndEveryReloadWithFriendsIsReported) {
  // The report names the device's Facebook sign-in, not the account the player record links.
  Caches().PlayerCache->SetSyncProviderId(metagame::SyncProviderType::Facebook, "linked-on-record");
  facebook->logged_id = "signed-in-here";
  backend.AnswerOnce(FriendsClient::kLoadFriendList,
                     Reply::Success(Page({Friend("a", 10), Friend("b", 30, "playing"), Friend("c", 5, "offline")})));
  Open();
  backend.Deliver();
  ASSERT_EQ(Sent(FriendsClient::kLoadFriendList).size(), 1u);
  EXPECT_EQ(Sent(FriendsClient::kLoadFriendList)[0].body, (Json{{"offset", 0}}));
  // The 3 counts the offline friend too. The id is present although the flag says no-fb, so the
  // two come from different sources.
  EXPECT_EQ(Take(), std::vector<std::string>{"EnteredFriendsTab 3 no-fb signed-in-here"});
  // Two online (the playing one counts), three friends and the player on the leaderboard, and the connect row.
  EXPECT_EQ(Scroller().GetNumberOfCells(), 2 + 4 + 2 + 1);
  // With two online friends rows 1 and 2 are friend cells and row 3 is the leaderboard header, so
  // index 2 is the last online friend.
  EXPECT_NE(dynamic_cast<FriendCellView*>(List().CellAtIndex(2)), nullptr);

  // The server's push reloads from the start: reported again. A page without friends is neither reported nor shown.
  backend.AnswerOnce(FriendsClient::kLoadFriendList, Reply::Success(Page({Friend("a", 10)})));
  backend.Push(FriendsClient::kFriendListUpdate, Json::object());
  // Signing out after the push but before its answer is delivered shows that the id is read when
  // the report is made, not when the tab was presented.
  facebook->logged = false;
  backend.RunFor(0.1f);
  EXPECT_EQ(Take(), std::vector<std::string>{"EnteredFriendsTab 1 no-fb "}) << "signed out: the empty text";
  backend.AnswerOnce(FriendsClient::kLoadFriendList, Reply::Success(Page({})));
  // Asks the client directly instead of through a push; the empty page must leave the log empty.
  friends->FriendListLoad(false);
  backend.RunFor(0.1f);
  EXPECT_THAT(Take(), IsEmpty());

  // Dismissed, the tab hears no more; presented again, it loads from scratch.
  Close();
  backend.Answer(FriendsClient::kLoadFriendList, Reply::Success(Page({Friend("d", 1), Friend("e", 2)})));
  // The push arrives while the tab is dismissed, and an answer with two friends is ready, so a
  // subscription left behind would show as a report.
  backend.Push(FriendsClient::kFriendListUpdate, Json::object());
  backend.RunFor(0.1f);
  EXPECT_THAT(Take(), IsEmpty());
  // The same hub and tab objects come back, so this covers subscribing again and not merely a new
  // tab's first load. The device is still signed out, hence the empty id.
  window->PresentViewController(hub);
  backend.RunFor(0.1f);
  EXPECT_EQ(Take(), std::vector<std::string>{"EnteredFriendsTab 2 no-fb "});
}

// Runs Play through every outcome: the player themself, a match, the three refusals and a failed
// look-up. The finish step is checked for the cached friends and for the failure.
TEST_F(FriendsTabTest, PlayFollowsTheFreshLookupAndAlwaysRestoresTheRow) {
  backend.Answer(FriendsClient::kLoadFriendList,
                 Reply::Success(Page({Friend("on", 1), Friend("muted", 2, "online", true), Friend("off", 3, "offline"),
                                      Friend("busy", 4, "finding")})));
  Open();
  backend.Deliver();
  // Drops the report of the list load, so the first case sees only what Play logs.
  Take();
  struct Case {
    std::string id;
    std::vector<std::string> tooltips;
    std::vector<std::string> log;
  };
  // The muted friend is online and is still refused, so being online is not enough. "finding"
  // gives the same tooltip as "playing" does further down.
  const std::vector<Case> cases = {
      {Me(), {Text("social_friends_play_you")}, {}},
      {"on", {}, {"FriendlyMatch on"}},
      {"muted", {Text("social_friends_play_mute", "Nmuted")}, {}},
      {"off", {Text("social_friends_play_offline", "Noff")}, {}},
      {"busy", {Text("social_friends_play_match", "Nbusy")}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const auto [tooltips, finished] = PlayWith(c.id);
    EXPECT_EQ(tooltips, c.tooltips);
    EXPECT_TRUE(finished);
    EXPECT_EQ(Take(), c.log);
  }
  // All five cases were settled without a single look-up request, so the loaded list was enough
  // for them.
  EXPECT_THAT(Sent(FriendsClient::kLoadFriend), IsEmpty());

  // Not in the cache: the server's answer decides, Playing though the list had the player online.
  backend.AnswerOnce(FriendsClient::kLoadFriend, Reply::Success({{"friend", Friend("new", 9, "playing")}}));
  EXPECT_EQ(PlayWith("new").first, std::vector<std::string>{Text("social_friends_play_match", "Nnew")});
  // On an error no tooltip appears; the player gets the general message instead, and the finish
  // step still runs so that the row does not stay blocked.
  backend.AnswerOnce(FriendsClient::kLoadFriend, Reply::Error("ZET-404"));
  const auto [tooltips, finished] = PlayWith("gone");
  EXPECT_THAT(tooltips, IsEmpty());
  EXPECT_TRUE(finished);
  EXPECT_EQ(Take(), std::vector<std::string>{"Message " + Text("unknown_error")});
}

TEST_F(FriendsTabTest, ThePendingInviteBecomesARequestOnceAndThenOpensTheRequestsPopup) {
  // The invite has to be there before Open, because presenting the tab is what turns it into a
  // request.
  invites.ReceiveInvite("friend-7");
  Open();
  // The invite is used up at presentation, before the server has answered; the popup follows only
  // after the delivery below.
  EXPECT_FALSE(invites.HasPendingInvite());
  backend.Deliver();
  ASSERT_EQ(Sent(FriendsClient::kCreateFriendRequestFromInvite).size(), 1u);
  EXPECT_EQ(Sent(FriendsClient::kCreateFriendRequestFromInvite)[0].body, (Json{{"friendID", "friend-7"}}));
  EXPECT_THAT(Take(), ElementsAre("Present Requests"));
  screens.screens.at(0)->close();
  EXPECT_THAT(Take(), ElementsAre("Dismiss Requests"));
  EXPECT_EQ(mainHub.PresentedViewController(), nullptr);
  Close();
  window->PresentViewController(hub);
  backend.Deliver();
  // Still one request after the second presentation: a used invite is not sent again.
  EXPECT_EQ(Sent(FriendsClient::kCreateFriendRequestFromInvite).size(), 1u);
}

TEST_F(FriendsTabTest, TheInviteLinkCarriesThePlayersIdAndTheShareFlagClearsOnResume) {
  Open();
  auto sheet = std::make_shared<native::DesktopShareSheet>();
  // The sheet is installed in the world before the invite, so the share lands in `shared` where
  // the test can read it.
  native::InstallShareSheet(World(), sheet);
  Take();
  tab->CreateInvite();
  const std::string link = std::string(core::Defines::socialShareURL) + "/invite?id=" + Me();
  ASSERT_EQ(sheet->shared.size(), 1u);
  EXPECT_EQ(sheet->shared[0].title, Text("battle_invite_title"));
  EXPECT_EQ(sheet->shared[0].text, Text("battle_invite_message", link));
  EXPECT_THAT(Take(), ElementsAre("InviteLink " + link));
  EXPECT_TRUE(assets::VolatilePreferences::Of(World()).WaitingForShareResponse());
  // Going to the background must keep the flag, since the share is still open then; only the
  // resume below clears it.
  hub->OnApplicationPause(true);
  EXPECT_TRUE(assets::VolatilePreferences::Of(World()).WaitingForShareResponse());
  hub->OnApplicationPause(false);
  EXPECT_FALSE(assets::VolatilePreferences::Of(World()).WaitingForShareResponse());
}

TEST_F(FriendsTabTest, TheProfileOpensInTheHubsQueueAndItsCloseDestroysIt) {
  Open();
  Take();
  // The 0 in the expected entry is the tab of the profile hub, the second argument of the factory
  // method.
  tab->DisplayProfile("f-1");
  EXPECT_THAT(Take(), ElementsAre("Present Profile(f-1,0)"));
  screens.screens.at(0)->close();
  EXPECT_THAT(Take(), ElementsAre("Dismiss Profile(f-1,0)"));
}

TEST_F(FriendsTabTest, RequestCountsReachTheOnlineHeaderOnlyWhileTheTabIsShown) {
  backend.Answer(metagame::FriendsClient::kNumFriendRequestsGet, Reply::Success({{"numRequests", 3}}));
  backend.Answer(FriendsClient::kLoadFriendList, Reply::Success(Page({Friend("a", 1)})));
  Open();
  backend.Deliver();
  // Row 0 is the online header. The pointer is kept past Close to see whether a later push still
  // changes its text.
  auto* header = dynamic_cast<FriendsOnlineView*>(List().CellAtIndex(0));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->_txRequestsNum.Get()->GetText(), "3");
  // No delivery is needed here: a pushed count reaches the header at once, while the first count
  // came as the answer to a request.
  backend.Push(FriendsClient::kNumRequestsUpdate, {{"numRequests", 12}});
  EXPECT_EQ(header->_txRequestsNum.Get()->GetText(), "12");
  Close();
  backend.Push(FriendsClient::kNumRequestsUpdate, {{"numRequests", 0}});
  // The text stays at 12 instead of turning to 0, so the dismissed tab no longer passes counts on.
  EXPECT_EQ(header->_txRequestsNum.Get()->GetText(), "12");
}

TEST_F(FriendsTabTest, AFailedFacebookSyncRestoresTheConnectControlAndShowsTheErrorPopup) {
  facebook->logged = false;
  facebook->login = "failure";
  Open();
  Take();
  bool cancelled = false;
  // The failure comes back within the call, so the cancel step has already run when the next line
  // checks it, without a delivery.
  tab->ConnectFacebook([&cancelled] { cancelled = true; });
  EXPECT_TRUE(cancelled);
  EXPECT_THAT(Take(), ElementsAre("SyncWithFacebook friends failed"));
  ASSERT_EQ(screens.genericPopups.size(), 1u);
  EXPECT_EQ(mainHub.PresentedViewController(),
            std::dynamic_pointer_cast<framework::IViewController>(screens.genericPopups[0]));
  EXPECT_EQ(bench.TextOf("PopupMessage"), Text("popup_sync_account_duplicate_error_message", "Facebook"));
}

TEST_F(FriendsTabTest, AccountsOfOtherPlayersEachGetAConfirmationPopupInTheQueue) {
  facebook->login = "success";
  facebook->found = {Account("one"), Account("two")};
  Open();
  Take();
  tab->ConnectFacebook(nullptr);
  backend.Deliver();
  // The sync counts as successful but not as a new link, because the accounts found belong to
  // other players.
  EXPECT_THAT(Take(), ElementsAre("SyncWithFacebook friends ok"));
  EXPECT_EQ(screens.accountPopups.size(), 2u);
  // Both popups are built at once, but only the first is on screen; the second waits behind it.
  EXPECT_EQ(mainHub.PresentedViewController(),
            std::dynamic_pointer_cast<framework::IViewController>(screens.accountPopups.at(0)));
}

// Follows the chest from the link answer, which carries the pending "gold" bag, through the
// opening to the currency counters. The hub must end up with no screen presented.
TEST_F(FriendsTabTest, ANewLinkReplacesThePendingBagsAndOpensTheAccountLinkChest) {
  facebook->login = "success";
  facebook->link_answer = {{"pendingChests", {metagame::testing::PendingChest("gold")}}};
  backend.Answer(metagame::BagsClient::kOpenPendingChestRoute,
                 Reply::Success({{"openingChestId", "o"},
                                 {"reward", {{"softCurrency", 25}, {"hardCurrency", 3}, {"items", Json::array()}}}}));
  Open();
  Take();
  tab->ConnectFacebook(nullptr);
  // Both entries are there before any delivery: the chest screen opens first, and its prize
  // arrives with the server's answer.
  EXPECT_THAT(Take(), ElementsAre("SyncWithFacebook friends ok new", "BagOpen gold"));
  backend.Deliver();
  EXPECT_THAT(Take(), ElementsAre("OpenPendingBag FacebookAccountLinkBag 25", "BagPrize"));
  screens.bagScreens.at(0)->Leave();
  // Read after the reward has been added, so the counters must start from the balance without it:
  // if the cache holds 1000 coins now, the entry is "Coins 975 +25".
  const int64_t coins = Caches().PlayerCache->SoftCurrency();
  const int32_t gems = Caches().PlayerCache->HardCurrency();
  EXPECT_THAT(Take(),
              ElementsAre("Coins " + std::to_string(coins - 25) + " +25", "Gems " + std::to_string(gems - 3) + " +3"));
  EXPECT_EQ(mainHub.PresentedViewController(), nullptr);
}

TEST_F(FriendsTabTest, DismissingCancelsThePendingPicturesAndLookups) {
  backend.Answer(FriendsClient::kLoadFriendList, Reply::Success(Page({Friend("a", 1)})));
  Open();
  backend.Deliver();
  // Without at least one picture asked for, the comparison of the two counts at the end would hold
  // for 0 and 0 and prove nothing.
  ASSERT_FALSE(pictures->asked.empty());
  // The look-up gets no answer, so it is still open when the tab is dismissed; neither a tooltip
  // step nor a message may follow.
  backend.AnswerOnce(FriendsClient::kLoadFriend, Reply::Silence());
  PlayWith("stranger");
  Take();
  Close();
  EXPECT_EQ(pictures->cancelled.size(), pictures->asked.size());
  EXPECT_THAT(Take(), IsEmpty());
}

}  // namespace
}  // namespace social
