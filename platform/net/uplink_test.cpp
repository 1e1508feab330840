/*
 * Drives an event uplink end to end with an HTTP client that holds its requests, a clock moved by
 * hand and a scratch folder. Added events gather in open.jsonl, are sealed into batch files by
 * count, age or Seal, and are posted by Update. The tests play the server: Update puts a request
 * into the held list, then Answer settles it and returns the posted body as JSON. Restarts are
 * played by destroying the uplink and making another over the same folder. The last test stands
 * apart and compares random ids across a fork.
 */
#include "platform/net/uplink.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/held_http_client_test_support.h"

namespace net {
namespace {

using Json = nlohmann::ordered_json;
using net_testing::HeldHttpClient;

// Every uplink a test makes shares this fixture's folder, HTTP client, clock and warning list. The
// uplink's callbacks capture the fixture, so an uplink must not outlive it; the tests keep theirs
// as locals.
class UplinkTest : public ::testing::Test {
 protected:
  // The test name and the process id keep tests running in parallel out of each other's spool. The
  // folder is also emptied first, because a leftover spool would be picked up as an earlier run.
  void SetUp() override {
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("uplink-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The limits are small so that tests can reach them by hand: the third event seals a batch, 10
  // seconds age it out, and back-off runs between 1 and 60 seconds.
  UplinkOptions Options() {
    UplinkOptions options;
    options.name = "test";
    options.url = "http://127.0.0.1:1/events";
    options.headers = {{"X-Api-Key", "secret-key"}};
    options.folder = folder_;
    options.install_id = "install-1";
    options.max_batch_events = 3;
    options.max_batch_age_s = 10;
    options.min_backoff_s = 1;
    options.max_backoff_s = 60;
    options.log_warning = [this](const std::string& line) { warnings_.push_back(line); };
    return options;
  }
  // The clock callbacks read now_ and unix_ms_ at call time, so a test moves time for a living
  // uplink by changing the members.
  std::unique_ptr<Uplink> Make(UplinkOptions options) {
    return std::make_unique<Uplink>(http_, std::move(options),
                                    UplinkClock{[this] { return now_; }, [this] { return unix_ms_; }});
  }
  std::unique_ptr<Uplink> Make() { return Make(Options()); }
  static void Add(Uplink& uplink, const std::string& name, const UplinkFields& params = {}) {
    uplink.Enqueue(name, false, {{"player", "p1"}}, params);
  }
  // The body must hold "events": the const lookup of a missing key is undefined in the JSON
  // library.
  static std::vector<std::string> Names(const Json& body) {
    std::vector<std::string> names;
    for (const Json& event : body["events"]) names.push_back(event["name"]);
    return names;
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }

  std::filesystem::path folder_;
  HeldHttpClient http_;
  double now_ = 100;
  int64_t unix_ms_ = 1'700'000'000'000;
  std::vector<std::string> warnings_;
};

TEST_F(UplinkTest, SealsFullBatchesAndPostsTheBodyInOrder) {
  auto uplink = Make();
  // The keys are passed as k2, then k1, so the check on params below fails if they get sorted on
  // the way.
  Add(*uplink, "a", {{"k2", "v2"}, {"k1", "v1"}});
  Add(*uplink, "b");
  EXPECT_EQ(uplink->SealedBatches(), 0u);
  EXPECT_TRUE(Exists("open.jsonl"));
  // The third event reaches max_batch_events, so Add itself seals the batch and removes
  // open.jsonl, with no Update needed.
  Add(*uplink, "c");
  EXPECT_EQ(uplink->SealedBatches(), 1u);
  EXPECT_FALSE(Exists("open.jsonl"));

  uplink->Update();
  ASSERT_EQ(http_.held.size(), 1u);
  // This refers into the held list, so it is read before Answer takes the request out of it.
  const HttpRequest& request = http_.held[0].request;
  EXPECT_EQ(request.method, HttpMethod::kPost);
  EXPECT_EQ(request.headers[0], (std::pair<std::string, std::string>{"X-Api-Key", "secret-key"}));
  const Json body = http_.Answer(200);
  std::vector<std::string> keys;
  for (const auto& [key, value] : body.items()) keys.push_back(key);
  // The order of keys can be checked because the body is parsed into an ordered JSON type; the
  // default one would sort them.
  EXPECT_EQ(keys, (std::vector<std::string>{"batchId", "installId", "dropped", "events"}));
  EXPECT_EQ(body["installId"], "install-1");
  EXPECT_EQ(body["dropped"], 0);
  EXPECT_EQ(Names(body), (std::vector<std::string>{"a", "b", "c"}));
  const Json& first = body["events"][0];
  keys.clear();
  for (const auto& [key, value] : first.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "seq", "timeMs", "name", "oneTime", "header", "params"}));
  EXPECT_EQ(first["seq"], 1);
  EXPECT_EQ(body["events"][2]["seq"], 3);
  EXPECT_EQ(first["timeMs"], unix_ms_);
  EXPECT_EQ(first["params"].dump(), R"({"k2":"v2","k1":"v1"})");
  EXPECT_EQ(first["header"].dump(), R"({"player":"p1"})");
  EXPECT_NE(first["id"], body["events"][1]["id"]);
  EXPECT_EQ(uplink->DeliveredEvents(), 3u);
  EXPECT_EQ(uplink->SealedBatches(), 0u);
  // Header values may carry credentials and must not turn up in a warning.
  for (const std::string& line : warnings_) EXPECT_EQ(line.find("secret-key"), std::string::npos);
}

TEST_F(UplinkTest, AnOpenBatchIsSealedByAgeOrOnSeal) {
  auto uplink = Make();
  Add(*uplink, "a");
  // The event was added at 100, so at 109.9 it is 9.9 seconds old and the batch stays open. At 110
  // its age equals max_batch_age_s, which is enough to seal it.
  now_ += 9.9;
  uplink->Update();
  EXPECT_EQ(uplink->SealedBatches(), 0u);
  now_ += 0.1;
  uplink->Update();
  EXPECT_EQ(uplink->SealedBatches(), 1u);
  // The Update that sealed the batch by age also posted it.
  EXPECT_EQ(http_.held.size(), 1u);
  Add(*uplink, "b");
  uplink->Seal();
  EXPECT_EQ(uplink->SealedBatches(), 2u);
  // One in flight at a time, oldest first.
  uplink->Update();
  EXPECT_EQ(http_.held.size(), 1u);
  // A 204 counts as delivered just as a 200 does.
  EXPECT_EQ(Names(http_.Answer(204)), std::vector<std::string>{"a"});
  uplink->Update();
  EXPECT_EQ(Names(http_.Answer(200)), std::vector<std::string>{"b"});
}

TEST_F(UplinkTest, TransientFailuresRetryTheSameBatchAfterABackOff) {
  struct Case {
    int32_t status;
    HttpError error;
    HttpHeaders headers;
    double at_least;  // seconds before the retry may start
  };
  // A first back-off is 1 second with jitter down to half, hence the bound of 0.5. A Retry-After
  // of 30 outweighs it.
  const std::vector<Case> cases = {
      {503, HttpError::kNone, {}, 0.5},
      {408, HttpError::kNone, {}, 0.5},
      {0, HttpError::kNetwork, {}, 0.5},
      {0, HttpError::kTimeout, {}, 0.5},
      {429, HttpError::kNone, {{"Retry-After", "30"}}, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // Each case starts from an empty spool, while the clock runs on from the case before.
    std::filesystem::remove_all(folder_);
    auto uplink = Make();
    for (const char* name : {"a", "b", "c"}) Add(*uplink, name);
    uplink->Update();
    const std::string batch_id = http_.Answer(c.status, c.error, c.headers)["batchId"];
    EXPECT_GE(uplink->BackoffRemaining(), c.at_least);
    // The upper bound is 1 second for the first four cases. For the 429 both bounds are 30, so the
    // server's delay is taken exactly, without jitter.
    EXPECT_LE(uplink->BackoffRemaining(), std::max(1.0, c.at_least));
    uplink->Update();
    EXPECT_TRUE(http_.held.empty());
    now_ += uplink->BackoffRemaining();
    uplink->Update();
    ASSERT_EQ(http_.held.size(), 1u);
    // The retry repeats the batch id, which lets a receiver recognise a batch it has already
    // taken.
    EXPECT_EQ(http_.Answer(200)["batchId"], batch_id);
    EXPECT_EQ(uplink->DeliveredEvents(), 3u);
  }
}

TEST_F(UplinkTest, TheBackOffDoublesUpToItsCap) {
  auto uplink = Make();
  for (const char* name : {"a", "b", "c"}) Add(*uplink, name);
  double last = 0;
  for (int attempt = 0; attempt < 10; ++attempt) {
    uplink->Update();
    http_.Answer(500);
    const double delay = uplink->BackoffRemaining();
    EXPECT_LE(delay, 60.0);
    // Doubling from 1 second gives 1, 2, 4, 8, 16 and 32, and the seventh delay would be 64 but
    // for the cap of 60. From attempt 7 on the delay therefore lies between 30 and 60.
    if (attempt >= 7) {
      EXPECT_GE(delay, 30.0);  // capped at 60, jittered to half at least
    }
    last = delay;
    // Without this step the next Update would post nothing, and Answer would have no request to
    // settle.
    now_ += delay;
  }
  EXPECT_GT(last, 0.0);
}

TEST_F(UplinkTest, ARefusedBatchIsSetAsideAndCountedAsDropped) {
  auto uplink = Make();
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) Add(*uplink, name);
  uplink->Update();
  http_.Answer(400);
  EXPECT_TRUE(Exists("batch-000000000001.json.rejected"));
  EXPECT_EQ(uplink->DroppedEvents(), 3u);
  // The next batch goes at once; the one sealed after the refusal reports it.
  uplink->Update();
  // This batch, "d" to "f", was sealed before the refusal, and its dropped count was fixed at that
  // moment.
  EXPECT_EQ(http_.Answer(200)["dropped"], 0);
  Add(*uplink, "g");
  uplink->Seal();
  uplink->Update();
  const Json body = http_.Answer(200);
  EXPECT_EQ(body["dropped"], 3);
  EXPECT_EQ(Names(body), std::vector<std::string>{"g"});
}

TEST_F(UplinkTest, BeyondTheBoundsTheOldestBatchGoesAndItsCountTravelsOn) {
  UplinkOptions options = Options();
  options.url.clear();  // nothing leaves: the spool fills up
  options.max_batch_events = 2;
  options.max_spooled_events = 4;
  auto uplink = Make(options);
  // With two events to a batch and room for four, "a" and "b" form the batch that has to go, which
  // leaves "c" to "f" in the spool.
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) Add(*uplink, name);
  EXPECT_EQ(uplink->SpooledEvents(), 4u);
  EXPECT_EQ(uplink->DroppedEvents(), 2u);
  EXPECT_FALSE(Exists("batch-000000000001.json"));
  uplink.reset();

  // The next run sends what is left; the dropped count rode in the batch sealed after the drop.
  auto next = Make();
  Add(*next, "g");
  next->Seal();
  std::vector<std::pair<std::vector<std::string>, int>> sent;
  for (int i = 0; i < 3; ++i) {
    next->Update();
    const Json body = http_.Answer(200);
    sent.emplace_back(Names(body), body["dropped"].get<int>());
  }
  // The count of 2 is reported once, by the batch of "e" and "f"; the batch of "g" starts again
  // from 0.
  EXPECT_EQ(sent,
            (std::vector<std::pair<std::vector<std::string>, int>>{{{"c", "d"}, 0}, {{"e", "f"}, 2}, {{"g"}, 0}}));
}

TEST_F(UplinkTest, ARestartKeepsTheSpoolAndItsOrder) {
  {
    auto uplink = Make();
    for (const char* name : {"a", "b", "c", "d"}) Add(*uplink, name);
    uplink->Update();  // "a".."c" in flight, "d" open
    EXPECT_EQ(http_.held.size(), 1u);
  }
  // Destroyed with a send in flight: cancelled, sent again by the next run under the same batch id.
  EXPECT_EQ(http_.cancelled, 1);
  EXPECT_TRUE(http_.held.empty());
  auto uplink = Make();
  // The open "d" has become a batch of its own by the time the new uplink is made, behind the one
  // that was in flight.
  EXPECT_EQ(uplink->SealedBatches(), 2u);
  uplink->Update();
  const Json first = http_.Answer(200);
  uplink->Update();
  const Json second = http_.Answer(200);
  EXPECT_EQ(Names(first), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Names(second), std::vector<std::string>{"d"});
  Add(*uplink, "e");
  uplink->Seal();
  uplink->Update();
  // Four events were numbered before the restart, and numbering goes on from there.
  EXPECT_EQ(http_.Answer(200)["events"][0]["seq"], 5);
}

TEST_F(UplinkTest, DamagedSpoolFilesAreSetAsideWithAWarningAndTheRestIsSent) {
  {
    auto uplink = Make();
    for (const char* name : {"a", "b", "c", "d"}) Add(*uplink, name);
  }
  // A batch cut short, a torn last line and a stray line in the open batch.
  std::ofstream(folder_ / "batch-000000000001.json", std::ios::trunc) << R"({"batchId":"x","events":[{"seq")";
  std::ofstream(folder_ / "open.jsonl", std::ios::app) << "not json\n"
                                                       << R"({"seq":9,"na)";
  std::ofstream(folder_ / "state.json", std::ios::trunc) << "[";
  auto uplink = Make();
  // Three files are damaged and three warnings come, although open.jsonl holds two bad lines.
  EXPECT_EQ(warnings_.size(), 3u);
  EXPECT_FALSE(Exists("batch-000000000001.json"));
  EXPECT_TRUE(Exists("batch-000000000001.json.damaged"));
  EXPECT_TRUE(Exists("state.json.damaged"));
  uplink->Update();
  const Json body = http_.Answer(200);
  EXPECT_EQ(Names(body), std::vector<std::string>{"d"});
  // "d" was the fourth event, and losing state.json must not make it go out as number 1.
  EXPECT_GT(body["events"][0]["seq"], 1);
  // Set aside for good: the next run reads neither again.
  uplink.reset();
  warnings_.clear();
  // The temporary uplink is destroyed at once; making it is enough to read the folder.
  Make();
  EXPECT_TRUE(warnings_.empty()) << ::testing::PrintToString(warnings_);
}

TEST_F(UplinkTest, EventsSealedBeforeAKillAreNotSealedTwice) {
  std::string open_lines;
  {
    auto uplink = Make();
    Add(*uplink, "a");
    Add(*uplink, "b");
    // The lines are copied before Seal, which clears the open batch.
    std::ifstream in(folder_ / "open.jsonl");
    open_lines.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    uplink->Seal();
  }
  // As if killed after the batch was written and before the open batch was cleared.
  std::ofstream(folder_ / "open.jsonl") << open_lines;
  auto uplink = Make();
  EXPECT_EQ(uplink->SealedBatches(), 1u);
  // Two and not four: the restored lines are recognised as events the sealed batch already holds.
  EXPECT_EQ(uplink->SpooledEvents(), 2u);
}

TEST(RandomUuidTest, AForkedChildMakesIdsOfItsOwn) {
  RandomUuid();  // the parent's generator is seeded before the fork
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    const std::string id = RandomUuid();
    const bool written = write(ends[1], id.data(), id.size()) == static_cast<ssize_t>(id.size());
    // _exit skips the exit handlers and buffered output the child inherited from the test process.
    _exit(written ? 0 : 1);
  }
  // The parent gives up its write end so that read sees the end of the pipe if the child dies
  // without writing, instead of waiting forever.
  close(ends[1]);
  char child[64] = {};
  const ssize_t length = read(ends[0], child, sizeof child);
  close(ends[0]);
  int status = 0;
  // The child is reaped before the assertion below, which may leave the function.
  waitpid(pid, &status, 0);
  ASSERT_EQ(length, 36);
  // Both ids are the first made after the fork, so a generator state copied into the child would
  // make them equal.
  EXPECT_NE(std::string(child, 36), RandomUuid());
}

}  // namespace
}  // namespace net
