// The replay client over a held HTTP client: one download per client, the
// cache, the shared answer of a repeated ask, cancels, and the files the
// parser refuses.

#include "metagame/clients/replay_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/defines.h"
#include "core/coroutine_wrapper.h"
#include "platform/engine/world.h"
#include "platform/net/held_http_client_test_support.h"

namespace metagame {
namespace {

constexpr const char* kHash = "config-hash-1";
constexpr const char* kUrlA = "https://replays.example/m-a.vrp";
constexpr const char* kUrlB = "https://replays.example/m-b.vrp";

// With the defaults this is a file the client accepts; another hash or version makes one it
// refuses. The match id is m-a whatever URL serves the file, which is why answers for kUrlB also
// log m-a.
std::vector<uint8_t> ReplayFile(const std::string& hash = kHash,
                                const std::string& version = std::string(core::Defines::replayVersion)) {
  gameplay_data::BasicMatchData data;
  data.seed = 7;
  data.matchId = "m-a";
  data.matchType = "friendlyMatch";
  return networking::ReplaySerializer::Serialize(
      networking::Replay(core::Defines::gameplayVersion, version, hash, std::move(data),
                         networking::GameplayRemoteConfig(2.5f, 0.02f, 1.5f, 0.75f, 0.125f, 0.625f), {}, {}));
}

// Brackets mark a text that went through the localization: key `k` comes back as `[k]`, which
// tells it from a raw key or a transport error.
class BracketLocalization final : public IMetagameLocalization {
 public:
  std::string GetLocalizedString(std::string_view key, const services::LocalizationArguments&) override {
    return "[" + std::string(key) + "]";
  }
  services::Language SelectedLanguage() override { return services::Language::English; }
  std::string SelectedCulture() override { return ""; }
};

class ReplayClientTest : public ::testing::Test {
 protected:
  // Ties the held HTTP client to the world's frames, so an answer given with Respond is delivered
  // when a frame runs.
  ReplayClientTest() { net::PollEveryFrame(world_, http_); }

  // Logs the outcome under the caller's name, as in `first ok m-a`, so one vector shows who was
  // answered, how, and in what order.
  int32_t Get(const std::string& url, const std::string& who) {
    return client_->GetReplay(
        url, kHash,
        [this, who](const std::shared_ptr<const networking::Replay>& replay) {
          log_.push_back(who + " ok " + replay->MatchData().matchId);
        },
        [this, who](const std::string& error) { log_.push_back(who + " fail " + error); });
  }
  // Answers the oldest held request, then lets the frame loop deliver it.
  void Respond(int32_t status, const std::vector<uint8_t>& body) {
    // "Oops" is the reason phrase, which comes back in the error text of a failed status, as in
    // the 404 case.
    http_->Respond(status, body, "Oops");
    world_.RunFrame(0.016f);
  }

  engine::World world_;
  core::CoroutineWrapper routines_{world_, "routines"};
  std::shared_ptr<net_testing::HeldHttpClient> http_ = std::make_shared<net_testing::HeldHttpClient>();
  ReplayCache cache_;
  BracketLocalization localization_;
  // Shared so that a RequestCanceler can take it and a test can destroy it early. It is declared
  // after the cache and the localization it refers to.
  std::shared_ptr<ReplayClient> client_ = std::make_shared<ReplayClient>(
      std::make_shared<core::HttpClientWrapper>(routines_, http_), cache_, localization_);
  std::vector<std::string> log_;
};

TEST_F(ReplayClientTest, ADownloadedReplayIsParsedCachedAndThenAnsweredFromTheCache) {
  const int32_t id = Get(kUrlA, "first");
  EXPECT_GT(id, 0);
  ASSERT_EQ(http_->held.size(), 1u);
  EXPECT_EQ(http_->held[0].request.url, kUrlA);
  EXPECT_EQ(http_->held[0].request.timeout_s, core::HttpClientWrapper::kDefaultTimeoutS);
  EXPECT_EQ(http_->held[0].request.max_response_bytes, core::HttpClientWrapper::kDefaultMaxResponseBytes);
  Respond(200, ReplayFile());
  EXPECT_TRUE(cache_.HasReplay(kUrlA));

  Get(kUrlB, "b");  // running when the cached URL is asked for
  // Answers inside the call, with no frame run in between, and still cancels the download of
  // kUrlB.
  EXPECT_EQ(Get(kUrlA, "cached"), 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"first ok m-a", "cached ok m-a"}));
  // One send for A and one for B; the cached answer adds none.
  EXPECT_EQ(http_->sent, 2);
  Respond(200, ReplayFile());  // B was cancelled: nobody hears, nothing cached
  EXPECT_EQ(log_.size(), 2u);
  EXPECT_FALSE(cache_.HasReplay(kUrlB));
}

TEST_F(ReplayClientTest, AskingAgainForTheUrlBeingDownloadedStartsNothingAndSharesTheAnswer) {
  const int32_t id = Get(kUrlA, "first");
  EXPECT_EQ(Get(kUrlA, "second"), id);
  EXPECT_EQ(http_->sent, 1);
  Respond(200, ReplayFile());
  // Both callers hear, in the order they asked.
  EXPECT_EQ(log_, (std::vector<std::string>{"first ok m-a", "second ok m-a"}));
}

TEST_F(ReplayClientTest, AskingForAnotherUrlCancelsTheRunningDownload) {
  Get(kUrlA, "a");
  Get(kUrlB, "b");
  // The oldest held request is the cancelled one for kUrlA, so this answer reaches nobody; the
  // next one goes to kUrlB.
  Respond(200, ReplayFile());
  Respond(200, ReplayFile());
  EXPECT_EQ(log_, std::vector<std::string>{"b ok m-a"});
  EXPECT_FALSE(cache_.HasReplay(kUrlA));
  EXPECT_TRUE(cache_.HasReplay(kUrlB));
}

TEST_F(ReplayClientTest, AfterACancelTheSameUrlDownloadsAgain) {
  core::RequestCanceler canceler;
  // The canceler is given the client itself, not the HTTP wrapper, so the cancel goes through
  // ReplayClient::CancelRequest, which also forgets the URL. Otherwise the second Get would join
  // the cancelled download and send nothing.
  canceler.Add(client_, Get(kUrlA, "cancelled"));
  canceler.CancelRequests();
  Get(kUrlA, "again");
  EXPECT_EQ(http_->sent, 2);
  Respond(200, ReplayFile());
  Respond(200, ReplayFile());
  EXPECT_EQ(log_, std::vector<std::string>{"again ok m-a"});
}

TEST_F(ReplayClientTest, ARefusedOrDamagedFileGivesTheLocalizedVersionTextAndANetworkErrorItsOwn) {
  std::vector<uint8_t> truncated = ReplayFile();
  // Half of a valid file: it begins as the parser expects and then breaks off.
  truncated.resize(truncated.size() / 2);
  struct Case {
    const char* name;
    int32_t status;
    std::vector<uint8_t> body;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"other configuration hash", 200, ReplayFile("other-hash"), "fail [match_history_replay_fetch_error_version]"},
      {"other replay version", 200, ReplayFile(kHash, "1999"), "fail [match_history_replay_fetch_error_version]"},
      {"damaged", 200, truncated, "fail [match_history_replay_fetch_error_version]"},
      {"noise", 200, {1, 2, 3}, "fail [match_history_replay_fetch_error_version]"},
      {"not found", 404, {}, "fail HTTP/1.1 404 Oops"},
  };
  for (const Case& c : cases) {
    log_.clear();
    // The cases can share one URL because a failure is not cached and clears the running state, so
    // each Get sends anew. The empty name leaves a leading space in the log, hence the space put
    // before the expected text.
    Get(kUrlA, "");
    Respond(c.status, c.body);
    EXPECT_EQ(log_, std::vector<std::string>{" " + c.expected}) << c.name;
    EXPECT_FALSE(cache_.HasReplay(kUrlA)) << c.name;
  }
}

TEST_F(ReplayClientTest, AnAnswerAfterTheClientIsGoneReachesNobody) {
  Get(kUrlA, "gone");
  // The fixture holds the one reference, so this destroys the client while its request is still
  // unanswered.
  client_.reset();
  Respond(200, ReplayFile());
  EXPECT_TRUE(log_.empty());
  EXPECT_FALSE(cache_.HasReplay(kUrlA));
}

}  // namespace
}  // namespace metagame
