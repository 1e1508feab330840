/*
 * Drives RegionClient's ping loop frame by frame against a fake backend and a scripted probe, so
 * the test sets the time, the room answers and the round trips. A pass asks the backend for rooms,
 * pings their hosts through the probe, and leaves the averages and the chosen region in the
 * login's region cache, with the outcome told to the analytics. The loop moves on when a test runs
 * frames with RunFor or Deliver, so a reply is scripted before the frames that use it.
 */
#include "metagame/clients/region_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/remote_config.h"
#include "platform/net/scripted_round_trip_probe.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

// Keeps a copy of the pings from each report, so a later pass that empties the cache does not
// alter what was recorded.
class RecordingAnalytics final : public telemetry::NullAnalytics {
 public:
  void PingsByRegion(const RegionPings& pings) override { reported.push_back(pings); }
  void FailedToPingRooms() override { ++failed; }
  std::vector<RegionPings> reported;
  int failed = 0;
};

class RegionClientTest : public ::testing::Test {
 protected:
  RegionClientTest() {
    // client_ is already built when this body runs, so the TTL of 30 s reaches the runtime after
    // the client exists but before a test starts pinging.
    auto record = std::make_shared<core::RemoteConfig>();
    record->SetPingTTL(30);
    backend_.Login().Runtime().UpdateRemoteConfiguration(record);
  }
  size_t RoomsRequests() const {
    size_t count = 0;
    for (const auto& asked : backend_.AskedRequests()) count += asked.route == RegionClient::kRoomsRoute ? 1 : 0;
    return count;
  }
  static Reply Rooms(Json ips) { return Reply::Success({{"ips", std::move(ips)}}); }
  // Frames until the next rooms request; the seconds that took.
  float UntilNextRooms(float limit) {
    const size_t before = RoomsRequests();
    float elapsed = 0;
    // Gives up at about `limit` seconds and returns that, so a caller's upper bound also fails
    // when no request comes: UntilNextRooms(10) would return about 10, over the 2.6 allowed for
    // the first gap.
    while (RoomsRequests() == before && elapsed < limit) {
      backend_.RunFor(1.0f / 60);
      elapsed += 1.0f / 60;
    }
    return elapsed;
  }
  // The rooms answer, then the pass's polls.
  void RunPass() { backend_.RunFor(1.1f); }

  FakeBackend backend_;
  RegionCache& cache_ = *backend_.Caches().RegionCache;
  net::ScriptedRoundTripProbe probe_;
  RecordingAnalytics analytics_;
  core::CoroutineWrapper host_{backend_.World(), "region-host"};
  // Declared last because it borrows the members above; it is also destroyed first, while they
  // still exist.
  RegionClient client_{backend_.Client(), backend_.Login().Runtime(), &analytics_, host_, probe_};
};

// us averages (30 + 50) / 2 = 40 over the two hosts that answered and eu 40 / 1 = 40, so the tie
// goes to eu, which comes later in the answer.
TEST_F(RegionClientTest, APassAveragesEachRegionInAnswerOrderAndATieGoesToTheLater) {
  backend_.AnswerOnce(RegionClient::kRoomsRoute,
                      Rooms(Json::parse(R"({"us": ["u1", "u2", "u3"], "none": [], "eu": ["e1"], "dead": ["d1"]})")));
  probe_.Answer("u1", 30);
  probe_.Answer("u2", 50);  // u3 fails and counts for nothing
  probe_.Answer("e1", 40);
  client_.StartPinging(cache_);
  client_.StartPinging(cache_);  // one loop only
  RunPass();
  EXPECT_EQ(RoomsRequests(), 1u);
  EXPECT_EQ(backend_.SentRequests().front().body, Json::object());
  EXPECT_EQ(backend_.AskedRequests().front().way, FakeBackend::Way::Direct);
  // Answer order, not alphabetical order, which would start with d1. The region without hosts adds
  // no ping.
  EXPECT_EQ(probe_.Started(), (std::vector<std::string>{"u1", "u2", "u3", "e1", "d1"}));
  EXPECT_EQ(cache_.Pings(), (RegionPings{{"us", 40.0}, {"eu", 40.0}}));
  EXPECT_EQ(cache_.AutoRegion(), "eu");
  EXPECT_EQ(cache_.MatchmakingRegion(), "eu");
  // Rooms keeps the four regions of the answer, though two of them have no average.
  EXPECT_EQ(cache_.Rooms().size(), 4u);
  ASSERT_EQ(analytics_.reported.size(), 1u);
  EXPECT_EQ(analytics_.reported[0], cache_.Pings());
}

TEST_F(RegionClientTest, ANewPassEmptiesThePingsAndOnlyASuccessfulOneFillsThemAfterPingTTL) {
  backend_.Answer(RegionClient::kRoomsRoute, Rooms({{"eu", {"e1"}}, {"us", {"u1"}}}));
  probe_.Answer("e1", 20);
  probe_.Answer("u1", 90);
  client_.StartPinging(cache_);
  RunPass();
  const RegionPings first = cache_.Pings();
  ASSERT_EQ(first, (RegionPings{{"eu", 20.0}, {"us", 90.0}}));

  probe_.Hold("e1");  // the next pass stays out while the frames go on
  // This ends 29.1 s after the start, under the TTL of 30; the 3 s that follow reach 32.1 s and
  // bring the second pass.
  backend_.RunFor(28);
  EXPECT_EQ(RoomsRequests(), 1u);
  backend_.RunFor(3);
  EXPECT_EQ(RoomsRequests(), 2u);
  EXPECT_TRUE(cache_.Pings().empty()) << "match requests during a pass carry no pings";
  // -1 is a failed ping. Both hosts have to fail here, since one that answers is enough to give a
  // pass a result.
  probe_.FinishPending("e1", -1);
  probe_.Answer("e1", -1);
  probe_.Answer("u1", -1);
  RunPass();
  EXPECT_TRUE(cache_.Pings().empty()) << "a failed pass leaves them empty";
  EXPECT_EQ(cache_.AutoRegion(), "eu") << "the detected region stays";
  EXPECT_EQ(analytics_.failed, 1);
}

TEST_F(RegionClientTest, RoomsWithoutHostsFailThePassAtItsFirstPollAndLeaveThePingsEmpty) {
  backend_.AnswerOnce(RegionClient::kRoomsRoute, Rooms({{"eu", {"e1"}}}));
  probe_.Answer("e1", 40);
  client_.StartPinging(cache_);
  RunPass();
  ASSERT_EQ(cache_.Pings(), (RegionPings{{"eu", 40.0}}));
  // What an answer without hosts looks like: no rooms, or regions with none.
  for (const Json& ips : {Json::object(), Json::parse(R"({"eu": [], "us": []})")}) {
    SCOPED_TRACE(ips.dump());
    backend_.Answer(RegionClient::kRoomsRoute, Rooms(ips));
    const int failed = analytics_.failed;
    // 40 s leaves room for the 30 s wait that follows a successful pass.
    UntilNextRooms(40);
    // The pass ends at its first poll, 0.5 s after the request.
    backend_.RunFor(0.45f);
    EXPECT_EQ(analytics_.failed, failed);
    backend_.RunFor(0.1f);
    EXPECT_EQ(analytics_.failed, failed + 1);
    EXPECT_TRUE(cache_.Pings().empty());
    EXPECT_EQ(cache_.AutoRegion(), "eu");
  }
  // e1 was pinged in the successful pass alone; the passes without hosts started no ping.
  EXPECT_EQ(probe_.Started(), (std::vector<std::string>{"e1"}));
}

TEST_F(RegionClientTest, FailedPassesBackOffAndDisposeEndsTheLoop) {
  backend_.Answer(RegionClient::kRoomsRoute, Reply::Error("ZET-500", "down"));
  client_.StartPinging(cache_);
  backend_.Deliver();
  EXPECT_EQ(RoomsRequests(), 1u);
  // Each gap: the pass's first poll (0.5 s), then 1 to 2 s, then 2 to 4 s.
  const float first_gap = UntilNextRooms(10);
  // 0.5 plus 1 to 2 gives 1.5 to 2.5 s, and the second gap 2.5 to 4.5 s; the bounds are a little
  // wider, which absorbs the steps of 1/60 s.
  EXPECT_GE(first_gap, 1.45f);
  EXPECT_LE(first_gap, 2.6f);
  const float second_gap = UntilNextRooms(10);
  EXPECT_GE(second_gap, 2.45f);
  EXPECT_LE(second_gap, 4.6f);
  // The third request has just gone out and its first poll is still ahead, so two failures are
  // counted.
  EXPECT_EQ(analytics_.failed, 2);

  // Rooms that do not read fail the pass like a refused request.
  backend_.Answer(RegionClient::kRoomsRoute, Rooms({{"eu", "e1"}}));
  UntilNextRooms(10);  // the third pass was refused already; this fourth one does not read
  backend_.RunFor(1);
  EXPECT_EQ(analytics_.failed, 4);
  EXPECT_TRUE(cache_.Pings().empty());

  client_.Dispose();
  const size_t sent = RoomsRequests();
  backend_.RunFor(20);
  client_.StartPinging(cache_);
  EXPECT_EQ(RoomsRequests(), sent);
}

TEST_F(RegionClientTest, ARoomsAnswerAfterTheClientIsGoneChangesNothing) {
  backend_.AnswerOnce(RegionClient::kRoomsRoute, Reply::Silence());
  {
    // The fixture's own client never starts in this test, so the sent request at index 0 is this
    // client's.
    RegionClient gone(backend_.Client(), backend_.Login().Runtime(), nullptr, host_, probe_);
    gone.StartPinging(cache_);
  }
  backend_.AnswerSent(0, Rooms({{"eu", {"e1"}}}));
  backend_.RunFor(1);
  EXPECT_TRUE(probe_.Started().empty());
  EXPECT_FALSE(cache_.HasRegions());
}

}  // namespace
}  // namespace metagame
