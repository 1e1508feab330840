// The request queue over a fake connection: order of sends against success
// callbacks, strategies, Recover's server-error rule, retries with their
// pauses on the frame loop, cancellation, stale answers, resume and dispose;
// and the retry pause formula.

#include "core/connection/metagame_client_queue.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "core/connection/metagame_client_test_support.h"
#include "core/connection/network_utils.h"
#include "core/logging/logger.h"
#include "platform/engine/world.h"

namespace core {
namespace {

using core_testing::FakeMetagameClient;
using Strategy = MetagameErrorHandlingStrategy;
using Options = IMetagameClientQueue::RequestOptions;

// An option left as nullopt stays unset, so the queue applies its own default; pass std::nullopt
// for max_retries to set only a strategy or a time-out.
Options With(std::optional<int32_t> max_retries, std::optional<Strategy> strategy = std::nullopt,
             std::optional<int32_t> timeout = std::nullopt) {
  Options options;
  options.MaxRetries = max_retries;
  options.ErrorHandlingStrategy = strategy;
  options.Timeout = timeout;
  return options;
}

// ---- Retry pause ----

TEST(NetworkUtils, PausesDoubleFromHalfTheBaseUpToTheCap) {
  // low is the pause expected for a draw of 0 and high the one for a draw of 1, both in
  // milliseconds.
  struct Case {
    int32_t retry;
    int32_t low;
    int32_t high;
  };
  // With base 1000 and cap 5000, attempt 3 gives 4000 and its half 2000, while attempt 4 would
  // give 8000 and is cut to 5000, half 2500. The large attempts guard the doubling against
  // overflow: 1000 x 2^21 at attempt 22 still fits in int32_t, 1000 x 2^22 at 23 does not, and at
  // 33 the exponent reaches the width of the type. Zero and negative attempts count as the first.
  for (const Case c : {Case{1, 500, 1000}, Case{2, 1000, 2000}, Case{3, 2000, 4000}, Case{4, 2500, 5000},
                       Case{22, 2500, 5000}, Case{23, 2500, 5000}, Case{32, 2500, 5000}, Case{33, 2500, 5000},
                       Case{INT_MAX, 2500, 5000}, Case{0, 500, 1000}, Case{-5, 500, 1000}}) {
    EXPECT_EQ(NetworkUtils::CalculateRetryBackoffInMs(c.retry, 1000, 5000, 0.0f), c.low) << c.retry;
    EXPECT_EQ(NetworkUtils::CalculateRetryBackoffInMs(c.retry, 1000, 5000, 1.0f), c.high) << c.retry;
    // Without the last argument the function makes its own draw, so only the bounds can be
    // checked, over several draws.
    for (int i = 0; i < 50; ++i) {
      const int32_t ms = NetworkUtils::CalculateRetryBackoffInMs(c.retry, 1000, 5000);
      EXPECT_GE(ms, c.low);
      EXPECT_LE(ms, c.high);
    }
  }
}

// Base 1001 has the half 500.5, cut to 500. A draw of 0.001 then adds about half a millisecond,
// which is enough to reach 501.
TEST(NetworkUtils, HalfIsTruncatedAndTheDrawRoundedUp) {
  EXPECT_EQ(NetworkUtils::CalculateRetryBackoffInMs(1, 1001, 5000, 0.0f), 500);
  EXPECT_EQ(NetworkUtils::CalculateRetryBackoffInMs(1, 1001, 5000, 0.001f), 501);
  // A negative base must give no pause at all, not a negative one, even with the largest draw.
  EXPECT_EQ(NetworkUtils::CalculateRetryBackoffInMs(1, -3, 5000, 1.0f), 0);
}

// The seconds are turned into milliseconds, put through the same formula and turned back: 0.5 s is
// 500 ms, so the pause lies between 250 ms and 500 ms.
TEST(NetworkUtils, SecondsVariantConvertsToWholeMilliseconds) {
  EXPECT_FLOAT_EQ(NetworkUtils::CalculateRetryBackoff(1, 0.5f, 2.0f, 0.0f), 0.25f);
  EXPECT_FLOAT_EQ(NetworkUtils::CalculateRetryBackoff(1, 0.5f, 2.0f, 1.0f), 0.5f);
  for (int i = 0; i < 50; ++i) {
    const float s = NetworkUtils::CalculateRetryBackoff(1, 0.5f, 2.0f);
    EXPECT_GE(s, 0.25f);
    EXPECT_LE(s, 0.5f);
  }
  // 0.0025 s is 2.5 ms, which rounds to 2 (halves to even): h = 1.
  EXPECT_FLOAT_EQ(NetworkUtils::CalculateRetryBackoff(1, 0.0025f, 1.0f, 0.0f), 0.001f);
  // The product is single-precision: 0.0065f x 1000 is exactly 6.5, so 6 ms (a double product, 6.5000001,
  // would give 7): d = 12 at attempt 2, h = 6.
  EXPECT_FLOAT_EQ(NetworkUtils::CalculateRetryBackoff(2, 0.0065f, 1.0f, 0.0f), 0.006f);
}

// Any message text is enough, whatever the code. With an empty message the code decides, and 404
// and 429 do not count, which is what lets Recover retry them.
TEST(MetagameClientQueue, IsServerErrorWhenAMessageOrA400Or500Code) {
  EXPECT_TRUE(IsServerError("any", ""));
  EXPECT_TRUE(IsServerError("", "ZET-500"));
  EXPECT_TRUE(IsServerError("", "ZET-400"));
  EXPECT_FALSE(IsServerError("", "ZET-404"));
  EXPECT_FALSE(IsServerError("", "ZET-429"));
  EXPECT_FALSE(IsServerError("", ""));
}

// ---- The queue ----

class QueueTest : public ::testing::Test {
 protected:
  QueueTest() : routines_(world_, "routines") {}

  // Also a fresh start inside a table test.
  void SetUp() override {
    // Tests that loop over cases call this again, so state left from the previous case must go
    // here. world_, routines_ and draw_ are kept, so a case that needs another draw has to set it.
    log_.clear();
    bodies_built_ = 0;
    client_ = std::make_shared<FakeMetagameClient>();
    // The draw is read when a pause is computed, not here, so a test may change draw_ after the
    // queue exists.
    queue_ = std::make_unique<MetagameClientQueue>(client_, routines_, [this] { return draw_; });
    queue_->SetAbortCallback([this](const MetagameClientQueueRequest& r, const std::string& message,
                                    const std::string& code, const Json& data) {
      log_.push_back("abort " + r.ToString() + " " + message + "/" + code + " " + data.dump());
    });
  }

  // A request that logs its callbacks as "<name> ok <payload>" and "<name> fail <code> <data>".
  int32_t Queue(const std::string& name, Options options = {}, bool off_queue = false) {
    // The callbacks run after Queue has returned, so they hold their own copy of the name.
    auto success = [this, name](const Json& payload) { log_.push_back(name + " ok " + payload.dump()); };
    auto failure = [this, name](const std::string& code, const Json& data) {
      log_.push_back(name + " fail " + code + " " + data.dump());
    };
    // The queue calls this when it sends, so the counter shows how many bodies were built, retries
    // included.
    auto parameters = [this, name] {
      ++bodies_built_;
      return Json{{"name", name}};
    };
    return off_queue ? queue_->RequestOffQueue(name, options, parameters, success, failure)
                     : queue_->Request(name, options, parameters, success, failure);
  }

  // Lists each send in order, so a request that was retried or resumed appears more than once. The
  // positions match the indexes given to Succeed and Fail.
  std::vector<std::string> SentRoutes() const {
    std::vector<std::string> routes;
    for (const auto& s : client_->sent) routes.push_back(s.route);
    return routes;
  }

  // Runs frames of `dt` seconds for `seconds`.
  void Run(float seconds, float dt = 0.01f) {
    // The small margin keeps a time sum that ends a hair below `seconds` from adding one more
    // frame. Run(10.0f, 0.5f) makes 20 frames.
    for (float t = 0.0f; t < seconds - 1e-6f; t += dt) world_.RunFrame(dt);
  }

  // Must stay declared before routines_, which takes it in the constructor; members are built in
  // declaration order.
  engine::World world_;
  CoroutineWrapper routines_;
  // The fixed draw for retry pauses: 0 gives the shortest pause and 1 the longest.
  float draw_ = 0.0f;
  std::shared_ptr<FakeMetagameClient> client_;
  std::unique_ptr<MetagameClientQueue> queue_;
  std::vector<std::string> log_;
  int bodies_built_ = 0;
};

TEST_F(QueueTest, IdentifiersCountAcrossBothKindsAndNameTheRequest) {
  EXPECT_EQ(Queue("a.b.c"), 1);
  EXPECT_EQ(Queue("a.b.d", {}, true), 2);
  EXPECT_EQ(Queue("a.b.e"), 3);
  std::vector<std::string> executed;
  // Subscribed after the first two requests have gone out, so only the third is seen, and it goes
  // out when the answer to the first frees the queue.
  auto sub = queue_->OnRequestExecuted().Subscribe(
      [&](const MetagameClientQueueRequest& r) { executed.push_back(r.ToString()); });
  client_->Succeed(0);
  EXPECT_EQ(executed, std::vector<std::string>{"a.b.e (#3)"});
}

TEST_F(QueueTest, RequestWhileDisconnectedWaitsForResume) {
  client_->connected = false;
  Queue("a");
  Queue("b", {}, true);
  EXPECT_TRUE(client_->sent.empty());
  EXPECT_EQ(queue_->GetQueueSize(), 1);
  EXPECT_EQ(queue_->GetOffQueueSize(), 1);
  client_->connected = true;
  // Resuming sends the head of the queue and the off-queue request together; the latter does not
  // wait for the answer to the former.
  queue_->ResumeRequests();
  EXPECT_EQ(SentRoutes(), (std::vector<std::string>{"a", "b"}));
}

// The callback records how many sends exist when it runs. A count of 2 proves the second request
// was already out, so a callback must not assume that the queue is idle.
TEST_F(QueueTest, NextQueuedRequestGoesOutBeforeThePreviousSuccessCallback) {
  queue_->Request(
      "first",
      [] {
        return Json{{"n", 1}};
      },
      [this](const Json&) { log_.push_back("first ok, sent " + std::to_string(client_->sent.size())); }, nullptr);
  Queue("second");
  EXPECT_EQ(SentRoutes(), std::vector<std::string>{"first"});
  client_->Succeed(0, Json{{"p", 1}});
  EXPECT_EQ(log_, std::vector<std::string>{"first ok, sent 2"});
  EXPECT_EQ(client_->sent[1].body, Json::parse(R"({"name":"second"})"));
  // A request that was sent but not answered still counts in the queue size.
  EXPECT_EQ(queue_->GetQueueSize(), 1);
}

TEST_F(QueueTest, RequestCarriesItsTimeOutAndTheDefault) {
  Queue("a", With(std::nullopt, std::nullopt, 9), true);
  Queue("b", {}, true);
  EXPECT_EQ(client_->sent[0].timeout, 9);
  // -1 is what reaches the client when the request sets no time-out.
  EXPECT_EQ(client_->sent[1].timeout, -1);
}

// The default for a queued request is Abort: the error event fires and the abort callback runs
// before the failure callback. The failed request stays at the head, so the size remains 2 and "b"
// is never sent.
TEST_F(QueueTest, QueuedFailureWithoutOptionsAbortsAndBlocks) {
  Queue("a");
  Queue("b");
  std::vector<std::string> errors;
  auto sub = queue_->OnRequestError().Subscribe(
      [&](const MetagameClientQueueRequest& r, const std::string& message, const std::string& code) {
        errors.push_back(r.Route() + " " + message + " " + code);
      });
  client_->Fail(0, "boom", "ZET-500", Json{{"code", "ZET-500"}});
  EXPECT_EQ(errors, std::vector<std::string>{"a boom ZET-500"});
  EXPECT_EQ(log_, (std::vector<std::string>{R"(abort a (#1) boom/ZET-500 {"code":"ZET-500"})",
                                            R"(a fail ZET-500 {"code":"ZET-500"})"}));
  EXPECT_EQ(queue_->GetQueueSize(), 2);
  EXPECT_EQ(SentRoutes(), std::vector<std::string>{"a"});
  Run(10.0f, 0.5f);
  EXPECT_EQ(client_->sent.size(), 1u);  // no retry
}

// Off the queue the default is to drop: the failure callback runs, the abort callback does not,
// and nothing stays behind.
TEST_F(QueueTest, OffQueueFailureWithoutOptionsDropsIt) {
  Queue("a", {}, true);
  client_->Fail(0, "", "ZET-404");
  EXPECT_EQ(log_, std::vector<std::string>{"a fail ZET-404 {}"});
  EXPECT_EQ(queue_->GetOffQueueSize(), 0);
}

TEST_F(QueueTest, RetriesWaitGrowingPausesAndRebuildTheBody) {
  struct Case {
    float draw;
    std::vector<float> pauses_s;
  };
  // The pauses double from a base of one second: a draw of 0 gives half of 1, 2 and 4 s, a draw of
  // 1 gives the whole.
  for (const Case& c : {Case{0.0f, {0.5f, 1.0f, 2.0f}}, Case{1.0f, {1.0f, 2.0f, 4.0f}}}) {
    SetUp();
    // Set after SetUp, which leaves draw_ as the previous case had it.
    draw_ = c.draw;
    int executed = 0;
    int errors = 0;
    auto e1 = queue_->OnRequestExecuted().Subscribe([&](const MetagameClientQueueRequest&) { ++executed; });
    auto e2 = queue_->OnRequestError().Subscribe(
        [&](const MetagameClientQueueRequest&, const std::string&, const std::string&) { ++errors; });
    Queue("a", With(3, Strategy::None));
    for (size_t attempt = 0; attempt < 3; ++attempt) {
      client_->Fail(attempt, "", "ZET-429");
      // Stops 0.02 s short of the pause and then runs 0.04 s more, so the resend must fall within
      // two frames on either side of the expected time.
      Run(c.pauses_s[attempt] - 0.02f);
      EXPECT_EQ(client_->sent.size(), attempt + 1) << "draw " << c.draw << " attempt " << attempt;
      Run(0.04f);
      EXPECT_EQ(client_->sent.size(), attempt + 2) << "draw " << c.draw << " attempt " << attempt;
    }
    // Failures that lead to a retry stay hidden from the failure callback, though the error event
    // fires for each.
    EXPECT_TRUE(log_.empty());
    // Three retries make four sends, so this failure uses up the allowance and the strategy None
    // ends the request: it reports once and leaves the queue.
    client_->Fail(3, "", "ZET-429");
    EXPECT_EQ(executed, 4);
    EXPECT_EQ(errors, 4);
    EXPECT_EQ(bodies_built_, 4);
    EXPECT_EQ(log_, std::vector<std::string>{"a fail ZET-429 {}"});
    EXPECT_EQ(queue_->GetQueueSize(), 0);
  }
}

TEST_F(QueueTest, RecoverAbortsServerErrorsAndRetriesTheRest) {
  struct Case {
    const char* message;
    const char* code;
    bool aborts;
  };
  for (const Case c : {Case{"any text", "ZET-429", true}, Case{"", "ZET-500", true}, Case{"", "ZET-400", true},
                       Case{"", "ZET-429", false}, Case{"", "ZET-404", false}}) {
    SetUp();
    Queue("a", With(std::nullopt, Strategy::Recover));
    client_->Fail(0, c.message, c.code);
    // The abort callback runs before the failure callback, so its line is the first in the log
    // when there is one.
    const bool aborted = !log_.empty() && log_[0].starts_with("abort");
    EXPECT_EQ(aborted, c.aborts) << c.message << " " << c.code;
    // Errors that are not server errors take the Retry path, which drops the connection so that
    // the request can go out again on a resume. The failure callback runs on both paths.
    EXPECT_EQ(client_->force_disconnects, c.aborts ? 0 : 1) << c.code;
    EXPECT_EQ(log_.back(), std::string("a fail ") + c.code + " {}");
  }
}

// Retry leaves the failed request at the head and forces a disconnect. The sends are then 0 and 1
// for "a", 2 for "b" and 3 for "c". The caller of "a" hears a failure first and a success later,
// so a failure callback is not the last word under this strategy.
TEST_F(QueueTest, RetryKeepsEveryQueuedRequestInOrderAndResendsAfterResume) {
  Queue("a", With(std::nullopt, Strategy::Retry));
  Queue("b");
  Queue("c");
  client_->Fail(0, "", "ZET-503");
  EXPECT_EQ(client_->force_disconnects, 1);
  EXPECT_EQ(log_, std::vector<std::string>{"a fail ZET-503 {}"});
  EXPECT_EQ(queue_->GetQueueSize(), 3);
  client_->connected = true;
  queue_->ResumeRequests();
  EXPECT_EQ(SentRoutes(), (std::vector<std::string>{"a", "a"}));
  client_->Succeed(1);
  client_->Succeed(2);
  client_->Succeed(3);
  EXPECT_EQ(SentRoutes(), (std::vector<std::string>{"a", "a", "b", "c"}));
  EXPECT_EQ(log_, (std::vector<std::string>{"a fail ZET-503 {}", "a ok {}", "b ok {}", "c ok {}"}));
}

// An off-queue request under Retry is kept too, and the resume sends it again. The log shows two
// spaces after "fail" because the code is empty.
TEST_F(QueueTest, OffQueueRetryStaysForTheResume) {
  Queue("a", With(std::nullopt, Strategy::Retry), true);
  client_->Fail(0, "", "");
  EXPECT_EQ(client_->force_disconnects, 1);
  EXPECT_EQ(queue_->GetOffQueueSize(), 1);
  client_->connected = true;
  queue_->ResumeRequests();
  client_->Succeed(1);
  EXPECT_EQ(log_, (std::vector<std::string>{"a fail  {}", "a ok {}"}));
  EXPECT_EQ(queue_->GetOffQueueSize(), 0);
}

TEST_F(QueueTest, ResumeSendsTheHeadAgainAndOnlyTheLatestAttemptCounts) {
  Queue("a");
  Queue("b");
  Queue("c", {}, true);
  queue_->ResumeRequests();
  // Indexes 0 and 1 are the first attempts of "a" and "c", 2 and 3 their replacements. "b" is
  // absent because "a" still holds the head.
  EXPECT_EQ(SentRoutes(), (std::vector<std::string>{"a", "c", "a", "c"}));
  int events = 0;
  auto sub = queue_->OnRequestSuccess().Subscribe([&](const MetagameClientQueueRequest&) { ++events; });
  auto sub2 = queue_->OnRequestError().Subscribe(
      [&](const MetagameClientQueueRequest&, const std::string&, const std::string&) { ++events; });
  // Answers to the replaced attempts complete nothing and take nothing off the queue.
  client_->Succeed(0);
  client_->Fail(1, "late", "ZET-500");
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(queue_->GetQueueSize(), 2);
  EXPECT_EQ(client_->sent.size(), 4u);
  client_->Succeed(2);
  client_->Succeed(3);
  EXPECT_EQ(log_, (std::vector<std::string>{"a ok {}", "c ok {}"}));
  EXPECT_EQ(SentRoutes().back(), "b");
}

// The resume sends at once, without waiting for the pause. When the pause ends it must not send a
// third time.
TEST_F(QueueTest, ResumeDuringARetryPauseReplacesThePendingAttempt) {
  Queue("a", With(1));
  client_->Fail(0, "", "");
  queue_->ResumeRequests();
  Run(2.0f);
  EXPECT_EQ(client_->sent.size(), 2u);  // the pause found its attempt replaced
}

// Cancelling does not take a request out of the line: "b" is still sent when its turn comes. Its
// failure would normally abort and block the queue, but here it lets "c" go out.
TEST_F(QueueTest, CancelledRequestKeepsItsTurnButCallsNothing) {
  Queue("a");
  const int32_t b = Queue("b");
  Queue("c");
  queue_->CancelRequest(b);
  client_->Succeed(0);
  EXPECT_EQ(SentRoutes(), (std::vector<std::string>{"a", "b"}));
  client_->Fail(1, "boom", "ZET-500");  // cancelled: None at once, no abort, no callback
  EXPECT_EQ(SentRoutes(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(log_, std::vector<std::string>{"a ok {}"});
  // An unknown identifier and one that has already finished are both accepted and do nothing.
  queue_->CancelRequest(999);
  queue_->CancelRequest(b);
}

TEST_F(QueueTest, CancelledSuccessCallsNothing) {
  const int32_t a = Queue("a", {}, true);
  queue_->CancelRequest(a);
  client_->Succeed(0);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(queue_->GetOffQueueSize(), 0);
}

// With a draw of 0 the first pause is 0.5 s, so two seconds of frames pass its end. "a" is not
// sent again although retries were left, and "b" takes its place.
TEST_F(QueueTest, CancelDuringARetryPauseEndsTheRequest) {
  const int32_t a = Queue("a", With(2));
  Queue("b");
  client_->Fail(0, "", "");
  queue_->CancelRequest(a);
  Run(2.0f);
  EXPECT_EQ(SentRoutes(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(log_.empty());
}

// The custom function is asked with the message, code and data, and its answer wins over the
// cancellation. Abort therefore runs the abort callback and keeps the request at the head, while
// the request's own failure callback stays silent.
TEST_F(QueueTest, CustomStrategyDecidesEvenForACancelledRequest) {
  std::vector<std::string> asked;
  Options options;
  options.CustomErrorHandlingStrategy = [&](const std::string& message, const std::string& code, const Json& data) {
    asked.push_back(message + "/" + code + "/" + data.dump());
    return Strategy::Abort;
  };
  const int32_t a = Queue("a", options);
  queue_->CancelRequest(a);
  client_->Fail(0, "m", "c", Json{{"x", 1}});
  EXPECT_EQ(asked, std::vector<std::string>{R"(m/c/{"x":1})"});
  EXPECT_EQ(log_, std::vector<std::string>{R"(abort a (#1) m/c {"x":1})"});
  EXPECT_EQ(queue_->GetQueueSize(), 1);
}

TEST_F(QueueTest, UnknownStrategyIsLoggedAndHandledAsAbortOrDrop) {
  auto sink = std::make_shared<RecordingLogSink>();
  auto level = LoggerFactory::CreateLoggingLevelSwitch(LogEventLevel::Verbose);
  // The logger is global, so it is reset below before the checks; a failed ASSERT returns early
  // and would otherwise leave this sink installed for later tests.
  Logger::Install(LoggerConfiguration(level).WriteTo(sink).CreateLogger());
  Queue("a", With(std::nullopt, static_cast<Strategy>(7)));
  Queue("b", With(std::nullopt, static_cast<Strategy>(7)), true);
  client_->Fail(0, "", "x");
  client_->Fail(1, "", "y");
  Logger::Install(nullptr);
  // The queued request stays at the head as after Abort, while the off-queue one is dropped with
  // its failure callback and no abort line.
  EXPECT_EQ(queue_->GetQueueSize(), 1);
  EXPECT_EQ(queue_->GetOffQueueSize(), 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"abort a (#1) /x {}", "a fail x {}", "b fail y {}"}));
  const std::vector<LogEvent> events = sink->Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].message_template,
            "<MetagameClientQueue> Unknown error handling strategy for queued request {request} Defaults to "
            "MetagameErrorHandlingStrategy.Abort.");
  EXPECT_EQ(*events[0].FindProperty("request"), "a (#1)");
  EXPECT_EQ(*events[1].FindProperty("strategy"), 7);
}

TEST_F(QueueTest, DisposeDropsEverythingAndLateAnswersCompleteNothing) {
  Queue("a");
  Queue("b");
  Queue("c", {}, true);
  queue_->Dispose();
  EXPECT_EQ(queue_->GetQueueSize(), 0);
  EXPECT_EQ(queue_->GetOffQueueSize(), 0);
  client_->Succeed(0);
  // Index 1 is "c": "b" was still waiting behind "a" and never went out, which is why two sends
  // are expected below.
  client_->Fail(1, "m", "c");
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(client_->sent.size(), 2u);
  // The abort callback went too.
  Queue("d");
  // The queue still takes requests after Dispose, so this is send 2.
  client_->Fail(2, "m", "c");
  EXPECT_EQ(log_, std::vector<std::string>{"d fail c {}"});
}

// Leaves one request in its retry pause and one waiting for an answer, then destroys the queue.
// Neither the late answer nor the end of the pause may touch the freed queue or send anything.
TEST_F(QueueTest, AnswersAfterTheQueueIsDestroyedAreHarmless) {
  Queue("a", With(1));
  Queue("b", {}, true);
  client_->Fail(0, "", "");
  queue_.reset();
  client_->Succeed(1);
  Run(2.0f);
  EXPECT_EQ(client_->sent.size(), 2u);
  EXPECT_TRUE(log_.empty());
}

// A listener sees the request before its body exists, so it can still change state that the body
// is built from.
TEST_F(QueueTest, ExecutedEventPrecedesTheBody) {
  auto sub = queue_->OnRequestExecuted().Subscribe([&](const MetagameClientQueueRequest& r) {
    log_.push_back("executed " + r.Route() + " bodies " + std::to_string(bodies_built_));
  });
  Queue("a");
  EXPECT_EQ(log_, std::vector<std::string>{"executed a bodies 0"});
  EXPECT_EQ(bodies_built_, 1);
}

}  // namespace
}  // namespace core
