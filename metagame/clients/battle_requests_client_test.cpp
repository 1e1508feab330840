/*
 * Drives the client through a fake backend, with prepared answers for the routes it calls and
 * direct pushes for what the server sends. Answers take effect at Deliver, so a test can look at
 * the cache both before and after. A recording observer notes the cache size it sees in each call,
 * which shows whether the cache had changed before the observer was told.
 */
#include "metagame/clients/battle_requests_client.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/coroutine_wrapper.h"
#include "match/descriptors/descriptor_test_support.h"
#include "metagame/clients/log_capture_test_support.h"
#include "metagame/clients/match_push_test_support.h"
#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

Json Member(const std::string& id) { return {{"id", id}, {"name", "n-" + id}, {"providerUserPicURL", "pic"}}; }

// The first id becomes the only team-A player and the second the only team-B player. "joined"
// starts empty, so a later entry there must come from a join.
Json RequestObject(const std::string& matchId, const std::string& a, const std::string& b) {
  return {{"friendMatchId", matchId},         {"levelCap", 7},           {"tourId", "T2"},
          {"allowAllStrings", true},          {"joined", Json::array()}, {"teamA", Json::array({Member(a)})},
          {"teamB", Json::array({Member(b)})}};
}

Json FriendlyMatchPush(const std::string& a, const std::string& b) { return testing::MatchPush(a, b, "friendMatch"); }

// Records what the client reports, together with the cache size at that moment. It keeps the
// gameplay client it was handed and must dispose it, since the client gives that duty away with
// the match.
class RecordingObserver final : public IBattleRequestObserver {
 public:
  explicit RecordingObserver(const BattlesRequestCache& cache) : cache_(cache) {}
  ~RecordingObserver() override {
    if (client) client->Dispose();
  }
  void ReceivedRequest(const BattleRequestInfo& request) override {
    requests.push_back(request.MatchId());
    sizes_heard.push_back(cache_.GetRequests().size());
  }
  void ReceivedCancel(const std::optional<BattleRequestInfo>& request) override {
    // "none" keeps a cancel that matched nothing visible in the list.
    cancels.push_back(request ? request->MatchId() : "none");
    sizes_heard.push_back(cache_.GetRequests().size());
  }
  void ReceivedMatchInfo(const gameplay_data::MatchmakingData& data,
                         const std::shared_ptr<networking::IGameplayClient>& gameplay,
                         const std::shared_ptr<const networking::IGameplayRemoteConfig>& tolerances) override {
    ++matches;
    tour = data.TourId();
    client = gameplay;
    has_tolerances = tolerances != nullptr;
    sizes_heard.push_back(cache_.GetRequests().size());
  }

  std::vector<std::string> requests;
  std::vector<std::string> cancels;
  std::vector<size_t> sizes_heard;  // the cache's size as each call saw it
  int matches = 0;
  std::string tour;
  std::shared_ptr<networking::IGameplayClient> client;
  bool has_tolerances = false;

 private:
  const BattlesRequestCache& cache_;
};

class BattleRequestsClientTest : public ::testing::Test {
 protected:
  // Subscribes to request and cancel pushes only. Match-found pushes are heard only after a test
  // calls WaitForMatch.
  BattleRequestsClientTest() {
    client_.SetClientFactory(&gameplay_);
    client_.Subscribe();
    client_.RegisterUniqueObserver(observer_);
  }
  Json LastBody() const { return backend_.SentRequests().back().body; }
  void PushRequest(const Json& request) {
    // The handlers look for the request under "payload", so the object is wrapped here.
    backend_.Push(BattleRequestsClient::kRequestPushRoute, {{"payload", request}});
  }
  void PushCancel(const std::string& canceller) {
    backend_.Push(BattleRequestsClient::kCancelPushRoute, {{"payload", {{"cancellerId", canceller}}}});
  }

  // Order matters here: later members take references to earlier ones, and destruction runs in
  // reverse. observer_ goes first and disposes its gameplay client while the host and the factory
  // still exist, and client_ goes before the cache and the backend it refers to.
  FakeBackend backend_;
  BattlesRequestCache& cache_ = *backend_.Caches().BattleRequestsCache;
  RegionCache& region_ = *backend_.Caches().RegionCache;
  const std::string me_ = backend_.Caches().PlayerCache->PlayerId();
  core::CoroutineWrapper host_{backend_.World(), "gameplay-host"};
  GameplayClientFactory gameplay_{backend_.World(), host_, backend_.Login().Runtime()};
  match_descriptors::testing::DescriptorConfigs configs_;
  match_descriptors::MatchmakingDataFactory data_factory_{configs_.items, configs_.bots, configs_.matches};
  BattleRequestsClient client_{
      backend_.Client(), backend_.Queue(), data_factory_, cache_, region_, backend_.Login().Preferences()};
  std::shared_ptr<RecordingObserver> observer_ = std::make_shared<RecordingObserver>(cache_);
};

TEST_F(BattleRequestsClientTest, CreateJoinAndCancelChangeTheCacheInTheirAnswers) {
  region_.SetPings({{"eu", 33.0}});
  region_.SetAutoRegion("eu");
  backend_.AnswerOnce(BattleRequestsClient::kCreateRoute, Reply::Success(RequestObject("fm-9", me_, "friend")));
  std::optional<std::string> created;
  client_.SendRequestMatch(
      "friend", 7, "T2", true, [&](const std::string& id) { created = id; }, nullptr);
  // Sending alone must not add the request; it appears only with the delivered answer.
  EXPECT_TRUE(cache_.GetRequests().empty());
  backend_.Deliver();
  EXPECT_EQ(LastBody(), Json::parse(R"({"friendId": "friend", "pings": {"eu": 33.0}, "levelCap": 7,
      "tourId": "T2", "allowAllStrings": true})"));  // never a region
  EXPECT_EQ(backend_.AskedRequests().back().options->ErrorHandlingStrategy, core::MetagameErrorHandlingStrategy::None);
  EXPECT_EQ(created, "fm-9");
  ASSERT_TRUE(client_.HasRequestWaiting());

  int joined = 0;
  client_.SendAcceptRequest(
      "fm-9", [&] { ++joined; }, nullptr);
  backend_.Deliver();
  EXPECT_EQ(LastBody(), Json::parse(R"({"matchId": "fm-9", "pings": {"eu": 33.0}, "region": "eu"})"));
  EXPECT_EQ(joined, 1);
  // The created request had an empty "joined" list, so the player's id was put there by the join
  // answer.
  EXPECT_EQ(client_.GetRequests()[0].Joined(), std::vector<std::string>{me_});
  // With no region set, the join body must leave the key out instead of sending an empty text.
  region_.SetAutoRegion("");
  client_.SendAcceptRequest("gone", nullptr, nullptr);  // a request no longer held: the answer still succeeds
  backend_.Deliver();
  EXPECT_FALSE(LastBody().contains("region"));

  int cancelled = 0;
  client_.SendCancelRequest(
      "fm-9", [&] { ++cancelled; }, nullptr);
  backend_.Deliver();
  EXPECT_EQ(LastBody(), Json({{"matchId", "fm-9"}}));
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(client_.HasRequestWaiting());
}

TEST_F(BattleRequestsClientTest, RefusedRoutesCallTheFailureAndLeaveTheCache) {
  // One open request is held so that the refused join and cancel have something they could wrongly
  // change.
  PushRequest(RequestObject("fm-1", "friend", me_));
  int failures = 0;
  for (const char* route : {BattleRequestsClient::kCreateRoute, BattleRequestsClient::kJoinRoute,
                            BattleRequestsClient::kCancelRoute, BattleRequestsClient::kMuteRoute}) {
    backend_.AnswerOnce(route, Reply::Error("ZET-403", "no"));
  }
  // A second answer for the same route, used by the second create call below. It arrives as a
  // success, but its "friendMatchId" is a number instead of text.
  backend_.AnswerOnce(BattleRequestsClient::kCreateRoute, Reply::Success({{"friendMatchId", 5}}));  // does not read
  client_.SendRequestMatch("friend", 1, "T1", false, nullptr, [&] { ++failures; });
  client_.SendAcceptRequest("fm-1", nullptr, [&] { ++failures; });
  client_.SendCancelRequest("fm-1", nullptr, [&] { ++failures; });
  client_.MuteFriendlyMatches(nullptr, [&] { ++failures; });
  client_.SendRequestMatch("friend", 1, "T1", false, nullptr, [&] { ++failures; });
  // Set up before Deliver, because the refusals are logged while the answers are delivered.
  const testing::LogCapture log;
  backend_.Deliver();
  // Four refusals (create, join, cancel and mute) and one create answer that does not read make
  // five.
  EXPECT_EQ(failures, 5);
  // A queued route logs the whole failure object, the direct mute its message.
  EXPECT_NE(log.All().find(R"(ZET-403 - {"code":"ZET-403","msg":"no")"), std::string::npos) << log.All();
  EXPECT_NE(log.All().find("ZET-403 - no\n"), std::string::npos) << log.All();
  // The held request is still there and not joined, and the unreadable create answer added
  // nothing.
  ASSERT_EQ(cache_.GetRequests().size(), 1u);
  EXPECT_TRUE(cache_.GetRequests()[0].Joined().empty());
  EXPECT_TRUE(backend_.Aborts().empty());

  int muted = 0;
  client_.MuteFriendlyMatches([&] { ++muted; }, nullptr);
  backend_.Deliver();
  EXPECT_EQ(muted, 1);
  // Mute bypasses the queue, unlike create, join and cancel.
  EXPECT_EQ(backend_.AskedRequests().back().way, FakeBackend::Way::Direct);
  EXPECT_EQ(LastBody(), Json::object());
}

TEST_F(BattleRequestsClientTest, RequestAndCancelPushesChangeTheCacheBeforeTheObserverHears) {
  PushRequest(RequestObject("fm-1", "friend", me_));
  PushRequest(RequestObject("fm-1", "friend", me_));  // a repeat adds a second entry
  PushRequest(RequestObject("fm-2", "other", me_));
  // This payload is present but of the wrong kind, while the next push has no payload at all. They
  // take different paths in the handler, and neither reaches the observer.
  PushRequest(Json::array());  // does not read: dropped
  backend_.Push(BattleRequestsClient::kRequestPushRoute, Json::object());
  EXPECT_EQ(observer_->requests, (std::vector<std::string>{"fm-1", "fm-1", "fm-2"}));
  EXPECT_EQ(cache_.GetRequests().size(), 3u);

  PushCancel("other");
  PushCancel("stranger");
  PushCancel("friend");
  EXPECT_EQ(observer_->cancels, (std::vector<std::string>{"fm-2", "none", "fm-1"}));
  // Three added requests give sizes 1, 2 and 3. Cancelling "other" leaves 2, "stranger" matches
  // nothing and stays at 2, and "friend" removes only the first of the two "fm-1" entries, leaving
  // 1.
  EXPECT_EQ(observer_->sizes_heard, (std::vector<size_t>{1, 2, 3, 2, 2, 1}));

  const auto newer = std::make_shared<RecordingObserver>(cache_);
  client_.RegisterUniqueObserver(newer);
  // Removes the second "fm-1", the last open request. Only the newer observer hears it; the
  // earlier one stays at three cancels.
  PushCancel("friend");
  EXPECT_EQ(newer->cancels, std::vector<std::string>{"fm-1"});
  EXPECT_EQ(observer_->cancels.size(), 3u);

  client_.Unsubscribe();
  PushRequest(RequestObject("fm-3", "friend", me_));
  // The cache was already empty, so a push still being handled would show up as "fm-3".
  EXPECT_TRUE(cache_.GetRequests().empty());
}

TEST_F(BattleRequestsClientTest, AFoundFriendlyMatchIsHandedOverOnceAndFailuresAreDropped) {
  PushRequest(RequestObject("fm-1", me_, "friend"));
  PushRequest(RequestObject("fm-2", "other", me_));

  client_.WaitForMatch();
  // The push is playable except for its failure code. It still ends the wait, so the good push
  // after it goes unheard.
  Json failed = FriendlyMatchPush(me_, "friend");
  failed["code"] = "ZET-500";
  backend_.Push(BattleRequestsClient::kMatchFoundRoute, failed);
  backend_.Push(BattleRequestsClient::kMatchFoundRoute, FriendlyMatchPush(me_, "friend"));  // no longer waiting
  EXPECT_EQ(observer_->matches, 0);

  client_.WaitForMatch();
  Json bad_port = FriendlyMatchPush(me_, "friend");
  // Port 0 makes the push unplayable. It is dropped without an exception, both requests stay, and
  // the wait has to be started again.
  bad_port["port"] = 0;
  EXPECT_NO_THROW(backend_.Push(BattleRequestsClient::kMatchFoundRoute, bad_port));
  EXPECT_EQ(observer_->matches, 0);
  EXPECT_EQ(cache_.GetRequests().size(), 2u);

  client_.WaitForMatch();
  backend_.Push(BattleRequestsClient::kMatchFoundRoute, FriendlyMatchPush(me_, "friend"));
  EXPECT_EQ(observer_->matches, 1);
  EXPECT_EQ(observer_->tour, BattleRequestsClient::kDefaultTour);  // no "tourId" on the first team-A player
  ASSERT_NE(observer_->client, nullptr);
  // The client is handed over unconnected, so connecting is left to whoever receives it.
  EXPECT_FALSE(observer_->client->Connected());
  EXPECT_TRUE(observer_->has_tolerances);
  ASSERT_EQ(cache_.GetRequests().size(), 1u);  // the match's own request is gone, before the observer heard
  EXPECT_EQ(cache_.GetRequests()[0].MatchId(), "fm-2");
  EXPECT_EQ(observer_->sizes_heard.back(), 1u);

  client_.WaitForMatch();
  Json toured = FriendlyMatchPush(me_, "friend");
  toured["teamA"][0]["tourId"] = "T1";
  // The next match replaces the observer's pointer, and its destructor disposes only the last
  // client, so the first one is disposed here.
  observer_->client->Dispose();
  backend_.Push(BattleRequestsClient::kMatchFoundRoute, toured);
  EXPECT_EQ(observer_->tour, "T1");
}

TEST_F(BattleRequestsClientTest, AfterDisposeTheSubscriptionOperationsDoNothing) {
  client_.WaitForMatch();
  client_.Dispose();
  // The second call must return early, as must the later one from the destructor.
  client_.Dispose();
  // These two calls find no connection and return, so the pushes that follow have no handler to
  // reach.
  client_.Subscribe();
  client_.WaitForMatch();
  PushRequest(RequestObject("fm-1", "friend", me_));
  backend_.Push(BattleRequestsClient::kMatchFoundRoute, FriendlyMatchPush(me_, "friend"));
  // Unsubscribing must also be harmless once the connection has been dropped.
  client_.Unsubscribe();
  client_.CancelWaitForMatch();
  EXPECT_TRUE(cache_.GetRequests().empty());
  EXPECT_TRUE(observer_->requests.empty());
  EXPECT_EQ(observer_->matches, 0);
}

}  // namespace
}  // namespace metagame
