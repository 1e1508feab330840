/*
 * Drives GameplayDravelClient, and in a few tests DravelClient directly, against a recording
 * library, a hand-moved clock and a recording log sink. Most tests build a client with Make, set
 * the number of running matches, run frames and compare the recorded calls with the expected ones.
 * Take hands over the calls recorded so far and leaves the record empty, so tests call it first to
 * drop the initialisation calls. StatusSends and Pings reduce a record to the part a test is
 * about.
 */
#include "server/gameplay_dravel_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/logging/logger.h"
#include "platform/dravel/dravel_library_test_support.h"

namespace server {
namespace {

constexpr const char* kUrl = "http://dravel-api.local";

// The room states sent, by their short names.
std::vector<std::string> StatusSends(const std::vector<std::string>& calls) {
  std::vector<std::string> sends;
  for (const std::string& call : calls) {
    for (const char* state : {"ready", "occupied", "terminating", "terminated"}) {
      // rfind from position 0 is a prefix test: it matches only when the call begins with the
      // text, whatever metadata follows.
      if (call.rfind(std::string("internal_room_") + state + "_with_metadata", 0) == 0) sends.push_back(state);
    }
  }
  return sends;
}

int Pings(const std::vector<std::string>& calls) {
  int pings = 0;
  for (const std::string& call : calls) pings += call.rfind("internal_ping_with_metadata", 0) == 0 ? 1 : 0;
  return pings;
}

// The fixture plays the part of the process: it owns the library, the scheduler client, the clock
// and the match count that the clients made by Make refer to, so a client must not outlive it.
class GameplayDravelClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::Logger::Install(std::make_shared<core::StructuredLogger>(
        std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Verbose), sink_));
  }
  // Uninstalls the logger so that the next test does not write into this test's sink.
  void TearDown() override { core::Logger::Install(nullptr); }

  // A client as the composition root makes it: the scheduler's terminating request calls Terminate.
  std::unique_ptr<GameplayDravelClient> Make(int32_t maxMatches = 8, int32_t percentage = 70) {
    auto client = std::make_unique<GameplayDravelClient>(
        dravel_, kUrl,
        [this] {
          // Read anew on every refresh. The count to drain follows matches_, so a terminating
          // client is done only when matches_ is 0.
          return ServerStatus{2 * matches_, matches_, matches_};
        },
        "pod-1", "eu", maxMatches, percentage, 25, [this] { client_->Terminate(); }, [this] { ++quits_; }, clock_);
    // The terminating callback above reads client_ when it runs, not when it is made, so it is
    // enough to set it after construction. A second Make redirects it to the newer client.
    client_ = client.get();
    return client;
  }
  // One frame with `matches` running; the room states it sent.
  std::vector<std::string> Frame(int32_t matches) {
    // The record is taken after the update, so each result holds the sends since the last Take;
    // pings are taken too but filtered out.
    matches_ = matches;
    client_->Update();
    return StatusSends(library_->Take());
  }
  bool LogsMention(const std::string& text) const {
    for (const std::string& line : sink_->Lines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::shared_ptr<core::RecordingLogSink> sink_ = std::make_shared<core::RecordingLogSink>();
  std::shared_ptr<dravel_testing::RecordingDravelLibrary> library_ =
      std::make_shared<dravel_testing::RecordingDravelLibrary>();
  // Built from library_, which must therefore be declared before it.
  std::shared_ptr<DravelClient> dravel_ = std::make_shared<DravelClient>(library_);
  std::shared_ptr<core::ManualDeviceClock> clock_ = std::make_shared<core::ManualDeviceClock>(1'000'000);
  GameplayDravelClient* client_ = nullptr;
  int32_t matches_ = 0;
  int quits_ = 0;
};

using Sends = std::vector<std::string>;

// Two clients share one scheduler client, and only the first Initialize reaches the library. The
// ping interval arrives there as 0, although 30 is passed, because automatic pinging is off.
TEST_F(GameplayDravelClientTest, ConstructionInitialisesTheSchedulerClientOncePerProcess) {
  auto first = Make();
  EXPECT_EQ(library_->Take(),
            (Sends{"set_debug", "set_on_terminating",
                   "internal_create_client_with_ping_interval " + std::string(kUrl) + " 0", "internal_initialize"}));
  EXPECT_TRUE(LogsMention("Dravel client initialized successfully"));
  auto second = Make();
  EXPECT_TRUE(library_->Take().empty());
}

// Also checks that the log line about the failure masks the user part of the URL.
TEST_F(GameplayDravelClientTest, AFailedInitialisationIsLoggedAndSendsStillGoOut) {
  library_->FailInitialize();
  dravel_->Initialize("http://user:pw@dravel", "", "", false, 30.0f, nullptr, "{}");
  EXPECT_TRUE(LogsMention("Dravel client failed to initialize"));
  EXPECT_TRUE(LogsMention("http://***@dravel"));
  EXPECT_FALSE(LogsMention("pw@"));
  // Drops the calls of the failed initialisation, so that the next Take shows the status send
  // alone.
  library_->Take();
  dravel_->UpdateStatus(DravelClient::Status::Ready, "{}");
  EXPECT_EQ(library_->Take(), (Sends{"internal_room_ready_with_metadata {}"}));
}

// Make is not called here, since constructing a client would initialise dravel_.
TEST_F(GameplayDravelClientTest, NothingGoesOutBeforeInitialisation) {
  dravel_->UpdateStatus(DravelClient::Status::Occupied, "{}");
  dravel_->Ping();
  EXPECT_TRUE(library_->Calls().empty());
  EXPECT_TRUE(LogsMention("Dravel: calling methods before initialization!"));
}

// The interval is cut to whole seconds but is at least 1: 2.7 waits 2 seconds and 0.4 waits 1. A
// ping follows each wait that returns true, so with waits = 2 there are three waits and two pings.
TEST_F(GameplayDravelClientTest, AutomaticPingingPingsEveryWholeSecondOfTheIntervalUntilItsWaitEnds) {
  struct Case {
    bool autoPing;
    float interval;
    int waits;  // the waits that run their whole interval; the next one ends the thread
    std::vector<std::chrono::seconds> waited;
    size_t pings;
  };
  using std::chrono::seconds;
  const Case cases[] = {
      {true, 2.7f, 2, {seconds(2), seconds(2), seconds(2)}, 2},
      {true, 0.4f, 1, {seconds(1), seconds(1)}, 1},  // never a wait of 0
      {false, 30.0f, 5, {}, 0},                      // the match server's setting: the thread ends at once
  };
  for (const Case& c : cases) {
    auto library = std::make_shared<dravel_testing::RecordingDravelLibrary>();
    std::vector<std::chrono::seconds> waited;
    // Stands in for the real wait, so no time passes. It returns true for the first c.waits calls
    // and false after that, which ends the thread.
    auto dravel = std::make_unique<DravelClient>(library, [&waited, &c](std::chrono::seconds interval) {
      waited.push_back(interval);
      return static_cast<int>(waited.size()) <= c.waits;
    });
    dravel->Initialize(kUrl, "", "", c.autoPing, c.interval, nullptr, R"({"max_matches":"8"})");
    dravel.reset();  // joins the ping thread
    // The ping thread fills waited without a lock, so it is read only after the join above.
    EXPECT_EQ(waited, c.waited) << c.interval;
    Sends pings;
    for (const std::string& call : library->Take()) {
      if (call.starts_with("internal_ping")) pings.push_back(call);
    }
    // Sends(n, text) is a list of n equal entries, so this checks both the number of pings and
    // their metadata.
    EXPECT_EQ(pings, Sends(c.pings, R"(internal_ping_with_metadata {"max_matches":"8"})")) << c.interval;
  }
}

// The thresholds are 8 * 70 / 100 = 5, 8 * 0 / 100 = 0, 8 * 100 / 100 = 8 and 1 * 70 / 100 = 0. At
// 100 percent a full server still counts as occupied, because the maximum is tested before the
// threshold; 7 makes it ready.
TEST_F(GameplayDravelClientTest, OccupiedAtTheMaximumAndReadyAgainAtThePercentage) {
  struct Case {
    int32_t max;
    int32_t percentage;
    std::vector<int32_t> matches;  // one frame each
    std::vector<Sends> sends;      // per frame
  };
  // clang-format off
  const Case cases[] = {
      {8, 70, {7, 8, 9, 6, 5, 8}, {{}, {"occupied"}, {}, {}, {"ready"}, {"occupied"}}},
      {8, 0,  {8, 1, 0},          {{"occupied"}, {}, {"ready"}}},
      {8, 100, {8, 7},            {{"occupied"}, {"ready"}}},
      {1, 70, {1, 0},             {{"occupied"}, {"ready"}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case needs its own scheduler client and library, because Make builds on dravel_ and the
    // recorded calls of one case must not reach the next.
    library_ = std::make_shared<dravel_testing::RecordingDravelLibrary>();
    dravel_ = std::make_shared<DravelClient>(library_);
    auto client = Make(c.max, c.percentage);
    library_->Take();
    for (size_t i = 0; i < c.matches.size(); ++i) {
      EXPECT_EQ(Frame(c.matches[i]), c.sends[i]) << "M=" << c.max << " P=" << c.percentage << " frame " << i;
    }
  }
}

TEST_F(GameplayDravelClientTest, ATerminatingRequestDrainsTheRoomsThenQuitsOnce) {
  auto client = Make();
  Frame(2);
  // Raised from another thread and joined at once: the request is then known to be pending, and
  // the empty record proves that nothing was sent from that thread.
  std::thread scheduler([this] { library_->RaiseTerminating(); });
  scheduler.join();
  EXPECT_TRUE(library_->Take().empty()) << "the request waits for the main loop";
  EXPECT_EQ(Frame(2), Sends{"terminating"});
  EXPECT_EQ(Frame(1), Sends{});
  EXPECT_EQ(quits_, 0);
  // The frame that finds nothing left to drain sends terminated and also runs the quit action.
  EXPECT_EQ(Frame(0), Sends{"terminated"});
  EXPECT_EQ(quits_, 1);
  EXPECT_EQ(Frame(0), Sends{});
  // Both ways in, the scheduler's request and a direct call, end at the early return in Terminate.
  library_->RaiseTerminating();
  client->Terminate();
  EXPECT_EQ(Frame(0), Sends{}) << "a request after terminated sends nothing";
  EXPECT_EQ(quits_, 1);
}

// 8 matches of 8 would make a ready server occupied; a terminating one skips the capacity rules.
TEST_F(GameplayDravelClientTest, ATerminatingServerAtTheMaximumStaysTerminating) {
  auto client = Make();
  client->Terminate();
  EXPECT_EQ(StatusSends(library_->Take()), Sends{"terminating"});
  EXPECT_EQ(Frame(8), Sends{});
  EXPECT_EQ(client->GetStatus(), DravelClient::Status::Terminating);
}

// Goes straight from ready to terminated. The forced calls only send; the quit action waits for
// the Update that follows.
TEST_F(GameplayDravelClientTest, ForcedTerminationIsSentOnce) {
  auto client = Make();
  client->ForceTerminatedStatus();
  client->ForceTerminatedStatus();
  EXPECT_EQ(StatusSends(library_->Take()), Sends{"terminated"});
  client->Update();
  EXPECT_EQ(quits_, 1);
}

TEST_F(GameplayDravelClientTest, ForcedSendGoesOutUnchanged) {
  auto client = Make();
  library_->Take();
  client->UpdateAndForceSendStatus();
  client->UpdateAndForceSendStatus();
  EXPECT_EQ(StatusSends(library_->Take()), (Sends{"ready", "ready"}));
}

// The first ping falls at clock time 1,000,000. At 24,999 ms after it nothing is due, and 1 ms
// later the 25 seconds are complete. The shorter interval then counts from that second ping.
TEST_F(GameplayDravelClientTest, PingsCarryTheMetadataAtTheUpdateInterval) {
  auto client = Make();
  client->SetActiveMatches(nlohmann::ordered_json{{"0", "occupied"}, {"1", "ready"}});
  library_->Take();
  client->Update();
  // The state stays ready in this frame, so the ping is the only call recorded.
  EXPECT_EQ(library_->Take(),
            (Sends{R"(internal_ping_with_metadata {"max_matches":"8","veskel_server_id":"pod-1","region":"eu",)"
                   R"("0":"occupied","1":"ready"})"}))
      << "the first frame pings at once";
  clock_->AdvanceMilliseconds(24'999);
  client->Update();
  EXPECT_EQ(Pings(library_->Take()), 0);
  clock_->AdvanceMilliseconds(1);
  client->Update();
  EXPECT_EQ(Pings(library_->Take()), 1);
  client->SetDravelUpdateInterval(1);
  clock_->AdvanceMilliseconds(1'000);
  client->Update();
  EXPECT_EQ(Pings(library_->Take()), 1);
}

// Comparing the dumped text checks the order of the members as well as their values.
TEST_F(GameplayDravelClientTest, TheMetadataCopiesEveryMatchUnderItsNameAfterTheFixedMembers) {
  struct Case {
    nlohmann::ordered_json matches;
    const char* metadata;
  };
  const Case cases[] = {
      {nlohmann::ordered_json::object(), R"({"max_matches":"8","veskel_server_id":"pod-1","region":"eu"})"},
      {nlohmann::ordered_json::array(), R"({"max_matches":"8","veskel_server_id":"pod-1","region":"eu"})"},
      // A hand-made table naming a fixed member replaces its value in place, as an assignment by name would.
      {nlohmann::ordered_json{{"0", "occupied"}, {"region", "us"}, {"7", "ready"}},
       R"({"max_matches":"8","veskel_server_id":"pod-1","region":"us","0":"occupied","7":"ready"})"},
  };
  auto client = Make();
  // One client serves all cases, which also shows that a new table replaces the previous one
  // entirely.
  for (const Case& c : cases) {
    client->SetActiveMatches(c.matches);
    EXPECT_EQ(client->StatusMetadata().dump(), c.metadata) << c.matches.dump();
  }
}

}  // namespace
}  // namespace server
