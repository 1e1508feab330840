/*
 * Runs both clients against a FakeBackend and checks the bodies they send and what their callbacks
 * hand on. The fixture's Create and Authenticate each script one reply, make the call, deliver it
 * and return the result as an Outcome. The login environment reads the fixture's region and build
 * at each call, so a test can change them between requests. The health check test has a backend of
 * its own, because it needs several checks under way at once.
 */
#include "metagame/clients/login_client.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

// Holds one backend and one client for each test. The order in the helpers matters: the reply is
// scripted before the call, and delivered before the Outcome is read.
class LoginClientTest : public ::testing::Test {
 protected:
  LoginEnvironment Environment() {
    LoginEnvironment environment;
    environment.ClientVersion = [] { return "2.3.4"; };
    // Captures the fixture and not the text, so a later change of build_ shows in the next body.
    // The entries cover a single value, a key with two values and a key with none.
    environment.RemoteConfigParameters = [this] {
      services::NameValueCollection parameters;
      parameters.Add("platform", "android");
      parameters.Add("segment", "a");
      parameters.Add("segment", "b");
      parameters.Add("unset", std::nullopt);
      parameters.Add("build", build_);
      return parameters;
    };
    environment.RegionId = [this] { return region_; };
    return environment;
  }

  Json LastBody() const { return backend_.SentRequests().back().body; }

  // What one call handed on. `success` stays empty only when the success callback did not run:
  // Create fills it with three texts and Authenticate with two, even if these are empty. That is
  // why the tests can use success.empty() as proof of a refusal.
  struct Outcome {
    std::vector<std::string> success;  // the texts handed on, in order
    std::optional<int64_t> time;
    Json remote_configs;
    std::optional<std::string> failure_code;
    Json failure_payload;
  };
  // Keeps a reference to the caller's local Outcome. Create and Authenticate deliver the reply
  // before they return, while that local still exists.
  static ILoginClient::Failure RecordFailure(Outcome& outcome) {
    return [&outcome](const std::string& code, const Json& payload) {
      outcome.failure_code = code;
      outcome.failure_payload = payload;
    };
  }
  Outcome Create(const Reply& reply) {
    backend_.AnswerOnce(LoginClient::kCreateRoute, reply);
    Outcome outcome;
    client_.CreatePlayer(
        [&](const std::string& token, const std::string& id, const Json& remote, int64_t time,
            const std::string& stack) {
          outcome.success = {token, id, stack};
          outcome.time = time;
          outcome.remote_configs = remote;
        },
        RecordFailure(outcome));
    backend_.Deliver();
    return outcome;
  }
  Outcome Authenticate(const Reply& reply, const std::string& token = "old-token") {
    backend_.AnswerOnce(LoginClient::kAuthenticateRoute, reply);
    Outcome outcome;
    client_.AuthenticatePlayer(
        "p-1", token,
        [&](const std::string& new_token, const Json& remote, int64_t time, const std::string& stack) {
          outcome.success = {new_token, stack};
          outcome.time = time;
          outcome.remote_configs = remote;
        },
        RecordFailure(outcome));
    backend_.Deliver();
    return outcome;
  }

  FakeBackend backend_;
  std::string region_ = "TR";
  std::string build_ = "977";
  // Declared after backend_ because members are built in declaration order and the client takes
  // its connection from the backend. It is also destroyed first.
  LoginClient client_{backend_.Client(), Environment()};
};

TEST_F(LoginClientTest, CreateSendsItsBodyAndHandsOnTheAnswer) {
  const Outcome outcome = Create(Reply::Success({{"playerAccessToken", "tok"},
                                                 {"playerId", "p-9"},
                                                 {"time", 1767225600},
                                                 {"remoteConfigs", {{"EnableSocial", true}}},
                                                 {"serverStack", "blue"}}));
  // The two "segment" values arrive as "a,b", and the key without a value as null instead of being
  // left out.
  EXPECT_EQ(LastBody(), Json::parse(R"({"clientVersion": "2.3.4",
      "remoteConfigPayload": {"platform": "android", "segment": "a,b", "unset": null, "build": "977"},
      "name": null, "locale": "TR"})"));
  EXPECT_EQ(backend_.AskedRequests().back().way, FakeBackend::Way::Direct);
  EXPECT_EQ(backend_.SentRequests().back().timeout, core::IMetagameClient::kDefaultTimeout);
  EXPECT_EQ(outcome.success, (std::vector<std::string>{"tok", "p-9", "blue"}));
  EXPECT_EQ(outcome.time, 1767225600);
  EXPECT_EQ(outcome.remote_configs, Json({{"EnableSocial", true}}));
}

TEST_F(LoginClientTest, AuthenticateSendsTheTokenOnlyWhenThereIsOneAndTheBodyIsBuiltAtCallTime) {
  // Set after the fixture has built client_, so finding "978" and a null locale below proves that
  // the environment is read at the call.
  region_ = "";
  build_ = "978";
  Authenticate(Reply::Success({{"time", 5}}), "");
  const Json body = LastBody();
  EXPECT_FALSE(body.contains("accessToken"));
  EXPECT_TRUE(body["locale"].is_null());
  EXPECT_EQ(body["playerId"], "p-1");
  EXPECT_EQ(body["remoteConfigPayload"]["build"], "978");
  // Takes the helper's default token, the counterpart of the empty one above.
  Authenticate(Reply::Success({{"time", 5}}));
  EXPECT_EQ(LastBody()["accessToken"], "old-token");
}

TEST_F(LoginClientTest, AnswerDefaultsAndMalformedAnswers) {
  // Only "time" is given, so each other member must come out as its default.
  const Outcome kept = Authenticate(Reply::Success({{"time", 77}}));
  EXPECT_EQ(kept.success, (std::vector<std::string>{"", ""}));  // no new token, no stack
  EXPECT_EQ(kept.remote_configs, Json::object());
  EXPECT_EQ(kept.time, 77);

  // clang-format off
  const std::vector<Json> malformed_authentications = {
      Json::object(),                                        // no time
      {{"time", "soon"}},                                    // no number
      {{"time", 1}, {"remoteConfigs", Json::array()}},       // not an object
      {{"time", 1}, {"newPlayerAccessToken", 42}},           // not text
  };
  // clang-format on
  for (const Json& payload : malformed_authentications) {
    // The backend reports success each time, so the refusal can only come from the client's own
    // reading of the payload.
    const Outcome outcome = Authenticate(Reply::Success(payload));
    EXPECT_TRUE(outcome.success.empty()) << payload.dump();
    EXPECT_EQ(outcome.failure_code, LoginClient::kMalformedAnswerCode) << payload.dump();
  }
  // The payloads lack the player id, the token and the time in turn. The first two pass ReadAnswer
  // and are stopped by the token and id test; the third makes ReadAnswer throw.
  for (const Json& payload : {Json{{"playerAccessToken", "tok"}, {"time", 1}}, Json{{"playerId", "p"}, {"time", 1}},
                              Json{{"playerId", "p"}, {"playerAccessToken", "tok"}}}) {
    const Outcome outcome = Create(Reply::Success(payload));
    EXPECT_TRUE(outcome.success.empty()) << payload.dump();
    EXPECT_EQ(outcome.failure_code, LoginClient::kMalformedAnswerCode) << payload.dump();
  }
}

TEST_F(LoginClientTest, FailuresHandOnTheCodeAndAnObjectPayloadOnly) {
  struct Case {
    Reply reply;
    std::string code;
    Json payload;
  };
  // An object payload must come through unchanged, while the array [1] and a null both end as
  // null. Backend errors and transport failures follow the same rule.
  const std::vector<Case> cases = {
      {Reply::Error("ZET-426", "update", {{"storeUrl", "u"}}), "ZET-426", {{"storeUrl", "u"}}},
      {Reply::Error("ZET-401", "", Json::array({1})), "ZET-401", Json()},
      {Reply::Error("ZET-503", "", nullptr), "ZET-503", Json()},
      {Reply::Transport("timeout", "no answer", {{"retry", "1"}}), "timeout", {{"retry", "1"}}},
      {Reply::Transport("closed"), "closed", Json()},
  };
  // Each case runs through both routes, since each one passes its own callback to HandOnFailure.
  for (const Case& c : cases) {
    const Outcome created = Create(c.reply);
    EXPECT_EQ(created.failure_code, c.code);
    EXPECT_EQ(created.failure_payload, c.payload) << c.code;
    const Outcome authenticated = Authenticate(c.reply);
    EXPECT_EQ(authenticated.failure_code, c.code);
    EXPECT_EQ(authenticated.failure_payload, c.payload) << c.code;
  }
}

TEST(HealthcheckClient, EveryAnsweredCheckRespondsOnceAndAFailedOneIsSilent) {
  FakeBackend backend;
  HealthcheckClient client(backend.Client());
  int responses = 0;
  // The first check gets no answer for now; AnswerSent gives it one further down.
  backend.AnswerOnce(HealthcheckClient::kRoute, Reply::Silence());
  client.SendHealthCheck([&] { ++responses; });
  backend.AnswerOnce(HealthcheckClient::kRoute, Reply::Error("ZET-500"));
  client.SendHealthCheck([&] { ++responses; });
  backend.AnswerOnce(HealthcheckClient::kRoute, Reply::Transport("timeout"));
  client.SendHealthCheck([&] { ++responses; });
  // No reply is scripted for this fourth check, and it is the only one answered by Deliver.
  client.SendHealthCheck([&] { ++responses; });
  EXPECT_EQ(responses, 0);
  backend.Deliver();
  // Four checks went out, but the silent, refused and timed-out ones add nothing, so the count
  // goes from 0 to 1.
  EXPECT_EQ(responses, 1);
  backend.AnswerSent(0, Reply::Success(Json::object()));  // the first check's late answer
  // The late answer still reaches the first check's own callback and raises the count to 2.
  EXPECT_EQ(responses, 2);

  const auto sent = backend.SentRequests();
  // One request for each call: the failed checks were not sent again.
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].body, Json::object());
  // The connection's default time-out, not its own health check's 2 s.
  EXPECT_EQ(sent[0].timeout, core::IMetagameClient::kDefaultTimeout);
}

}  // namespace
}  // namespace metagame
