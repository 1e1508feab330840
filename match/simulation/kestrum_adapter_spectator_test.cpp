// A spectator watching a match of two scripted clients: it counts the same
// goals in the same order as the viewpoint's client, follows forfeits, sends
// nothing and reports no end.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "match/simulation/headless_match.h"
#include "match/simulation/kestrum_adapter.h"
#include "match/simulation/match_test_support.h"
#include "match/simulation/netcode/kestrum_sync.h"
#include "match/simulation/player.h"

namespace simulation {
namespace {

// Attaches a spectator to a running headless match and compares its manager and overlay with those
// of the client it watches. The spectator is fed by the same relay as the players, so tests play
// or step the match first and then compare. It has authority over neither player, and its list of
// end reports must stay empty however the match finishes.
constexpr int kStepsPerSecond = 60;
// 36,000 steps, an upper limit for a match that would not end.
constexpr int kTenMinutes = 10 * 60 * kStepsPerSecond;

TEST(SpectatorTest, AWatchedMatchShowsTheViewpointsGoalsInOrderAndEndsWithoutAReport) {
  // Both seats are watched in turn, since names, team and goal records depend on the side they are
  // seen from.
  for (uint8_t viewpoint : {0, 1}) {
    HeadlessMatch match;
    match.Play();
    HeadlessMatch::Client& spectator = match.Spectate(viewpoint);
    HeadlessMatch::Client& player = viewpoint == 0 ? match.A() : match.B();
    ASSERT_TRUE(match.RunToEnd(kTenMinutes));
    // One more second lets the spectator finish too, and gives a wrongly sent report time to
    // appear.
    match.Step(kStepsPerSecond);
    KestrumManager& watched = *spectator.host->Manager();
    KestrumManager& played = *player.host->Manager();
    EXPECT_TRUE(watched.IsSpectator());
    EXPECT_FALSE(watched.player0->HasLocalAuthority());
    EXPECT_FALSE(watched.player1->HasLocalAuthority());
    EXPECT_EQ(watched.LocalTeam(), played.LocalTeam()) << "the viewpoint's team";
    EXPECT_EQ(spectator.hud.names, player.hud.names);
    EXPECT_FALSE(player.hud.goals.empty());
    // Compares whole lists, so order and side must agree, not just the totals.
    EXPECT_EQ(spectator.hud.goals, player.hud.goals) << int{viewpoint};
    EXPECT_EQ(watched.score0, played.score0);
    EXPECT_EQ(watched.score1, played.score1);
    EXPECT_TRUE(watched.Ended());
    EXPECT_TRUE(match.Relay().Spectator()->endReports.empty());
  }
}

TEST(SpectatorTest, AForfeitOfEitherSeatEndsTheWatchedMatchWithThatPlayerAsForfeiter) {
  for (int forfeiter : {0, 1}) {
    HeadlessMatch match;
    match.A().scripted = false;
    match.B().scripted = false;
    match.Play();
    HeadlessMatch::Client& spectator = match.Spectate(0);
    (forfeiter == 0 ? match.ManagerA() : match.ManagerB()).Forfeit();
    match.Step(3);
    const KestrumManager& watched = *spectator.host->Manager();
    EXPECT_EQ(watched.ForfeiterId(), forfeiter == 0 ? "p-a" : "p-b");
    EXPECT_TRUE(watched.Ended());
    EXPECT_TRUE(match.Relay().Spectator()->endReports.empty());
  }
}

TEST(SpectatorTest, TheSpectatorsOwnForfeitAndAMessageOfAnUnknownSeatChangeNothing) {
  HeadlessMatch match;
  match.Play();
  HeadlessMatch::Client& spectator = match.Spectate(0);
  testing::ConsoleLines console(spectator.world);
  KestrumManager& watched = *spectator.host->Manager();
  // Called on the spectator's own manager: it must not pass for a player's forfeit.
  watched.Forfeit();
  netcode::NullLog log;
  const std::optional<std::vector<uint8_t>> folded = netcode::FoldSync(netcode::SyncForfeit(), log);
  ASSERT_TRUE(folded);
  // The message itself is a valid forfeit; the seat number 3 is the sole reason to drop it.
  spectator.host->OnMatchReceivePacket(3, *folded, 0);
  match.Step(2);
  EXPECT_TRUE(watched.ForfeiterId().empty());
  EXPECT_FALSE(watched.Ended());
  EXPECT_TRUE(console.Has("Dropped a message of seat 3"));
}

}  // namespace
}  // namespace simulation
