// The way every client sends a route, over the fake backend's real queue:
// the default strategies of queued and off-queue requests, cancellation,
// retries resending the body built at call time, and answers that do not read.

#include "metagame/clients/client_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logging/log_sink.h"
#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

// The callbacks made here capture the fixture and append to one log, so a test sees both which of
// them ran and in what order.
class ClientRequestTest : public ::testing::Test {
 protected:
  // Logs "<name> ok" or "<name> fail <code> (aborts so far: n)".
  core::QueueSuccess Succeeded(const std::string& name) {
    return [this, name](const Json&) { log_.push_back(name + " ok"); };
  }
  // The aborts are counted when the failure runs, not when it is made. An entry such as "queued
  // fail ZET-500 aborts 1" therefore shows that the abort came before the callback.
  core::QueueFailure Failed(const std::string& name) {
    return [this, name](const std::string& code, const Json&) {
      log_.push_back(name + " fail " + code + " aborts " + std::to_string(backend_.Aborts().size()));
    };
  }

  FakeBackend backend_;
  std::vector<std::string> log_;
};

TEST_F(ClientRequestTest, AQueuedRequestWithoutOptionsIsSentOnceAndAbortsBeforeItsFailure) {
  backend_.Answer("r.queued", Reply::Error("ZET-500", "boom"));
  backend_.Queue().Request("r.queued", BodyOf({{"n", 1}}), Succeeded("queued"), Failed("queued"));
  // Keeps the queue running after the failure, so a retry would have the chance to show up as a
  // second sent request.
  backend_.RunFor(10);
  EXPECT_EQ(backend_.SentRequests().size(), 1u);
  EXPECT_EQ(log_, std::vector<std::string>{"queued fail ZET-500 aborts 1"});
  EXPECT_EQ(backend_.RealQueue().GetQueueSize(), 1);  // Abort keeps it at the head
}

TEST_F(ClientRequestTest, AnOffQueueRequestWithoutOptionsIsDroppedAfterItsFailure) {
  backend_.Answer("r.off", Reply::Transport("timeout"));
  backend_.Queue().RequestOffQueue("r.off", BodyOf(Json::object()), Succeeded("off"), Failed("off"));
  backend_.RunFor(10);
  EXPECT_EQ(backend_.SentRequests().size(), 1u);
  // With "aborts 0", the failure was reported without an abort before it, unlike the queued
  // request above.
  EXPECT_EQ(log_, std::vector<std::string>{"off fail timeout aborts 0"});
  EXPECT_EQ(backend_.RealQueue().GetOffQueueSize(), 0);
  EXPECT_EQ(backend_.AskedRequests()[0].way, FakeBackend::Way::OffQueue);
  // The request is recorded as it was asked, without options, so the dropping seen here is the
  // queue's own default.
  EXPECT_FALSE(backend_.AskedRequests()[0].options.has_value());
}

TEST_F(ClientRequestTest, ACancelledRequestStillGoesOutAndCallsNobody) {
  // Leaving the first request unanswered keeps the second waiting behind it, so the cancellation
  // happens before the second is sent.
  backend_.AnswerOnce("r.first", Reply::Silence());
  backend_.Queue().Request("r.first", BodyOf(Json::object()), Succeeded("first"), Failed("first"));
  const int32_t id = backend_.Queue().Request("r.second", BodyOf({{"x", 2}}), Succeeded("second"), Failed("second"));
  backend_.Queue().CancelRequest(id);
  backend_.Deliver();
  // Index 0 is the first request sent. Its answer frees the queue to send the cancelled one.
  backend_.AnswerSent(0, Reply::Success(Json::object()));
  backend_.Deliver();
  const auto sent = backend_.SentRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].route, "r.second");
  EXPECT_EQ(log_, std::vector<std::string>{"first ok"});
}

TEST_F(ClientRequestTest, EveryRetrySendsTheBodyBuiltAtCallTime) {
  int coins = 10;
  core::IMetagameClientQueue::RequestOptions options;
  // Two retries allow three sends in all: the two failures set up below use the first two, and the
  // third succeeds.
  options.MaxRetries = 2;
  backend_.AnswerOnce("r.retried", Reply::Error("ZET-500"));
  backend_.AnswerOnce("r.retried", Reply::Transport("timeout"));
  // The value 10 is copied into the body here. A parameter function that read the variable at each
  // attempt would send 99 on the later ones.
  backend_.Queue().Request("r.retried", options, BodyOf({{"coins", coins}}), Succeeded("retried"), Failed("retried"));
  coins = 99;  // a later change reaches no attempt
  backend_.RunFor(10);
  const auto sent = backend_.SentRequests();
  ASSERT_EQ(sent.size(), 3u);
  for (const auto& attempt : sent) EXPECT_EQ(attempt.body, Json({{"coins", 10}}));
  EXPECT_EQ(log_, std::vector<std::string>{"retried ok"});
  EXPECT_EQ(backend_.AskedRequests()[0].options->MaxRetries, 2);
}

TEST(TryRead, AnAnswerThatDoesNotReadIsLoggedByItsRouteAlone) {
  auto sink = std::make_shared<core::RecordingLogSink>();
  core::Logger::Install(
      core::LoggerConfiguration(core::LoggerFactory::CreateLoggingLevelSwitch(core::LogEventLevel::Warning))
          .WriteTo(sink)
          .CreateLogger());
  // The count is text, so reading it as a number throws and yields no value, while the token is
  // text and reads normally.
  const Json answer = {{"accessToken", "secret-token-1"}, {"count", "many"}};
  EXPECT_FALSE(TryRead("r.read", [&] { return core::Get<int32_t>(answer, "count"); }).has_value());
  EXPECT_EQ(TryRead("r.read", [&] { return core::Get<std::string>(answer, "accessToken"); }), "secret-token-1");
  // The logger is shared by the whole process. It is removed before the ASSERT, which would leave
  // the test early on failure with this sink still installed.
  core::Logger::Install(nullptr);
  // One line for two reads: only the failed one logs.
  ASSERT_EQ(sink->Lines().size(), 1u);
  EXPECT_NE(sink->Lines()[0].find("r.read"), std::string::npos);
  EXPECT_EQ(sink->Lines()[0].find("many"), std::string::npos);
}

}  // namespace
}  // namespace metagame
