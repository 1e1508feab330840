/*
 * Drives the handler with fakes that write what they are asked into one shared journal, so a test
 * compares the calls and their order across the connection, the wireframe, analytics and the
 * restart action. Time has two sources: device_clock_ is set by hand for trips and login holds,
 * while reconnect pauses pass by running frames of world_. The fake connection does not report
 * back, so each test plays its part by calling OnDisconnected, OnReconnected and the others
 * itself. SecondsUntilReconnect takes the Reconnect entries out of the journal and leaves the rest
 * for comparison.
 */
#include "app/startup/metagame_client_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "telemetry/analytics_interface/null_analytics.h"

namespace startup {
namespace {

using core::Json;

// ---- Fakes: one journal of what the connection, the wireframe and analytics were asked

using Journal = std::vector<std::string>;

// Journals the four calls the handler makes on a connection; the other requests do nothing.
// Health-check callbacks are stored instead of called, so a test chooses when and how each check
// is answered.
class RecordingConnection final : public core::IMetagameClient {
 public:
  explicit RecordingConnection(Journal& journal) : journal_(journal) {}

  // The health checks not answered yet.
  std::vector<std::pair<core::HealthCheckSuccess, core::HealthCheckFailure>> checks;
  // Cleared by TryDisconnect and ForceDisconnect but not set again by Reconnect, so a test that
  // needs a live link once more sets it by hand.
  bool connected = true;

  bool TryDisconnect() override {
    // The text is picked before the flag is cleared, so the journal tells a call that dropped a
    // live link from one that found none.
    journal_.push_back(connected ? "TryDisconnect (dropped)" : "TryDisconnect");
    const bool was = connected;
    connected = false;
    return was;
  }
  void ForceDisconnect() override {
    journal_.push_back("ForceDisconnect");
    connected = false;
  }
  // Only notes the request; the link counts as back when the test calls OnReconnected.
  void Reconnect() override { journal_.push_back("Reconnect"); }
  void HealthCheck(core::HealthCheckSuccess success, core::HealthCheckFailure failure) override {
    journal_.push_back("HealthCheck");
    checks.emplace_back(std::move(success), std::move(failure));
  }

  std::shared_ptr<core::IMetagameClientHandler> Handler() const override { return nullptr; }
  void SetHandler(std::shared_ptr<core::IMetagameClientHandler>) override {}
  void Request(const std::string&, const Json&, core::MetagameSuccess, core::MetagameFailure) override {}
  void Request(const std::string&, const Json&, int32_t, core::MetagameSuccess, core::MetagameFailure) override {}
  bool IsConnected() const override { return connected; }
  bool IsDisconnected() const override { return !connected; }
  void Connect() override {}
  void Dispose() override {}
  void Subscribe(const std::string&, core::PushCallback) override {}
  void Unsubscribe(const std::string&) override {}
  void Disconnect() override {}

 private:
  Journal& journal_;
};

class RecordingWireframe final : public framework::NullSceneWireframe {
 public:
  explicit RecordingWireframe(Journal& journal) : journal_(journal) {}

  void PresentLoadingView(const std::string& requester_id) override { journal_.push_back("Present " + requester_id); }
  void DismissLoading(const std::string& requester_id, std::function<void()> completion) override {
    // A completion would change the entry, so an expected plain "Dismiss background_reload" also
    // checks that the handler passes none.
    journal_.push_back("Dismiss " + requester_id + (completion ? " with completion" : ""));
  }

 private:
  Journal& journal_;
};

class ConnectionAnalytics final : public telemetry::NullAnalytics {
 public:
  explicit ConnectionAnalytics(Journal& journal) : journal_(journal) {}
  void AttemptToConnectToMetagame() override { journal_.push_back("AttemptToConnectToMetagame"); }

 private:
  Journal& journal_;
};

// ---- Fixture

// 2026-01-01T00:00:00Z, the device time at the first pause.
constexpr int64_t kPauseMs = 1767225600000;

class MetagameClientHandlerTest : public ::testing::Test {
 protected:
  MetagameClientHandlerTest() { Build(); }

  // Replaces the handler, so the drop count, the background state and any pending reconnection
  // start afresh, while the clock, the journal and the remote configuration stay as they are. The
  // random source reads draw_ at each call, so a draw set after Build still takes effect.
  void Build() {
    handler_ = std::make_unique<MetagameClientHandler>(
        wireframe_, analytics_, runtime_, [this] { journal_.push_back("Restart"); }, volatile_, device_clock_,
        routines_, [this] { return draw_; });
  }
  void SetRemoteConfig(const Json& payload) {
    runtime_.UpdateRemoteConfiguration(core::RemoteConfig::FromJson(payload));
  }

  // Pauses at kPauseMs, resumes `away_seconds` later (negative: the clock set back) and hands back what
  // the resume did.
  Journal Trip(int64_t away_seconds) {
    device_clock_->SetUtcMilliseconds(kPauseMs);
    handler_->OnApplicationPause(connection_, true);
    // Throws away what the pause itself did, such as its TryDisconnect, so that only the resume's
    // actions are handed back.
    journal_.clear();
    device_clock_->SetUtcMilliseconds(kPauseMs + away_seconds * 1000);
    handler_->OnApplicationPause(connection_, false);
    // Leaves the journal empty, so trips can follow one another in a loop.
    return std::exchange(journal_, {});
  }

  // Frames of 10 ms until the connection is asked to reconnect, at most `limit` seconds; the seconds that took,
  // or -1 when it was not asked. The journal is left with what else happened.
  float SecondsUntilReconnect(float limit = 40.0f) {
    // The journal is looked at before each frame, so a reconnection asked for at once would give
    // 0, and a pause of 0.5 s is found after about 50 frames. The default limit of 40 s is well
    // past the longest pause of 8 s.
    for (float t = 0.0f; t <= limit; t += kFrame) {
      if (std::erase(journal_, "Reconnect") > 0) return t;
      world_.RunFrame(kFrame);
    }
    return -1.0f;
  }
  // A drop, and when the reconnection after it came (-1: none).
  float Drop() {
    handler_->OnDisconnected(connection_, {"closed", "by the server"});
    return SecondsUntilReconnect();
  }

  static constexpr float kFrame = 0.01f;
  engine::World world_;
  core::CoroutineWrapper routines_{world_, "routines"};
  // 0 gives the shortest pause for a drop, 1 the longest.
  float draw_ = 0.0f;
  Journal journal_;
  RecordingConnection connection_{journal_};
  RecordingWireframe wireframe_{journal_};
  ConnectionAnalytics analytics_{journal_};
  core::ReleaseRuntimeConfiguration runtime_;
  assets::VolatilePreferences volatile_;
  std::shared_ptr<core::ManualDeviceClock> device_clock_ = std::make_shared<core::ManualDeviceClock>(kPauseMs);
  // Declared last, so it is destroyed first, while the routines, the fakes and the journal its
  // destructor and callbacks refer to still exist.
  std::unique_ptr<MetagameClientHandler> handler_;
};

const Journal kNothing = {};
// The view is presented before the check is sent, and the fake does not answer by itself, so a
// resume leaves just these two entries.
const Journal kHealthCheck = {"Present background_reload", "HealthCheck"};
const Journal kRestart = {"Restart"};

// ---- Connection reports

TEST_F(MetagameClientHandlerTest, EveryReportRaisesItsEventAndADropReconnects) {
  // Event names go to a list of their own, so the empty journal_ after the four reports shows that
  // none of them asked the connection, the wireframe or analytics for anything.
  Journal raised;
  auto note = [&raised](const char* name) {
    return [&raised, name](core::IMetagameClient&) { raised.push_back(name); };
  };
  auto note_error = [&raised](const char* name) {
    return [&raised, name](core::IMetagameClient&, const veskel::NetworkError&) { raised.push_back(name); };
  };
  core::Subscription s1 = handler_->Connected().Subscribe(note("Connected"));
  core::Subscription s2 = handler_->Reconnected().Subscribe(note("Reconnected"));
  core::Subscription s3 = handler_->Kicked().Subscribe(note("Kicked"));
  core::Subscription s4 = handler_->FailedToConnect().Subscribe(note_error("FailedToConnect"));
  core::Subscription s5 = handler_->Disconnected().Subscribe(
      [this](core::IMetagameClient&, const veskel::NetworkError&) { journal_.push_back("Disconnected"); });

  handler_->OnConnected(connection_);
  handler_->OnReconnected(connection_);
  handler_->OnKicked(connection_);
  handler_->OnFailedToConnect(connection_, {});
  EXPECT_EQ(raised, (Journal{"Connected", "Reconnected", "Kicked", "FailedToConnect"}));
  EXPECT_EQ(journal_, kNothing);

  handler_->OnDisconnected(connection_, {});
  // Reconnect is absent because it still waits for its pause.
  EXPECT_EQ(journal_, (Journal{"Disconnected", "AttemptToConnectToMetagame"}));
  // More than 0 means that at least one frame had to run, so the request did not come from inside
  // OnDisconnected.
  EXPECT_GT(SecondsUntilReconnect(), 0.0f);
  // The Reconnect entry has been taken out, so equality shows that nothing else was asked during
  // the wait.
  EXPECT_EQ(journal_, (Journal{"Disconnected", "AttemptToConnectToMetagame"}));
}

// ---- Reconnect pauses

TEST_F(MetagameClientHandlerTest, EachDropInARowWaitsTwiceAsLongBeforeItReconnects) {
  struct Case {
    float draw;
    // The pause before the reconnection after the first, second, third and fourth drop in a row.
    std::vector<float> pauses;
  };
  // The jitter keeps each pause within [d / 2, d]; d doubles from 1 s up to 8 s.
  for (const Case& c : {Case{0.0f, {0.5f, 1.0f, 2.0f, 4.0f}}, Case{1.0f, {1.0f, 2.0f, 4.0f, 8.0f}},
                        Case{0.5f, {0.75f, 1.5f, 3.0f, 6.0f}}}) {
    // A new handler for each draw, so that its first drop is number 1 again.
    Build();
    draw_ = c.draw;
    for (size_t n = 0; n < c.pauses.size(); ++n) {
      // The third drop doubles 1 s to 4 s, and a draw of 0.5 lands midway between 2 and 4, at 3 s.
      // The tolerance is 15 ms, because a pause can only be seen to end on a 10 ms frame.
      EXPECT_NEAR(Drop(), c.pauses[n], kFrame * 1.5f) << "draw " << c.draw << ", drop " << n + 1;
      // Being connected again does not reset the count; without a login that held, the next drop
      // is one higher.
      handler_->OnReconnected(connection_);
    }
    EXPECT_EQ(handler_->DisconnectionsInARow(), 4);
  }
}

TEST_F(MetagameClientHandlerTest, OnceTheReconnectionsAreSpentADropAsksThePlayer) {
  Journal failures;
  core::Subscription failed = handler_->FailedToConnect().Subscribe(
      [&failures](core::IMetagameClient&, const veskel::NetworkError& error) { failures.push_back(error.Error); });
  // Uses up drops 1 to 4, each of which must still reconnect by itself.
  for (int n = 1; n <= MetagameClientHandler::kReconnectsWithoutLogin; ++n) {
    ASSERT_GT(Drop(), 0.0f) << n;
    handler_->OnReconnected(connection_);
  }
  EXPECT_EQ(failures, kNothing);
  journal_.clear();
  // The popup's retry reconnects at once; a drop after it asks again, without a reconnection of its own.
  for (int retry = 0; retry < 2; ++retry) {
    // Drops 5 and 6 are past the limit, so no routine is started and the whole 40 s pass without a
    // request.
    EXPECT_EQ(Drop(), -1.0f);
    // No attempt is counted either.
    EXPECT_EQ(std::exchange(journal_, {}), kNothing);
    handler_->OnReconnected(connection_);
  }
  // One failure for each drop past the limit, carrying that drop's own error; the first four added
  // none.
  EXPECT_EQ(failures, (Journal{"closed", "closed"}));
}

TEST_F(MetagameClientHandlerTest, ALoginThatHoldsStartsTheCountAgain) {
  struct Case {
    // Seconds the connection held after its login loaded; -1: no login.
    int64_t held;
    int32_t inARow;
  };
  // Two drops first; then one after each case's login.
  for (const Case& c : {Case{-1, 3}, Case{0, 3}, Case{29, 3}, Case{30, 1}, Case{3600, 1}}) {
    Build();
    for (int n = 0; n < 2; ++n) {
      ASSERT_GT(Drop(), 0.0f);
      handler_->OnReconnected(connection_);
    }
    device_clock_->SetUtcMilliseconds(kPauseMs);
    // For -1 no login time is recorded, so the handler has nothing to measure and keeps counting.
    if (c.held >= 0) handler_->OnLoggedIn();
    // The max keeps the -1 row from setting the clock to before its start.
    device_clock_->SetUtcMilliseconds(kPauseMs + std::max<int64_t>(c.held, 0) * 1000);
    // The draw is 0, so each pause is half of its full length: half of 1 s for a first drop, half
    // of 4 s for a third.
    EXPECT_NEAR(Drop(), c.inARow == 1 ? 0.5f : 2.0f, kFrame * 1.5f) << "held " << c.held;
    EXPECT_EQ(handler_->DisconnectionsInARow(), c.inARow) << "held " << c.held;
  }
}

TEST_F(MetagameClientHandlerTest, APendingReconnectionIsDroppedOnceTheConnectionIsBackOrTheHandlerGoes) {
  handler_->OnDisconnected(connection_, {});
  handler_->OnConnected(connection_);
  // The pending pause was 0.5 s, so 10 s without a request means it was dropped and is not merely
  // late.
  EXPECT_EQ(SecondsUntilReconnect(10.0f), -1.0f);
  handler_->OnDisconnected(connection_, {});
  // The destructor stops the routine, while world_ and routines_ live on and keep running frames
  // without the handler.
  handler_.reset();
  EXPECT_EQ(SecondsUntilReconnect(10.0f), -1.0f);
}

TEST_F(MetagameClientHandlerTest, ASubscriberThatEndsTheHandlerStopsTheReconnection) {
  core::Subscription ending = handler_->Disconnected().Subscribe(
      [this](core::IMetagameClient&, const veskel::NetworkError&) { handler_.reset(); });
  // Called through a raw pointer, because the subscriber empties handler_ while OnDisconnected is
  // still running.
  MetagameClientHandler* handler = handler_.get();
  handler->OnDisconnected(connection_, {});
  // Not even the attempt is counted: OnDisconnected returns right after raising the event, before
  // it touches a member again.
  EXPECT_EQ(journal_, kNothing);
}

// ---- Background

TEST_F(MetagameClientHandlerTest, APauseDropsTheLinkUnlessTheAppWaitsForAnOutsideAnswer) {
  handler_->OnApplicationPause(connection_, true);
  EXPECT_EQ(journal_, Journal{"TryDisconnect (dropped)"});
  journal_.clear();
  connection_.connected = true;
  volatile_.SetWaitingForShareResponse(true);
  // A second pause with no resume between them is still acted on, so it is the waiting flag alone
  // that keeps the link here.
  handler_->OnApplicationPause(connection_, true);
  EXPECT_EQ(journal_, kNothing);
}

TEST_F(MetagameClientHandlerTest, AResumeActsByTheWholeSecondsAway) {
  struct Case {
    int64_t away;
    Journal expected;
  };
  // Strict less-than on both thresholds; the clock set back counts by its distance.
  for (const Case& c :
       {Case{0, kNothing}, Case{4, kNothing}, Case{5, kHealthCheck}, Case{59, kHealthCheck}, Case{60, kRestart},
        Case{3600, kRestart}, Case{-4, kNothing}, Case{-30, kHealthCheck}, Case{-60, kRestart}}) {
    // One handler serves all rows, since every trip writes a new pause time and its resume ends
    // the background state. The rows on either side of 5 and 60 pin the default thresholds.
    EXPECT_EQ(Trip(c.away), c.expected) << c.away;
  }
}

TEST_F(MetagameClientHandlerTest, ThresholdsAndSwitchesAreReadAtEveryResume) {
  struct Case {
    Json remote;
    int64_t away;
    bool connected;
    Journal expected;
  };
  const Json no_restart = {{"EnableRestartOnForceDisconnect", false}};
  const Json no_restart_force = {{"EnableRestartOnForceDisconnect", false},
                                 {"MetagameForceDisconnectOnBackground", true}};
  const std::vector<Case> cases = {
      {no_restart, 60, true, {"TryDisconnect (dropped)"}},
      {no_restart, 60, false, {"TryDisconnect"}},
      {no_restart_force, 60, false, {"ForceDisconnect"}},
      {{{"MetagameHealthcheckThreshold", 2}}, 2, true, kHealthCheck},
      {{{"MetagameForceDisconnectionThreshold", 10}}, 10, true, kRestart},
      {{{"MetagameForceDisconnectionThreshold", 10}}, 9, true, kHealthCheck},
      {Json::object(), 9, true, kHealthCheck},
  };
  for (const Case& c : cases) {
    // The handler is not rebuilt between rows, so a setting copied at construction would fail
    // here. The later rows that expect a restart also need the new configuration to replace the
    // whole old one, including the switch that turned restarts off.
    SetRemoteConfig(c.remote);
    volatile_.SetWaitingForVideoResponse(true);  // the pause keeps the link as it is
    device_clock_->SetUtcMilliseconds(kPauseMs);
    handler_->OnApplicationPause(connection_, true);
    // Turned off before the resume, or the 10 s extra would apply and the row with a threshold of
    // 2 would need 12 s for its health check.
    volatile_.SetWaitingForVideoResponse(false);
    // Sets the link state the resume finds, which decides whether TryDisconnect is journalled as
    // having dropped something.
    connection_.connected = c.connected;
    journal_.clear();
    device_clock_->SetUtcMilliseconds(kPauseMs + c.away * 1000);
    handler_->OnApplicationPause(connection_, false);
    EXPECT_EQ(std::exchange(journal_, {}), c.expected) << c.remote << " away " << c.away;
  }
}

TEST_F(MetagameClientHandlerTest, WaitingForAnOutsideAnswerMovesTheHealthCheckTenSecondsLater) {
  volatile_.SetWaitingForVideoResponse(true);
  // The default of 5 s plus kPreventedDisconnectExtraSeconds; the flag stays on through the trips
  // below, so 14 s is still too short and 15 s is enough.
  EXPECT_EQ(handler_->HealthCheckThreshold(), 15);
  EXPECT_EQ(Trip(5), kNothing);
  EXPECT_EQ(Trip(14), kNothing);
  EXPECT_EQ(Trip(15), kHealthCheck);
  volatile_.SetWaitingForVideoResponse(false);
  // The flag is read at each call, so the extra goes as soon as the wait ends.
  EXPECT_EQ(handler_->HealthCheckThreshold(), 5);
}

TEST_F(MetagameClientHandlerTest, AResumeWithoutAPauseBeforeItDoesNothing) {
  device_clock_->SetUtcMilliseconds(kPauseMs);
  // No pause time has been stored, so without the in_background_ test the time away would be
  // measured from 0, far past 60 s, and the resume would restart.
  handler_->OnApplicationPause(connection_, false);
  EXPECT_EQ(journal_, kNothing);
  // Nor does a second resume after one trip.
  EXPECT_EQ(Trip(120), kRestart);
  // The clock still reads 120 s after the pause, so only the cleared in_background_ keeps this
  // from restarting a second time.
  handler_->OnApplicationPause(connection_, false);
  EXPECT_EQ(journal_, kNothing);
}

TEST_F(MetagameClientHandlerTest, WithoutARestartActionALongTripDoesNothing) {
  // The null restart becomes an empty function. The random source is left out too, which makes the
  // handler fall back to NetworkUtils::RandomUnit; no reconnection happens here to use it.
  handler_ = std::make_unique<MetagameClientHandler>(wireframe_, analytics_, runtime_, nullptr, volatile_,
                                                     device_clock_, routines_);
  // 60 s reaches the restart branch, where the empty action is skipped and no disconnection takes
  // its place.
  EXPECT_EQ(Trip(60), kNothing);
}

// ---- The health check

TEST_F(MetagameClientHandlerTest, TheLoadingViewStaysUntilTheHealthCheckAnswers) {
  ASSERT_EQ(Trip(10), kHealthCheck);
  ASSERT_EQ(connection_.checks.size(), 1u);
  connection_.checks[0].first();
  // A successful check only takes the view away; the link is left alone.
  EXPECT_EQ(journal_, Journal{"Dismiss background_reload"});

  journal_.clear();
  connection_.connected = true;
  ASSERT_EQ(Trip(10), kHealthCheck);
  connection_.connected = true;  // re-established after the pause
  // Answered checks stay in the list, so the second trip's check is at index 1.
  connection_.checks[1].second("timeout", "ZET-000");
  // The dead link is dropped first; the view goes either way.
  EXPECT_EQ(journal_, (Journal{"TryDisconnect (dropped)", "Dismiss background_reload"}));
}

TEST_F(MetagameClientHandlerTest, AHealthCheckAnsweredAfterTheHandlerIsGoneDoesNothing) {
  ASSERT_EQ(Trip(10), kHealthCheck);
  // The stored callbacks outlive the handler here; the liveness flag they share with it is what
  // stops them from using it.
  handler_.reset();
  connection_.checks[0].first();
  connection_.checks[0].second("timeout", "ZET-000");
  // Trip emptied the journal, so any entry would have come from the two late answers.
  EXPECT_EQ(journal_, kNothing);
}

}  // namespace
}  // namespace startup
