// The events facade: every entity event reaches it once with its record,
// completed by the local player's last swipe, and nothing after Destroy.

#include "match/simulation/gameplay_events_exposer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/simulation/match_test_support.h"

namespace simulation {
namespace {

using engine::Vector3;
using gameplay_data::Team;

// A swipe that never changes, so a test can compare a record's metrics with it as a whole.
class FixedSwipe final : public ISoccerInputModule {
 public:
  KickInfo LastKick() const override { return swipe; }
  KickInfo swipe{{0, 0, 1}, 2.0f, 0.3f, 5.0f};
};

// Records every facade event as "<name>:<player id>".
class Recorder {
 public:
  // The handlers capture this recorder's address, so it must stay where it was built.
  explicit Recorder(GameplayEventsExposer& e) {
    // The id comes from the current manager of the player's world, so the match must have started;
    // without a manager each player would be logged as 1.
    auto id = [](Player* p) { return std::to_string(GameplayUtils::GetPlayerIdWithPlayerObject(*p)); };
    auto plain = [this](const char* name) { return [this, name] { log.push_back(name); }; };
    auto player = [this, id](const char* name) {
      return [this, id, name](Player& p) { log.push_back(std::string(name) + ":" + id(&p)); };
    };
    subs.push_back(e.MatchStarted.Subscribe(plain("MatchStarted")));
    subs.push_back(e.AfterReset.Subscribe(plain("AfterReset")));
    subs.push_back(e.TrajectoryPreviewHidden.Subscribe(plain("TrajectoryPreviewHidden")));
    subs.push_back(e.ApplicationQuit.Subscribe(plain("ApplicationQuit")));
    subs.push_back(e.PlayerShot.Subscribe([this, id](const PlayerShotCompleteEvent& s) {
      log.push_back("PlayerShot:" + id(s.Source));
      metrics.push_back(s.ShootMetrics);
    }));
    subs.push_back(e.PlayerScored.Subscribe([this, id](const PlayerScoredGoalEvent& s) {
      log.push_back("PlayerScored:" + id(s.Source));
      metrics.push_back(s.ShootMetrics);
    }));
    // Metrics are not stored for the synced goal, so in the goal test metrics.at(0) belongs to
    // PlayerScored although the synced event is logged first.
    subs.push_back(e.SyncPlayerScored.Subscribe(
        [this, id](const PlayerScoredGoalEvent& s) { log.push_back("SyncPlayerScored:" + id(s.Source)); }));
    subs.push_back(e.PlayerShotOutBall.Subscribe(
        [this, id](const PlayerShotOutBallEvent& s) { log.push_back("PlayerShotOutBall:" + id(s.Source)); }));
    subs.push_back(e.PlayerDashed.Subscribe(player("PlayerDashed")));
    subs.push_back(e.PlayerFetched.Subscribe(player("PlayerFetched")));
    subs.push_back(e.SyncPlayerFetched.Subscribe(player("SyncPlayerFetched")));
    subs.push_back(e.PlayerPalmed.Subscribe(player("PlayerPalmed")));
    subs.push_back(e.PlayerMoved.Subscribe(player("PlayerMoved")));
    subs.push_back(
        e.TrajectoryPreviewIntersectedGround.Subscribe([this](const TrajectoryPreviewIntersectedGroundEvent& g) {
          log.push_back("Ground:" + std::to_string(g.IntersectionCount));
        }));
  }
  std::vector<std::string> log;
  std::vector<KickInfo> metrics;
  // Declared last, so it is destroyed first and no handler can write to a log that is already
  // gone.
  std::vector<core::Subscription> subs;
};

class EventsExposerTest : public ::testing::Test {
 protected:
  // The input is set before Start, and the recorder comes last because it subscribes to the facade
  // that the started match holds.
  EventsExposerTest() : match(Team::A, /*single_player=*/true) {
    match.input = &swipe;
    match.Start();
    recorder = std::make_unique<Recorder>(*match.manager->GetGameplayEventsExposer());
  }
  std::vector<std::string>& log() { return recorder->log; }

  // Declared before the match so that it outlives it: the facade keeps a reference to its input
  // module, not a copy.
  FixedSwipe swipe;
  testing::MatchFixture match;
  std::unique_ptr<Recorder> recorder;
};

TEST_F(EventsExposerTest, ManagerEventsPassThroughUnchanged) {
  KestrumManager& m = *match.manager;
  m.MatchStarted.Raise();
  m.PlayerMoved.Raise(match.P0());
  m.TrajectoryPreviewIntersectedGround.Raise(TrajectoryPreviewIntersectedGroundEvent{{}, 2, {}, 0});
  m.TrajectoryPreviewHidden.Raise();
  m.AfterReset.Raise();
  m.ApplicationQuit.Raise();
  EXPECT_EQ(log(), (std::vector<std::string>{"MatchStarted", "PlayerMoved:0", "Ground:2", "TrajectoryPreviewHidden",
                                             "AfterReset", "ApplicationQuit"}));
}

// Player 1 is the bot, since the local side is Team::A. Its shot still carries the local swipe, so
// the metrics in a shot record do not describe the shot of a remote or bot player.
TEST_F(EventsExposerTest, ABotsShotCarriesTheLocalPlayersLastSwipe) {
  match.Kick(match.P1(), {0, 0, -5});
  EXPECT_EQ(log(), std::vector<std::string>{"PlayerShot:1"});
  EXPECT_EQ(recorder->metrics.at(0), swipe.swipe);
}

TEST_F(EventsExposerTest, AGoalIsRaisedAtOnceAndAgainWhenItsMessageIsApplied) {
  match.GetBall().CheckGoal(*match.arena.goal1);
  // No step runs between the call and this check, so in a single-player match both events come out
  // of CheckGoal itself, the synced one first. Player 1 is the one whose end the ball reached, not
  // the one who shot.
  EXPECT_EQ(log(), (std::vector<std::string>{"SyncPlayerScored:1", "PlayerScored:1"}));
  EXPECT_EQ(recorder->metrics.at(0), swipe.swipe);
}

TEST_F(EventsExposerTest, AnOutNamesThePlayerWhoPutTheBallOut) {
  match.GetBall().CheckGoal(*match.arena.dynamic.LeftOutDetector1Collider);
  // One out gives two events with different players: the goal event names player 1, at whose end
  // the ball left, and the out event names player 0.
  EXPECT_EQ(log(), (std::vector<std::string>{"SyncPlayerScored:1", "PlayerShotOutBall:0"}));
}

TEST_F(EventsExposerTest, FetchPalmAndDashAreRelayedForEachPlayer) {
  match.GetBall().ApplyState(netcode::SyncBall({3, 0, 10}, {0, 0, 1}, 0, 0, false, 0, true));
  match.P1().TryPalmBall();
  match.Step();
  match.P0().Dash(0.0f, 0.0f, 3.0f);
  match.P0().TryPickupBall();
  // The palm leads to a synced fetch for player 1 with no PlayerFetched before it, while player
  // 0's own pickup raises both, the direct one first.
  EXPECT_EQ(log(), (std::vector<std::string>{"PlayerPalmed:1", "SyncPlayerFetched:1", "PlayerDashed:0",
                                             "PlayerFetched:0", "SyncPlayerFetched:0"}));
}

// The manager, the ball and both players each raise something after Dispose, so a hook left behind
// on one of them would show up in the log.
TEST_F(EventsExposerTest, AfterDestroyNoEntityEventReachesTheSubscribers) {
  match.manager->Dispose();
  EXPECT_EQ(match.manager->GetGameplayEventsExposer(), nullptr);
  match.manager->MatchStarted.Raise();
  match.GetBall().CheckGoal(*match.arena.goal0);
  match.P0().NotifySyncFetched();
  match.P1().Dash(1.0f, 0.2f, 0.0f);
  EXPECT_TRUE(log().empty());
}

TEST(EventsExposerTwoClients, OnlyTheDefendersClientRaisesPlayerScoredBothRaiseTheSyncedOne) {
  testing::TwoClients clients;
  clients.Start();
  Recorder a(*clients.a.manager->GetGameplayEventsExposer());
  Recorder b(*clients.b.manager->GetGameplayEventsExposer());
  for (testing::MatchFixture* c : {&clients.a, &clients.b}) {
    // At 0.3 a step the ball passes the end line at z = 20.3 after about three steps; the rest of
    // the 8 leave time for the goal message to reach the other client.
    c->GetBall().ApplyState(netcode::SyncBall({0, 0, 19.5f}, {0, 0, 0.3f}, 0, 0, false, 0, true));
  }
  clients.Step(8);
  EXPECT_EQ(a.log, std::vector<std::string>{"SyncPlayerScored:1"});
  // Here the direct event comes before the synced one, the reverse of the single-player order, so
  // a subscriber must not count on either order.
  EXPECT_EQ(b.log, (std::vector<std::string>{"PlayerScored:1", "SyncPlayerScored:1"}));
}

}  // namespace
}  // namespace simulation
