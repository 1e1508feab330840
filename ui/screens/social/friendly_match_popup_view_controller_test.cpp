// The friendly-match popup over the fake backend's battle-request routes and pushes: a challenge and its answer run
// to the friendly matchmaking screen, which takes the found match to the match factory's friends match; the popup's
// states end as their table says; the settings rows offer, clamp and read back their options.

#include "ui/screens/social/friendly_match_popup_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "metagame/clients/battle_requests_client.h"
#include "metagame/clients/player_client.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/social/recording_friendly_match.h"
#include "testing/social/recording_friends_client.h"
#include "ui/screens/match_flow/friend_matchmaking_handler.h"
#include "ui/screens/match_flow/matchmaking_flow_test_support.h"
#include "ui/screens/social/friends_matchmaking_view_controller.h"
#include "ui/screens/social/view_templates.h"

namespace social {
namespace {

using core::Json;
using metagame::BattleRequestsClient;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing_support::ScriptedGameplayClient;
using Reply = ::testing_support::FakeBackend::Reply;
using Log = std::vector<std::string>;

// Taking the rig's own opponent id makes the player who is challenged here the same one the pushed
// match is found against, so one id runs through the whole flow.
constexpr const char* kFriend = match_flow::testing_support::MatchmakingFlowRig::kOpponentId;
constexpr const char* kOther = "friend-2";

bool Has(const Log& log, const std::string& entry) { return std::find(log.begin(), log.end(), entry) != log.end(); }

// The name is derived from the id with the same "n-" prefix that Friend uses, so a label check
// gives the same text whether the popup took the name from the request or from the friends list.
Json Member(const std::string& id) { return {{"id", id}, {"name", "n-" + id}, {"providerUserPicURL", "pic"}}; }

// A held request between `from` (team A) and `to`.
Json Request(const std::string& matchId, const std::string& from, const std::string& to, int32_t levelCap,
             const std::string& tourId, bool allowAllStrings) {
  // The same shape serves as a push from a friend and as the backend's reply to the player's own
  // create, where the player is `from`. levelCap is the value on the wire, so a request without a
  // cap has to pass the highest level plus one.
  return {{"friendMatchId", matchId},           {"levelCap", levelCap},    {"tourId", tourId},
          {"allowAllStrings", allowAllStrings}, {"joined", Json::array()}, {"teamA", Json::array({Member(from)})},
          {"teamB", Json::array({Member(to)})}};
}

metagame::FriendInfo Friend(const std::string& id) {
  metagame::FriendInfo info;
  info.PlayerId = id;
  info.Name = "n-" + id;
  info.ProfilePicture = "pic-" + id;
  return info;
}

// The popup's reports, by name.
class FriendReports final : public telemetry::NullAnalytics {
 public:
  // Entries are kept in the order the popup made them. A test that compares the whole list
  // therefore also proves that no other overridden report was made.
  Log reports;
  void EnteredFriendMatchCreatePopup(const metagame::BattleTeamMemberInfo& opponent) override {
    reports.push_back("Entered " + opponent.Id());
  }
  void FriendMatchInvitationSent(const metagame::BattleTeamMemberInfo& opponent, int32_t levelCap, bool allStrings,
                                 const std::string& tourId) override {
    // The settings are flattened into one entry: a cap of 2 with only the nylon string on Tour2
    // against friend-2 reads "Sent friend-2 2 nylon Tour2".
    reports.push_back("Sent " + opponent.Id() + " " + std::to_string(levelCap) + " " + (allStrings ? "all" : "nylon") +
                      " " + tourId);
  }
  void FriendMatchInvitationReceived(const metagame::BattleRequestInfo& request) override {
    reports.push_back("Received " + request.MatchId());
  }
  void FriendMatchInvitationAccepted(const metagame::BattleTeamMemberInfo& opponent,
                                     const metagame::BattleRequestInfo& request) override {
    reports.push_back("Accepted " + opponent.Id() + " " + request.MatchId());
  }
  void FriendMatchInvitationRejected(const metagame::BattleTeamMemberInfo& opponent,
                                     const metagame::BattleRequestInfo& request) override {
    reports.push_back("Rejected " + opponent.Id() + " " + request.MatchId());
  }
  void FriendMatchInvitationCancelled(const metagame::BattleTeamMemberInfo& opponent,
                                      const metagame::BattleRequestInfo& request) override {
    reports.push_back("Cancelled " + opponent.Id() + " " + request.MatchId());
  }
  void FriendMatchInvitationMute(const metagame::BattleTeamMemberInfo& opponent,
                                 const metagame::BattleRequestInfo& request) override {
    reports.push_back("Mute " + opponent.Id() + " " + request.MatchId());
  }
};

// The matchmaking rig with the real battle-requests client over the fake backend, a friends client that knows kFriend
// and kOther, and the popup over recording hub and screens.
class FriendlyMatchRig : public match_flow::testing_support::MatchmakingFlowRig {
 public:
  FriendlyMatchRig() {
    // The builders have to be registered before Build, because the popup is given only the name of
    // its view builder.
    RegisterViewBuilders(bench.World());
    // The login's own requests go: each test holds only the ones it pushes.
    metagame::BattlesRequestCache& held = *Caches().BattleRequestsCache;
    while (!held.GetRequests().empty()) held.RemoveRequest(held.GetRequests().front().MatchId());
    // These two are the only ids the friends client knows. Playing on any other id, such as
    // "stranger", takes the popup down its unknown-friend path.
    friends->known = {Friend(kFriend), Friend(kOther)};
    battle->SetClientFactory(&gameplayFactory);
    // Without this subscription the pushes sent by PushRequest, PushCancel and PushFound would not
    // reach the client. The destructor's Dispose is its counterpart.
    battle->Subscribe();
    Build();
  }
  ~FriendlyMatchRig() {
    battle->Dispose();
    // The screens go while the hub they take the wallet from is still here.
    bench.Wireframe().Destroy();
    if (popup) popup->Destroy();
  }

  // A new popup, registered, whose close step the hub's log records.
  void Build() {
    // Build may run more than once in a test, so the earlier popup is destroyed before its
    // successor registers. The services are handed over at construction, which means that a test
    // replacing popupTours must call Build again for the popup to use the new collection.
    if (popup) popup->Destroy();
    popup = std::make_shared<FriendlyMatchPopupViewController>(
        bench.World(), kFriendlyMatchPopupViewBuilder,
        FriendlyMatchPopupViewController::Services{
            flowWireframe, hub, sharedScreens, friends, playerClient, battle, pictures,
            *backend.Configs().ToursConfig(), backend.Configs().ItemsConfig(), *Caches().InventoryCache, *popupTours,
            *bench.Library(), bench.Configuration(), friendReports, texts});
    // Close steps go into the same list as the hub's own calls, so one comparison checks their
    // relative order, for example an arena load followed by a close.
    popup->SetCloseAction([this] { hub.calls.push_back("Close"); });
    popup->Register();
  }
  // Opened and presented, as the hub does it.
  void Play(const std::string& friendId = kFriend) {
    // The popup is set up for the friend before it is presented, and Deliver then lets the fake
    // backend's pending answers arrive, so a test sees the popup in its settled state.
    popup->SetupPlay(friendId);
    bench.Wireframe().PresentViewController(popup, nullptr);
    backend.Deliver();
  }
  void Answer() {
    // SetupRequest takes no id: the popup picks the request from those held. A test must push one
    // first, and with two held the first one pushed is shown.
    popup->SetupRequest();
    bench.Wireframe().PresentViewController(popup, nullptr);
    backend.Deliver();
  }
  void PushRequest(const Json& request) {
    backend.Push(BattleRequestsClient::kRequestPushRoute, {{"payload", request}});
  }
  void PushCancel(const std::string& canceller) {
    // A cancel names the player who cancelled and carries no match id, so whether it concerns the
    // request on view has to be decided by the player.
    backend.Push(BattleRequestsClient::kCancelPushRoute, {{"payload", {{"cancellerId", canceller}}}});
  }
  // The found match of a friendly match against kFriend; its gameplay client.
  ScriptedGameplayClient* PushFound() {
    Json push = Match();
    push["matchType"] = "friendMatch";
    // Comparing the count before and after the push shows whether this push made a gameplay
    // client. A null result means that nobody was waiting for a match any more, which several
    // table rows use as their proof.
    const size_t before = gameplayFactory.made.size();
    backend.Push(BattleRequestsClient::kMatchFoundRoute, push);
    return gameplayFactory.made.size() == before ? nullptr : gameplayFactory.made.back();
  }
  std::vector<Json> Bodies(const std::string& route) {
    std::vector<Json> bodies;
    for (const auto& sent : backend.SentRequests()) {
      if (sent.route == route) bodies.push_back(sent.body);
    }
    return bodies;
  }
  std::vector<std::string> Messages() {
    std::vector<std::string> messages;
    for (const std::string& call : flowWireframe.calls) {
      // The prefix "ShowMessage(" is 12 characters long, and the 13 also takes off the closing
      // bracket: "ShowMessage(abc)" has 16 characters, so 3 are kept from position 12, giving
      // "abc".
      if (call.starts_with("ShowMessage(")) messages.push_back(call.substr(12, call.size() - 13));
    }
    return messages;
  }
  FriendlyMatchPopupView& View() { return *popup->TView(); }
  int32_t MaxLevel() { return backend.Configs().ItemsConfig()->GetMaximumLevelAnItemMayHave(); }
  std::string ActiveString() const {
    // A deck without a string, or a string without an item id, reads as an empty text, so callers
    // can compare the result without checking for a missing value.
    const auto item = Caches().InventoryCache->ActiveDeck().TryGetItemInfo(gameplay_data::ItemType::String);
    return item && item->ItemId() ? *item->ItemId() : "";
  }
  std::string Me() { return backend.Login().PlayerId(); }

  // The order of the members below matters. They are initialized from top to bottom, and destroyed
  // in reverse, so the popup, declared last, releases its pointer before the services it was given
  // go away.
  std::shared_ptr<testing_social::RecordingFriendsClient> friends =
      std::make_shared<testing_social::RecordingFriendsClient>();
  testing_social::RecordingFriendlyMatchHub hub;
  std::shared_ptr<testing_social::RecordingFriendlyMatchScreens> sharedScreens =
      std::make_shared<testing_social::RecordingFriendlyMatchScreens>(
          bench.World(),
          [this](shared::IWalletViewController* wallet, const gameplay_data::FriendMatchConfiguration& configuration) {
            // The factory builds the real friendly screen and keeps it in `friendly`, so a test
            // can compare it with the root controller. Its handler uses the rig's recording
            // matchFactory, which is where the configuration chosen in the popup can be read back
            // at the end.
            friendly = std::make_shared<FriendsMatchmakingViewController>(
                bench.World(), match_flow::kMatchmakingViewBuilder,
                std::make_unique<match_flow::FriendMatchmakingHandler>(matchFactory, *Caches().PlayerCache,
                                                                       *backend.Client(), reports, configuration,
                                                                       bench.Configuration()),
                Deps(), [this] { ++restarts; }, wallet, configuration);
            return friendly;
          });
  // This is bound by dereferencing sharedScreens, so it must stay declared after it.
  testing_social::RecordingFriendlyMatchScreens& screens = *sharedScreens;
  // The client works on the login's own request cache, the one the constructor empties, so a
  // pushed request can be observed through Caches() as well as through the popup.
  std::shared_ptr<BattleRequestsClient> battle = std::make_shared<BattleRequestsClient>(
      backend.Client(), backend.Queue(), dataFactory, *Caches().BattleRequestsCache, *Caches().RegionCache,
      backend.Login().Preferences());
  // The popup's tour bundles: none to load unless a test says otherwise.
  std::unique_ptr<assets::TourAssetsCollection> popupTours = std::make_unique<assets::TourAssetsCollection>();
  FriendReports friendReports;
  std::shared_ptr<FriendsMatchmakingViewController> friendly;
  std::shared_ptr<FriendlyMatchPopupViewController> popup;
};

// The rig is a separate base so that a test can also create further FriendlyMatchRig objects of
// its own, each with its own backend, popup and logs.
class FriendlyMatchTest : public ::testing::Test, public FriendlyMatchRig {};

// The sender's side from end to end: choose settings, send, wait, get the match, equip and enter
// it. The cap, tour and string choice are checked again at each handover, so a value lost between
// two stages shows up at the stage that lost it.
TEST_F(FriendlyMatchTest, AChallengeRunsFromThePopupToTheFriendsMatch) {
  Play();
  ASSERT_TRUE(popup->IsOpen());
  EXPECT_TRUE(bench.IsVisible("FriendlyRequest"));
  EXPECT_TRUE(bench.IsVisible("FriendlyClose"));
  EXPECT_EQ(bench.TextOf("FriendName"), std::string("n-") + kFriend);
  EXPECT_TRUE(bench.IsVisible("FriendlyTourNext")) << "create mode: the rows are free";
  // Level 2, only the nylon string; the tour row steps on and back.
  ASSERT_GE(MaxLevel(), 2);
  // The cap row starts on no cap and its entries after that are the levels from 1 up, so two steps
  // reach level 2. The strings row starts on all strings, and one step selects nylon only.
  View()._settingsMaxCardLevel->Next();
  View()._settingsMaxCardLevel->Next();
  View()._settingsStrings->Next();
  View()._settingsTour->Next();
  EXPECT_EQ(View().TourId(), "Tour2");
  View()._settingsTour->Prev();
  const std::string tour = View().TourId();
  EXPECT_EQ(tour, kTourId);

  // The answer must be queued before the click, since it is used for the next create request. It
  // returns the request under the id fm-1, which the popup then reports as its own match id.
  backend.AnswerOnce(BattleRequestsClient::kCreateRoute,
                     Reply::Success(Request("fm-1", Me(), kFriend, 2, tour, false)));
  View().SendRequestClick();
  backend.Deliver();
  ASSERT_EQ(Bodies(BattleRequestsClient::kCreateRoute).size(), 1u);
  const Json sent = Bodies(BattleRequestsClient::kCreateRoute)[0];
  EXPECT_EQ(sent["friendId"], kFriend);
  EXPECT_EQ(sent["levelCap"], 2);
  EXPECT_EQ(sent["tourId"], tour);
  EXPECT_EQ(sent["allowAllStrings"], false);
  EXPECT_EQ(popup->MatchId(), "fm-1");
  EXPECT_THAT(Messages(), ElementsAre(FriendlyMatchPopupViewController::kRequestSentKey));
  EXPECT_TRUE(bench.IsVisible("FriendlyWaiting"));
  EXPECT_TRUE(bench.IsVisible("FriendlyClose"));
  EXPECT_FALSE(bench.IsVisible("FriendlyTourNext")) << "the rows are fixed while waiting";
  // The arena of the chosen tour is loaded through the hub as part of sending. The exact list also
  // shows that the popup did not close after a successful send.
  EXPECT_THAT(hub.calls, ElementsAre("LoadTourArena " + tour));

  // The friend accepted: the friendly screen becomes the root and takes the match a frame later.
  const std::string stringBefore = ActiveString();
  // The string that was active is noted before this push, because the found match makes the popup
  // equip the nylon string and the earlier value would be lost.
  ScriptedGameplayClient* client = PushFound();
  ASSERT_NE(client, nullptr);
  backend.Deliver();
  ASSERT_EQ(screens.configurations.size(), 1u);
  EXPECT_EQ(screens.configurations[0].LevelCap, 2);
  EXPECT_EQ(screens.configurations[0].TourId, tour);
  EXPECT_FALSE(screens.configurations[0].AllStrings);
  EXPECT_EQ(flowWireframe.RootViewController(), friendly);
  EXPECT_EQ(friendly->CapLevel(), 2);
  EXPECT_FALSE(friendly->ShowStringsAsConsumables());
  EXPECT_FALSE(bench.IsVisible("totalBetObject")) << "no stakes in a friendly match";
  EXPECT_EQ(ActiveString(), FriendlyMatchPopupViewController::kNylonStringId);
  // An equip request is expected only if another string was active. With nylon already in the deck
  // there is nothing to change, so the request count is left unchecked.
  if (stringBefore != FriendlyMatchPopupViewController::kNylonStringId) {
    ASSERT_EQ(Bodies(metagame::PlayerClient::kEquipItemRoute).size(), 1u);
    EXPECT_EQ(Bodies(metagame::PlayerClient::kEquipItemRoute)[0]["itemId"],
              FriendlyMatchPopupViewController::kNylonStringId);
  }
  // Connecting is checked on both sides of a single frame: not yet when the screen becomes the
  // root, and exactly once, with the player's access token, after the frame has run.
  EXPECT_THAT(client->connects, IsEmpty());
  bench.RunFrames(1);
  EXPECT_EQ(client->connects, std::vector<std::string>{Caches().PlayerCache->PlayerAccessToken()});

  ToEquip(*client);
  client->BroadcastEquipped({{1, ActiveString()}});
  ASSERT_EQ(matchFactory.calls.size(), 1u);
  EXPECT_EQ(matchFactory.calls[0].operation, "CreateFriendsClientMatch");
  // The match has to continue on the very client that was connected during matchmaking, so the
  // pointers are compared and not just the contents.
  EXPECT_EQ(matchFactory.calls[0].client.get(), client);
  ASSERT_EQ(matchFactory.friendMatchConfigurations.size(), 1u);
  EXPECT_EQ(matchFactory.friendMatchConfigurations[0].LevelCap, 2);
  EXPECT_EQ(matchFactory.friendMatchConfigurations[0].TourId, tour);
  EXPECT_FALSE(matchFactory.friendMatchConfigurations[0].AllStrings);
  EXPECT_EQ(flowWireframe.RootViewController(), matchScreen);
  // The sender reports opening the popup and sending the invitation, and nothing for the found
  // match: an Accepted entry here would break the exact list.
  EXPECT_THAT(friendReports.reports,
              ElementsAre(std::string("Entered ") + kFriend, std::string("Sent ") + kFriend + " 2 nylon " + tour));
}

TEST_F(FriendlyMatchTest, AReceivedChallengeIsAnsweredWithItsOwnSettingsFixed) {
  // No cap travels as the highest level + 1 and shows as no cap.
  PushRequest(Request("fm-7", kFriend, Me(), MaxLevel() + 1, "Tour3", true));
  // The push alone makes the hub receive a request to set the popup up. The test then does the
  // hub's part itself through Answer.
  EXPECT_THAT(hub.calls, ElementsAre("SetupRequest 0"));
  Answer();
  EXPECT_TRUE(bench.IsVisible("FriendlyResponse"));
  EXPECT_FALSE(bench.IsVisible("FriendlyRequest"));
  EXPECT_FALSE(bench.IsVisible("FriendlyTourNext"));
  // With a highest level of 10, for example, 11 would arrive here and the cap would read 0, the
  // view's value for no cap.
  EXPECT_EQ(View().LevelCap(), 0);
  EXPECT_EQ(View().TourId(), "Tour3");
  EXPECT_TRUE(View().AllStrings());
  EXPECT_EQ(popup->MatchId(), "fm-7");

  View().AcceptClick();
  backend.Deliver();
  ASSERT_EQ(Bodies(BattleRequestsClient::kJoinRoute).size(), 1u);
  EXPECT_EQ(Bodies(BattleRequestsClient::kJoinRoute)[0]["matchId"], "fm-7");
  EXPECT_TRUE(popup->WaitingRequest());
  EXPECT_TRUE(bench.IsVisible("FriendlyClose"));
  EXPECT_FALSE(bench.IsVisible("FriendlyWaiting")) << "the waiting indicator is the sender's";

  ASSERT_NE(PushFound(), nullptr);
  backend.Deliver();
  ASSERT_EQ(screens.configurations.size(), 1u);
  EXPECT_EQ(screens.configurations[0].LevelCap, 0);
  EXPECT_EQ(screens.configurations[0].TourId, "Tour3");
  EXPECT_TRUE(screens.configurations[0].AllStrings);
  // No cap is 0 in the configuration but -1 on the matchmaking screen, while a real cap such as
  // the 2 in the previous test is passed on unchanged.
  EXPECT_EQ(friendly->CapLevel(), -1) << "no cap, no tour cap";
  EXPECT_THAT(Bodies(metagame::PlayerClient::kEquipItemRoute), IsEmpty()) << "all strings: nothing equipped";
  // Once the match is found, the answered request is no longer held, so it cannot be offered to
  // the player again.
  EXPECT_TRUE(Caches().BattleRequestsCache->GetRequests().empty());

  // The screen's way out ends in a new main hub.
  bench.RunFrames(1);
  // The frame before this lets the screen take the client, so the refusal reaches a join in
  // progress. The seconds that follow give the screen time to leave and hand over to the new hub.
  gameplayFactory.made.back()->FailJoin(500, "refused");
  bench.RunSeconds(3.0f);
  ASSERT_EQ(screens.hubs.size(), 1u);
  EXPECT_EQ(flowWireframe.RootViewController(), screens.hubs[0]);
}

TEST_F(FriendlyMatchTest, PlayOnAFriendWithAHeldRequestAnswersIt) {
  // The cap is exactly the highest level, the last value that is still a real cap. One more would
  // mean no cap and read as 0.
  PushRequest(Request("fm-3", kFriend, Me(), MaxLevel(), "Tour2", false));
  // Play is the entry for creating a challenge, yet the popup finds the request already held from
  // this friend and shows it for an answer, with its settings fixed.
  Play();
  EXPECT_TRUE(bench.IsVisible("FriendlyResponse"));
  EXPECT_EQ(popup->MatchId(), "fm-3");
  EXPECT_EQ(View().LevelCap(), MaxLevel());
  EXPECT_EQ(View().TourId(), "Tour2");
  EXPECT_FALSE(View().AllStrings());
  EXPECT_FALSE(bench.IsVisible("FriendlyMaxCardLevelNext"));
}

// The player's Play on a friend while a friend's challenge still loads: the challenge to the friend is what shows,
// whichever load answers last.
TEST_F(FriendlyMatchTest, APlayWhileAChallengeLoadsShowsTheChallengeToTheFriend) {
  PushRequest(Request("fm-4", kOther, Me(), MaxLevel(), "Tour2", true));
  // With loads held, each friend lookup waits in heldLoads until the test calls it. Entry 0
  // belongs to the answer and entry 1 to the later play.
  friends->holdLoads = true;
  Answer();
  popup->SetupPlay(kFriend);
  ASSERT_EQ(friends->heldLoads.size(), 2u);
  // The newer load finishes first and the outdated one last, the order in which a late result
  // could overwrite the view. The popup must ignore the older result, so the create mode stays and
  // no match id is set.
  friends->heldLoads[1]();
  friends->heldLoads[0]();
  EXPECT_TRUE(bench.IsVisible("FriendlyRequest"));
  EXPECT_FALSE(bench.IsVisible("FriendlyResponse"));
  EXPECT_EQ(popup->MatchId(), std::nullopt);
  EXPECT_TRUE(bench.IsVisible("FriendlySend"));
}

// Each row of the state table: a way into a state, an event, and how the popup ends.
TEST_F(FriendlyMatchTest, EveryStateEndsAsItsTableSays) {
  // `run` must clear the hub's log itself where the opening calls should not count. `closes` and
  // `messages` are compared in full, so an empty list means that nothing happened, and `check` may
  // be null when those two say enough.
  struct Case {
    std::string name;
    std::function<void(FriendlyMatchRig&)> run;
    Log closes;  // the hub's calls after the open request
    std::vector<std::string> messages;
    std::function<void(FriendlyMatchRig&)> check;
  };
  // The log is cleared between the push and the answer: the hub call caused by the push is
  // dropped, while whatever the popup does from its opening onwards is kept.
  const auto held = [](FriendlyMatchRig& t) {
    t.PushRequest(Request("fm-1", kFriend, t.Me(), 1, "Tour1", true));
    t.hub.calls.clear();
    t.Answer();
  };
  // Both logs are cleared at the end, because a successful send loads the arena and shows the
  // request-sent message. What a row then sees comes from its own event alone.
  const auto sent = [](FriendlyMatchRig& t) {
    t.Play();
    t.backend.AnswerOnce(BattleRequestsClient::kCreateRoute,
                         Reply::Success(Request("fm-1", t.Me(), kFriend, 1, "Tour1", true)));
    t.popup->SendRequestClick();
    t.backend.Deliver();
    t.hub.calls.clear();
    t.flowWireframe.calls.clear();
  };
  // The state in which the player can try again after a failed send: close is offered, nothing is
  // waiting, and the settings rows can be changed.
  const auto idleCreate = [](FriendlyMatchRig& t) {
    EXPECT_TRUE(t.bench.IsVisible("FriendlyRequest"));
    EXPECT_TRUE(t.bench.IsVisible("FriendlyClose"));
    EXPECT_FALSE(t.bench.IsVisible("FriendlyWaiting"));
    EXPECT_TRUE(t.bench.IsVisible("FriendlyTourNext"));
  };
  const std::vector<Case> cases = {
      {"an unknown friend",
       [](FriendlyMatchRig& t) { t.Play("stranger"); },
       {"Close"},
       {FriendlyMatchPopupViewController::kUnknownErrorKey},
       nullptr},
      {"a refused send",
       [](FriendlyMatchRig& t) {
         t.Play();
         t.backend.AnswerOnce(BattleRequestsClient::kCreateRoute, Reply::Error("ZET-500"));
         t.popup->SendRequestClick();
         t.backend.Deliver();
         // Sending has already loaded the arena through the hub. Clearing that entry leaves an
         // empty list to mean that a refused send keeps the popup open.
         t.hub.calls.clear();
       },
       {},
       {},
       [idleCreate](FriendlyMatchRig& t) {
         idleCreate(t);
         EXPECT_EQ(t.PushFound(), nullptr) << "the match-found wait is dropped";
       }},
      {"the hub's arena download cancelled while sending",
       [](FriendlyMatchRig& t) {
         // The hub keeps the cancel callback instead of finishing the load, so this must be set
         // before the send. No create request may have gone out, which shows that the arena load
         // comes before it.
         t.hub.holdArena = true;
         t.Play();
         t.popup->SendRequestClick();
         ASSERT_TRUE(t.hub.heldCancel);
         t.hub.heldCancel();
         t.hub.calls.clear();
       },
       {},
       {},
       [idleCreate](FriendlyMatchRig& t) {
         idleCreate(t);
         EXPECT_THAT(t.Bodies(BattleRequestsClient::kCreateRoute), IsEmpty());
       }},
      {"a tour whose bundles fail",
       [](FriendlyMatchRig& t) {
         // A bundle the library does not know: its load fails.
         auto art = std::make_shared<assets::TourCourtAssets>();
         art->arenaAssets = std::make_shared<const assets::ArenaSceneCollection>(
             "Tour1_arena",
             std::vector<assets::SceneAssetImpl>{assets::SceneAssetImpl(
                 "Tour1Arena", assets::SceneAssetImpl::kActiveSceneBit, assets::QualityFlags::kLow, "missing_bundle")});
         t.popupTours = std::make_unique<assets::TourAssetsCollection>(
             std::vector<assets::TourCourtAssetsPair>{{"Tour1", std::move(art)}});
         // The popup was built with the empty collection, so it has to be built again to get the
         // tour whose bundle is missing.
         t.Build();
         t.Play();
         t.popup->SendRequestClick();
         // The bundle failure is reached by running frames, not by a backend delivery. The hub's
         // log is not cleared in this row, so the empty list also shows that the hub was never
         // asked for the arena.
         t.bench.RunFrames(3);
       },
       {},
       {},
       [idleCreate](FriendlyMatchRig& t) {
         idleCreate(t);
         EXPECT_THAT(t.Bodies(BattleRequestsClient::kCreateRoute), IsEmpty());
       }},
      {"a refused accept",
       [held](FriendlyMatchRig& t) {
         held(t);
         // A refused join is shown to the player as a cancelled invite. The hub's log keeps the
         // arena load that accepting starts, hence two entries, with the close last.
         t.backend.AnswerOnce(BattleRequestsClient::kJoinRoute, Reply::Error("ZET-404"));
         t.popup->AcceptClick();
         t.backend.Deliver();
       },
       {"LoadTourArena Tour1", "Close"},
       {FriendlyMatchPopupViewController::kInviteCanceledKey},
       nullptr},
      {"a refusal",
       [held](FriendlyMatchRig& t) {
         held(t);
         // Refusing needs no arena, so closing is the only hub call. The refusal travels over the
         // same cancel route as withdrawing a request the player sent.
         t.popup->RefuseClick();
         t.backend.Deliver();
       },
       {"Close"},
       {},
       [](FriendlyMatchRig& t) {
         ASSERT_EQ(t.Bodies(BattleRequestsClient::kCancelRoute).size(), 1u);
         EXPECT_EQ(t.Bodies(BattleRequestsClient::kCancelRoute)[0]["matchId"], "fm-1");
       }},
      {"the friend cancels the sent request",
       [sent](FriendlyMatchRig& t) {
         sent(t);
         t.PushCancel(kFriend);
       },
       {"Close"},
       {FriendlyMatchPopupViewController::kInviteCanceledKey},
       [](FriendlyMatchRig& t) {
         EXPECT_FALSE(t.popup->WaitingRequest());
         EXPECT_EQ(t.PushFound(), nullptr) << "the match-found wait is dropped";
       }},
      {"another friend's cancel",
       [sent](FriendlyMatchRig& t) {
         // The other friend's request is pushed before `sent`, whose clearing removes the hub call
         // it causes. Cancels from a player with a held request and from an unknown one must both
         // leave the wait for kFriend untouched.
         t.PushRequest(Request("fm-2", kOther, t.Me(), 1, "Tour1", true));
         sent(t);
         t.PushCancel(kOther);
         t.PushCancel("nobody");
       },
       {},
       {},
       [](FriendlyMatchRig& t) { EXPECT_TRUE(t.popup->WaitingRequest()); }},
      {"closing a sent request",
       [sent](FriendlyMatchRig& t) {
         sent(t);
         // The player chose to close, so no message is shown, in contrast to the friend's cancel
         // above. The popup still has to tell the backend and stop waiting for a match.
         t.popup->CloseClick();
         t.backend.Deliver();
       },
       {"Close"},
       {},
       [](FriendlyMatchRig& t) {
         ASSERT_EQ(t.Bodies(BattleRequestsClient::kCancelRoute).size(), 1u);
         EXPECT_EQ(t.PushFound(), nullptr) << "the match-found wait is dropped";
       }},
      {"a refused close",
       [sent](FriendlyMatchRig& t) {
         sent(t);
         // The popup closes only when the backend has taken the cancel. On an error it stays open
         // without a message and offers the close button again.
         t.backend.AnswerOnce(BattleRequestsClient::kCancelRoute, Reply::Error("ZET-500"));
         t.popup->CloseClick();
         t.backend.Deliver();
       },
       {},
       {},
       [](FriendlyMatchRig& t) {
         EXPECT_TRUE(t.popup->IsOpen());
         EXPECT_TRUE(t.bench.IsVisible("FriendlyClose")) << "the player may close again";
       }},
      {"a resume while a request is on view",
       [held](FriendlyMatchRig& t) {
         held(t);
         // Pausing and resuming with a received request on view ends it like a refusal: the
         // request is cancelled by its id and the popup closes without a message.
         t.popup->OnApplicationPause(true);
         t.popup->OnApplicationPause(false);
         t.backend.Deliver();
       },
       {"Close"},
       {},
       [](FriendlyMatchRig& t) {
         ASSERT_EQ(t.Bodies(BattleRequestsClient::kCancelRoute).size(), 1u);
         EXPECT_EQ(t.Bodies(BattleRequestsClient::kCancelRoute)[0]["matchId"], "fm-1");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig for each row keeps requests, logs and queued answers from reaching the next one. A
    // failed ASSERT inside a row's function leaves only that function, so the comparisons and the
    // remaining rows still run.
    FriendlyMatchRig t;
    c.run(t);
    // The logs are compared before `check` runs, because a check may push a found match and so
    // cause further calls.
    EXPECT_EQ(t.hub.calls, c.closes);
    EXPECT_EQ(t.Messages(), c.messages);
    if (c.check) c.check(t);
  }
}

TEST_F(FriendlyMatchTest, MutingCancelsEveryOtherHeldRequestButNeverTheOneAnswered) {
  PushRequest(Request("fm-1", kFriend, Me(), 1, "Tour1", true));
  PushRequest(Request("fm-2", kOther, Me(), 1, "Tour1", true));
  Answer();
  ASSERT_EQ(popup->MatchId(), "fm-1");
  View().MuteClick();
  EXPECT_TRUE(View().Muted());
  popup->RefuseClick();
  backend.Deliver();
  EXPECT_EQ(Bodies(BattleRequestsClient::kMuteRoute).size(), 1u);
  std::vector<std::string> cancelled;
  for (const Json& body : Bodies(BattleRequestsClient::kCancelRoute)) cancelled.push_back(body["matchId"]);
  // One cancel comes from refusing fm-1 and the other from the mute, in no promised order. The
  // matcher also rejects duplicates, so the mute must not cancel fm-1 a second time.
  EXPECT_THAT(cancelled, ::testing::UnorderedElementsAre("fm-1", "fm-2"));
  EXPECT_TRUE(Has(friendReports.reports, std::string("Mute ") + kFriend + " fm-1"));

  // A refused mute cancels nothing more.
  FriendlyMatchRig t;
  t.PushRequest(Request("fm-1", kFriend, t.Me(), 1, "Tour1", true));
  t.PushRequest(Request("fm-2", kOther, t.Me(), 1, "Tour1", true));
  t.Answer();
  t.backend.AnswerOnce(BattleRequestsClient::kMuteRoute, Reply::Error("ZET-500"));
  t.View().MuteClick();
  t.popup->RefuseClick();
  t.backend.Deliver();
  // The single cancel is the refusal's own. With the mute refused by the backend, fm-2 stays held.
  ASSERT_EQ(t.Bodies(BattleRequestsClient::kCancelRoute).size(), 1u);
  EXPECT_EQ(t.Bodies(BattleRequestsClient::kCancelRoute)[0]["matchId"], "fm-1");
}

TEST_F(FriendlyMatchTest, WithoutTourSelectionTheTourRowIsHiddenAndTheFirstTourSent) {
  // The popup was already built by the fixture, so this also shows that the switch takes effect at
  // opening and is not fixed at construction.
  bench.ChangeRemoteConfig([](core::RemoteConfig& config) { config.SetEnableFriendlyMatchTourSelection(false); });
  Play();
  EXPECT_FALSE(bench.IsVisible("FriendlyTour"));
  popup->SendRequestClick();
  backend.Deliver();
  ASSERT_EQ(Bodies(BattleRequestsClient::kCreateRoute).size(), 1u);
  // No row was touched, so these are the defaults: the first tour, no cap, sent as the highest
  // level plus one, and all strings.
  const Json sent = Bodies(BattleRequestsClient::kCreateRoute)[0];
  EXPECT_EQ(sent["tourId"], "Tour1");
  EXPECT_EQ(sent["levelCap"], MaxLevel() + 1) << "no cap";
  EXPECT_EQ(sent["allowAllStrings"], true);
}

TEST_F(FriendlyMatchTest, ACapIsShownAsItsLevelAndOneTheRowsLackAsNoCap) {
  struct Case {
    int32_t sent;
    int32_t shown;
  };
  const int32_t max = MaxLevel();
  // The values sit on both sides of each limit: 1 and max are real caps and shown unchanged, while
  // 0, -3 and everything above max fall back to 0.
  for (const Case& c : std::vector<Case>{{0, 0}, {1, 1}, {max, max}, {max + 1, 0}, {max + 5, 0}, {-3, 0}}) {
    SCOPED_TRACE(c.sent);
    const metagame::BattleRequestInfo request(
        "fm", c.sent, "Tour1", true, std::make_shared<metagame::BattleTeamMemberInfo>(kFriend, "n", "p", false),
        std::make_shared<metagame::BattleTeamMemberInfo>(Me(), "me", "p", true));
    // The same view serves all cases, so Setup runs again each time before the request's options
    // are applied; a cap left from the previous case could otherwise pass for the new one.
    View().Setup(Friend(kFriend), false, true, backend.Configs().ToursConfig()->GetTours(), nullptr, texts);
    View().SetupOptions(request, max);
    EXPECT_EQ(View().LevelCap(), c.shown);
    // One entry for no cap plus one per level gives max + 1 options, which makes the index of an
    // entry equal to its level.
    EXPECT_EQ(View()._settingsMaxCardLevel->Options().size(), static_cast<size_t>(max + 1));
  }
}

TEST(FriendlyMatchRowsTest, ToursAreOfferedOncePerNameWithoutPractice) {
  const auto tour = [](const std::string& id, const std::string& name, bool practice) {
    return metagame::TourConfig(id, name, 0, 0, 0, 0, 0, 0, 0, 0, 0, practice);
  };
  std::vector<std::string> ids;
  // P is dropped as practice, and A2 because A already offered the name "one". The first tour of a
  // name wins and the given order is kept, leaving A, B and C.
  for (const metagame::TourConfig& offered : FriendlyMatchPopupView::ValidTours(
           {tour("P", "practice", true), tour("A", "one", false), tour("B", "two", false), tour("A2", "one", false),
            tour("C", "three", false)})) {
    ids.push_back(offered.TourId());
  }
  EXPECT_THAT(ids, ElementsAre("A", "B", "C"));
}

TEST_F(FriendlyMatchTest, TheArrowsStopAtTheEndsAndAFixedRowIgnoresThem) {
  // The strings row stands in for the settings rows here. It is set up directly with three
  // options, so the popup need not be opened.
  FriendlyMatchSettingsView& row = *View()._settingsStrings;
  row.Setup("title", {"a", "b", "c"}, 7, true);
  EXPECT_EQ(row.CurSel(), 2) << "a preset beyond the options is the last";
  row.Next();
  EXPECT_EQ(row.CurSel(), 2);
  // Three steps back from index 2 go to 1, to 0 and then stay at 0: the selection stops at the end
  // and does not wrap round to the last option.
  row.Prev();
  row.Prev();
  row.Prev();
  EXPECT_EQ(row.CurSel(), 0);
  EXPECT_EQ(row._txOption->GetText(), "a");
  // A fixed row ignores Next in code as well as hiding the arrow, so the selection holds even when
  // the method is called directly.
  row.Deactivate();
  row.Next();
  EXPECT_EQ(row.CurSel(), 0);
  EXPECT_FALSE(row._btNext->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace social
