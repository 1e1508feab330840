/*
 * Drives the throttle with a simulated world in 1 ms frames and checks when calls reach a
 * recording inner client. The fixture passes a constant in place of the random source, so each
 * delay can be worked out by hand. Time moves only inside RunFor; whatever is scheduled stays
 * pending until a test runs frames.
 */
#include "match/networking/gameplay_client_throttle.h"

#include <gtest/gtest.h>

#include "core/coroutine_wrapper.h"
#include "match/networking/null_gameplay_client.h"
#include "platform/engine/world.h"

namespace networking {
namespace {

// Records the game time of the calls it gets; hands out the notice handlers.
class RecordingClient final : public NullGameplayClient {
 public:
  explicit RecordingClient(const engine::Time& time) : time_(time) {}

  void SendEndMatch(int32_t playerScore, int32_t, const std::string&) override {
    calls.push_back({"end " + std::to_string(playerScore), time_.GameTime()});
  }
  // Fails on the spot and calls `failure` without a null check, so a test that lets a Connect
  // depart has to supply one.
  void Connect(const std::string&, std::function<void()>, PrepareCallback, FailureCallback failure, bool) override {
    calls.push_back({"connect", time_.GameTime()});
    failure(GameplayErrorMessage(520, "Couldn't connect to other player."));
  }
  void Disconnect() override { calls.push_back({"disconnect", time_.GameTime()}); }
  void OnJoinedMatch(std::function<void(const NullMessage&)> callback) override { joined = std::move(callback); }

  struct Call {
    std::string what;
    float at;
  };
  std::vector<Call> calls;
  std::function<void(const NullMessage&)> joined;

 private:
  const engine::Time& time_;
};

class ThrottleTest : public ::testing::Test {
 protected:
  // The default draw of 0 makes each sample exactly latency / 2. inner_ only observes: the
  // throttle owns the client, so the pointer is valid until the throttle is replaced or reset.
  GameplayClientThrottle& Make(float latency, float variance, float random = 0.0f) {
    auto inner = std::make_unique<RecordingClient>(world_.GetTime());
    inner_ = inner.get();
    throttle_ = std::make_unique<GameplayClientThrottle>(std::move(inner), latency, variance, world_.GetTime(), host_,
                                                         [random] { return random; });
    return *throttle_;
  }
  void RunFor(float seconds) {
    // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the float
    // division lands just below a whole number.
    const int frames = static_cast<int>(seconds / kStep + 0.5f);
    for (int i = 0; i < frames; ++i) world_.RunFrame(kStep);
  }
  std::vector<float> Times() const {
    std::vector<float> times;
    for (const auto& call : inner_->calls) times.push_back(call.at);
    return times;
  }

  static constexpr float kStep = 0.001f;
  engine::World world_;
  core::CoroutineWrapper host_{world_, "host"};
  RecordingClient* inner_ = nullptr;
  // Declared last so that it is destroyed first, before the world and host it refers to.
  std::unique_ptr<GameplayClientThrottle> throttle_;
};

TEST_F(ThrottleTest, DeparturesKeepOrderAndTheirGap) {
  struct Case {
    float latency, variance, random;
    int sends;
    std::vector<float> expected;
  };
  // The third case expects (0.5 + 0.999 * 0.25) / 2 = 0.374875 s, which the tolerance of 2.5
  // frames accepts as 0.375.
  for (const Case& c : std::vector<Case>{{0, 0, 0, 2, {0.02f, 0.04f}},
                                         {0.5f, 0, 0, 3, {0.25f, 0.27f, 0.29f}},
                                         {0.5f, 0.25f, 0.999f, 1, {0.375f}},
                                         {0.5f, 0.25f, 0, 1, {0.25f}}}) {
    SCOPED_TRACE(testing::Message() << "latency " << c.latency << " random " << c.random);
    GameplayClientThrottle& throttle = Make(c.latency, c.variance, c.random);
    // The world is shared by all cases and its clock keeps running, so times are measured from
    // here.
    const float start = world_.GetTime().GameTime();
    for (int i = 0; i < c.sends; ++i) throttle.SendEndMatch(i, 0, "");
    RunFor(0.5f);
    ASSERT_EQ(inner_->calls.size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(inner_->calls[i].what, "end " + std::to_string(i));
      EXPECT_NEAR(inner_->calls[i].at - start, c.expected[i], 2.5 * kStep);
    }
  }
}

TEST_F(ThrottleTest, DisconnectIsImmediateAndConnectFailureIsNotDelayedFurther) {
  // One way is 0.1 s: the connect is due at 0.1 s and the send, one gap later, at 0.12 s.
  GameplayClientThrottle& throttle = Make(0.2f, 0);
  std::vector<std::string> seen;
  throttle.Connect(
      "t", [] {}, nullptr, [&](const GameplayErrorMessage& e) { seen.push_back(e.Message); }, false);
  throttle.SendEndMatch(1, 0, "");
  throttle.Disconnect();
  ASSERT_EQ(inner_->calls.size(), 1u);
  EXPECT_EQ(inner_->calls[0].what, "disconnect");
  RunFor(0.05f);
  EXPECT_TRUE(seen.empty());
  RunFor(0.1f);
  ASSERT_EQ(seen.size(), 1u);  // with the connect itself, after its departure delay
  RunFor(0.1f);
  ASSERT_EQ(inner_->calls.size(), 3u);  // the pending send still reaches the inner client
  EXPECT_EQ(inner_->calls[2].what, "end 1");
}

TEST_F(ThrottleTest, NoticesArriveLateInOrderAndEventsAreForwarded) {
  GameplayClientThrottle& throttle = Make(0.1f, 0);
  std::vector<int> arrivals;
  throttle.OnJoinedMatch([&](const NullMessage&) { arrivals.push_back(static_cast<int>(arrivals.size())); });
  inner_->joined(NullMessage{});
  inner_->joined(NullMessage{});
  // Both notices are due 0.05 s after they were raised, between the checks at 0.04 and 0.06 s.
  RunFor(0.04f);
  EXPECT_TRUE(arrivals.empty());
  RunFor(0.02f);
  EXPECT_EQ(arrivals, (std::vector<int>{0, 1}));

  int reconnected = 0;
  int errors = 0;
  auto a = throttle.OnReconnectedHandler().Subscribe([&] { ++reconnected; });
  auto b = throttle.OnErrorHandler().Subscribe([&] { ++errors; });
  inner_->OnReconnectedHandler().Raise();
  inner_->OnErrorHandler().Raise();  // not forwarded before Connect
  // No frame runs after this, so neither Connect departs and the null failure callback is never
  // called; only the immediate event forwarding is under test.
  throttle.Connect(
      "t", [] {}, nullptr, nullptr, false);
  throttle.Connect(
      "t", [] {}, nullptr, nullptr, false);
  inner_->OnErrorHandler().Raise();
  EXPECT_EQ(reconnected, 1);
  EXPECT_EQ(errors, 1);
  throttle.ResetHandlers();
  inner_->OnReconnectedHandler().Raise();
  EXPECT_EQ(reconnected, 1);
}

TEST_F(ThrottleTest, PendingActionsDieWithTheThrottle) {
  GameplayClientThrottle& throttle = Make(0.1f, 0);
  bool answered = false;
  throttle.SendEndMatch(1, 0, "");
  throttle.OnJoinedMatch([&](const NullMessage&) { answered = true; });
  inner_->joined(NullMessage{});
  // Both the send and the notice are still pending, due at 0.05 s. Running them later would use a
  // destroyed client or set `answered`, so the frames that follow must find them expired.
  throttle_.reset();  // the inner client goes with it
  RunFor(0.2f);
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace networking
