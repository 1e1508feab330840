// The match flow between two clients on an in-process relay: the first
// kick-off, goals decided by the defender and counted by both, the resets,
// the end rules with their one report, forfeits, the identity the relay
// gives a sender, and what the host and the sync target refuse.

#include "match/simulation/kestrum_adapter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "match/front_end/presentation/gameplay_button.h"
#include "match/simulation/headless_match.h"
#include "match/simulation/kestrum_sync_target.h"
#include "match/simulation/match_test_support.h"
#include "match/simulation/netcode/netcode_bridge.h"
#include "match/simulation/netcode/netcode_format.h"
#include "match/simulation/netcode/transmission.h"
#include "match/simulation/onboarding.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/line_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace simulation {
namespace {

using engine::Vector3;
using netcode::InProcessRelay;

constexpr int kStepsPerSecond = 60;

using testing::ConsoleLines;

// Both clients without their scripted input, so a test decides every kick.
class MatchFlowTest : public ::testing::Test {
 protected:
  // Runs before any Play, so neither client ever kicks by script in these tests.
  MatchFlowTest() {
    match.A().scripted = false;
    match.B().scripted = false;
  }
  // 181 steps: the kick-off is due after 180, and one more makes sure that it has happened on both
  // clients.
  void PlayToKickOff() {
    match.Play();
    match.Step(3 * kStepsPerSecond + 1);
  }
  // Player 0 shoots at goal 1 from where it stands; steps until both
  // clients counted the goal.
  void ScoreForPlayer0() {
    // The score is compared with this value and not with zero, so the helper also works later in a
    // match.
    const int before = match.ManagerA().score0;
    KestrumManager& a = match.ManagerA();
    // The kick vector is the way from the player to a point in the goal. From (0, 0, -10), for
    // example, it would be (2.4, 0, 31).
    SendScriptedKick(a, *a.player0, Vector3{2.4f, 0, 21.0f} - a.player0->Position());
    // Waits for B, whose client defends goal 1 and decides. The limit of 600 steps keeps a missed
    // shot from looping forever.
    for (int i = 0; i < 10 * kStepsPerSecond && match.ManagerB().score0 == before; ++i) match.Step();
    // A fatal assertion leaves just this helper; the calling test goes on with its own checks.
    ASSERT_EQ(match.ManagerA().score0, before + 1);
    ASSERT_EQ(match.ManagerB().score0, before + 1);
  }
  const std::vector<InProcessRelay::EndReport>& ReportsOf(int slot) {
    // Returns the relay's own list by reference, so it shows reports that arrive later as well.
    return match.Relay().Client(static_cast<uint8_t>(slot))->endReports;
  }

  HeadlessMatch match;
};

TEST_F(MatchFlowTest, PlayBuildsTheManagerAndTheFirstKickOffGoesToPlayer0AfterThreeSeconds) {
  match.Play();
  ASSERT_NE(match.A().host->Manager(), nullptr);
  ASSERT_NE(match.B().host->Manager(), nullptr);
  // 178 steps, two short of the kick-off; the three that follow end at 181. The ball must change
  // hands inside this narrow window.
  match.Step(3 * kStepsPerSecond - 2);
  EXPECT_FALSE(match.ManagerA().player0->hasBall());
  EXPECT_FALSE(match.ManagerB().player0->hasBall());
  match.Step(3);
  for (KestrumManager* m : {&match.ManagerA(), &match.ManagerB()}) {
    EXPECT_TRUE(m->player0->hasBall());
    EXPECT_FALSE(m->player1->hasBall());
    // The holder's client also syncs the ball, and both sides have to agree on who that is.
    EXPECT_EQ(m->BallSyncer(), 0);
  }
  // The hold of 5 s is 300 steps; a few have run down since the reset.
  EXPECT_GT(match.ManagerA().player0->kickCountdown, 290);
  // One entry per client: the overlay is told once, and from its own side, whether the local
  // player has the ball.
  EXPECT_EQ(match.A().hud.owners, std::vector<bool>{true});
  EXPECT_EQ(match.B().hud.owners, std::vector<bool>{false});
}

TEST_F(MatchFlowTest, TheDefendersGoalCountsOnBothClientsAndTheResetFollowsAfterOnePointTwoSeconds) {
  PlayToKickOff();
  ScoreForPlayer0();
  EXPECT_EQ(match.ManagerA().score1, 0);
  // A goal freezes the players until the reset. An out does not, as a later test shows.
  EXPECT_TRUE(match.ManagerA().player0->IsFrozen());
  ASSERT_EQ(match.A().hud.goals.size(), 1u);
  // Goals are recorded from the local side, so the same goal is own on A and opponent on B.
  EXPECT_EQ(match.A().hud.goals[0].own, 1);
  EXPECT_TRUE(match.A().hud.goals[0].isHome);
  ASSERT_EQ(match.B().hud.goals.size(), 1u);
  EXPECT_EQ(match.B().hud.goals[0].opponent, 1);
  EXPECT_FALSE(match.B().hud.goals[0].isHome);

  // 1.2 s are 72 steps. After 69 the reset must not have come; after four more, 73 in total, it
  // must have.
  match.Step(static_cast<int>(1.2f * kStepsPerSecond) - 3);
  EXPECT_FALSE(match.ManagerB().player1->hasBall());
  match.Step(4);
  for (KestrumManager* m : {&match.ManagerA(), &match.ManagerB()}) {
    EXPECT_TRUE(m->player1->hasBall()) << "the conceding player kicks off";
    EXPECT_FALSE(m->player0->IsFrozen());
    EXPECT_FALSE(m->Ended());
  }
}

// A lost link freezes the match for good: the kick-off due after a goal does not unfreeze it (the match played on
// alone under the disconnection popup), and the ball scores no more.
TEST_F(MatchFlowTest, ADisconnectedMatchStaysFrozenThroughTheKickOffDueAfterAGoal) {
  PlayToKickOff();
  ScoreForPlayer0();
  // Only A is told, so the two managers part ways here: A stops and B carries on.
  match.A().host->Disconnected();
  // Three seconds are well beyond the 1.2 s until the reset, so the due kick-off has had its
  // chance to unfreeze A.
  match.Step(3 * kStepsPerSecond);
  KestrumManager& a = match.ManagerA();
  EXPECT_TRUE(a.player0->IsFrozen());
  EXPECT_TRUE(a.player1->IsFrozen());
  EXPECT_FALSE(a.ball->CheckForGoals);
  // The other client, still linked, kicks off.
  EXPECT_TRUE(match.ManagerB().player1->hasBall());
}

TEST_F(MatchFlowTest, TheGoalTargetEndsTheMatchAtTheResetWithOneReportPerClient) {
  // The cheats belong to a client's world and each client ends the match by its own target, so
  // both need the value.
  for (HeadlessMatch::Client* c : {&match.A(), &match.B()}) tuning::CheatsMenuOf(c->world).SetGoals(1);
  PlayToKickOff();
  ScoreForPlayer0();
  // Reaching the target is not the end yet. The target is checked at the reset, so the match goes
  // on through the pause.
  EXPECT_FALSE(match.ManagerA().Ended());
  // 72 + 2 = 74 steps, just past the reset.
  match.Step(static_cast<int>(1.2f * kStepsPerSecond) + 2);
  EXPECT_TRUE(match.ManagerA().Ended());
  EXPECT_TRUE(match.ManagerB().Ended());
  EXPECT_TRUE(match.ManagerA().player0->IsFrozen()) << "not unfrozen at the ending reset";
  // Another second after the end, in which a report sent twice would show.
  match.Step(kStepsPerSecond);
  ASSERT_EQ(ReportsOf(0).size(), 1u);
  ASSERT_EQ(ReportsOf(1).size(), 1u);
  // Reports put the sender's own score first, so 1-0 from A and 0-1 from B describe the same
  // result.
  EXPECT_EQ(ReportsOf(0)[0].playerScore, 1);
  EXPECT_EQ(ReportsOf(0)[0].opponentScore, 0);
  EXPECT_EQ(ReportsOf(1)[0].playerScore, 0);
  EXPECT_EQ(ReportsOf(1)[0].opponentScore, 1);
  EXPECT_EQ(ReportsOf(0)[0].forfeiterId, "");
}

TEST_F(MatchFlowTest, TheTimeRuleWaitsForDifferingScoresAndThenEndsOnTheNextStep) {
  for (HeadlessMatch::Client* c : {&match.A(), &match.B()}) {
    tuning::CheatsMenu& cheats = tuning::CheatsMenuOf(c->world);
    cheats.SetUseMatchDuration(true);
    // One second, so the two seconds played below are enough to run the clock out.
    cheats.SetMatchDuration(1);
  }
  match.Play();
  // Equal scores are written directly into both managers. No goal is played, so no reset can end
  // the match by the other rule.
  for (KestrumManager* m : {&match.ManagerA(), &match.ManagerB()}) m->score0 = m->score1 = 2;
  match.Step(2 * kStepsPerSecond);
  // The remaining time runs on below zero while the scores are level; it is not held at 0.
  EXPECT_LT(match.ManagerA().RemainingTime(), 0.0f);
  EXPECT_FALSE(match.ManagerA().Ended());
  for (KestrumManager* m : {&match.ManagerA(), &match.ManagerB()}) m->score0 = 3;
  // No goal event and no reset are involved: the clock rule looks at the scores in every step.
  match.Step();
  EXPECT_TRUE(match.ManagerA().Ended());
  EXPECT_TRUE(match.ManagerB().Ended());
  ASSERT_EQ(ReportsOf(0).size(), 1u);
  ASSERT_EQ(ReportsOf(1).size(), 1u);
  EXPECT_EQ(ReportsOf(0)[0].playerScore, 3);
  EXPECT_EQ(ReportsOf(0)[0].opponentScore, 2);
  EXPECT_EQ(ReportsOf(1)[0].playerScore, 2);
  EXPECT_EQ(ReportsOf(1)[0].opponentScore, 3);
}

TEST_F(MatchFlowTest, AForfeitOrALeftMatchMakesTheLeaverTheForfeiterOnBothSides) {
  match.Play();
  // Called on A only. B has to learn of it through the relay, for which two steps are allowed.
  match.ManagerA().Forfeit();
  match.Step(2);
  ASSERT_EQ(ReportsOf(0).size(), 1u);
  ASSERT_EQ(ReportsOf(1).size(), 1u);
  EXPECT_EQ(ReportsOf(0)[0].forfeiterId, "p-a");
  EXPECT_EQ(ReportsOf(1)[0].forfeiterId, "p-a");
}

TEST_F(MatchFlowTest, AnOpponentWhoLeavesIsTheForfeiter) {
  match.Play();
  // Cuts the connection without a forfeit message. The relay's notice of the departure alone must
  // lead A to the same result.
  match.Relay().Client(1)->Disconnect();
  match.Step(2);
  ASSERT_EQ(ReportsOf(0).size(), 1u);
  EXPECT_EQ(ReportsOf(0)[0].forfeiterId, "p-b");
}

TEST_F(MatchFlowTest, TheSenderIsTheSlotTheRelayAssignedNotTheIdTheClientWrote) {
  match.Play();
  netcode::NullLog log;
  // Team B's client claims to be team A's: were it believed, team A's client
  // would take the forfeit for its own and ignore it.
  const netcode::RequestTransmission forged(0, true, false, *netcode::FoldSync(netcode::SyncForfeit(), log));
  // Sent through B's raw connection, past its manager, because the manager would fill in its own
  // seat.
  match.Relay().Client(1)->Client()->Send(netcode::format::kMsgRequestTransmission, networking::NetcodeBodyRef(forged));
  match.Step(2);
  ASSERT_EQ(ReportsOf(0).size(), 1u);
  // The blame falls on the connection's seat, 1, and not on the 0 written in the message.
  EXPECT_EQ(ReportsOf(0)[0].forfeiterId, "p-b");
}

// Records the relayed packets of one client.
class PacketListener final : public netcode::IMatchClientListener {
 public:
  void OnMatchStart(bool) override {}
  void OnMatchReceivePacket(uint8_t id, std::span<const uint8_t>, int32_t latency) override {
    // Keeps sender and latency and leaves the bytes alone, since the test below is about those two
    // values.
    received.emplace_back(id, latency);
  }
  void OnMatchOpponentLeave() override {}
  void OnDisconnected() override {}
  std::vector<std::pair<uint8_t, int32_t>> received;
};

TEST(InProcessRelayTest, TheLatencyIsTheSumOfTheRoundTripsTheConnectionsReport) {
  InProcessRelay relay;
  // Different values for the two connections, so that counting one of them twice, 60 or 40, could
  // not pass for the sum.
  relay.Client(0)->ping = 30;
  relay.Client(1)->ping = 20;
  netcode::NullLog log;
  netcode::MatchClientSlot slot;
  netcode::PrototypeLinkClient client(slot, log);
  PacketListener listener;
  client.SetListener(&listener);
  // Joins as the second player without a host or a manager: the listener receives what the relay
  // delivers to seat 1.
  client.StartGame(relay.Client(1), {{"p-a", netcode::Team::A, false}, {"p-b", netcode::Team::B, false}}, "p-b");
  const netcode::RequestTransmission request(1, true, true, {6});
  relay.Client(0)->Client()->Send(netcode::format::kMsgRequestTransmission, networking::NetcodeBodyRef(request));
  // No match is stepping here, so the relay has to be told to deliver what is waiting.
  relay.Pump();
  ASSERT_EQ(listener.received.size(), 1u);
  // Sender seat 0 and 30 + 20 = 50.
  EXPECT_EQ(listener.received[0], std::make_pair(uint8_t{0}, int32_t{50}));
}

TEST_F(MatchFlowTest, SameSeedSameBarrierLayoutOnBothClients) {
  core::BarriersConfiguration barriers;
  // Several candidates are given for place, number, rotation and reflection, so the layout really
  // depends on the draw; with single candidates both clients would agree even with different
  // seeds.
  barriers.SetUseBarriers(true);
  barriers.SetUnitSize(testing::Candidates({0.45f}, {1.8f}, {0.3f}));
  core::BarrierConfiguration entry;
  entry.SetPlacement(testing::Candidates({-2, -1, 1, 2}, {0}, {-8, -6, -4}));
  entry.SetQuantity({1, 2, 3});
  entry.SetRotation({0, 45, 90});
  entry.SetReflection({0, 1});
  // The same entry twice: the second draw has to continue the sequence equally on both clients.
  barriers.SetInstances({entry, entry});
  for (HeadlessMatch::Client* c : {&match.A(), &match.B()}) {
    // The configuration is changed as a copy and put back as a new record, one per client, so the
    // clients share the values but no object.
    core::RemoteConfig record = *c->configuration.RemoteConfig();
    core::GameplayRemoteConfiguration gameplay = record.Gameplay();
    gameplay.SetBarriers(barriers);
    record.SetGameplay(gameplay);
    c->configuration.UpdateRemoteConfiguration(std::make_shared<core::RemoteConfig>(record));
  }
  match.Play();
  // Two entries of one to three barriers could give two to six. Both clients must arrive at the
  // same 4, and this is fatal because the loop below indexes up to it.
  ASSERT_EQ(match.ManagerA().barriers.size(), 4u);
  ASSERT_EQ(match.ManagerB().barriers.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(match.ManagerA().barriers[i]->Position(), match.ManagerB().barriers[i]->Position()) << i;
  }
}

TEST_F(MatchFlowTest, TheMatchStartActivatesTheMenusMatchAndHandsTheBallItsVirtualRadius) {
  // Taken before the start so that the same object can be seen inactive first and active
  // afterwards.
  engine::GameObject* menu = match.A().host->GetScene().menu.match;
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->ActiveSelf());
  // Set on A's client alone. B keeps 0.4, which shows that the preference is local and is not sent
  // to the peer.
  tuning::CheatsMenuOf(match.A().world).Preferences().SetBallVirtualRadius(0.7f);
  match.Play();
  EXPECT_TRUE(menu->ActiveSelf());
  EXPECT_FLOAT_EQ(match.ManagerA().ball->VirtualRadius(), 0.7f);
  EXPECT_FLOAT_EQ(match.ManagerB().ball->VirtualRadius(), 0.4f) << "the production value";
}

// The built scene's clock label and individual-time bars, each shown under its rule.
TEST_F(MatchFlowTest, TheScenesClockLabelAndIndividualBarsShowUnderTheirRules) {
  for (const bool rulesOn : {false, true}) {
    SCOPED_TRACE(rulesOn);
    // A new match for both settings, because the rules have to be in place before Play.
    HeadlessMatch fresh;
    tuning::CheatsMenu& cheats = tuning::CheatsMenuOf(fresh.A().world);
    cheats.SetUseMatchDuration(rulesOn);
    cheats.SetUseIndividualDuration(rulesOn);
    fresh.Play();
    fresh.Step(kStepsPerSecond);
    const KestrumManager::Gameplay& scene = fresh.A().host->GetScene().gameplay;
    ASSERT_NE(scene.clock, nullptr);
    ASSERT_NE(scene.playerIndividualTimeView, nullptr);
    ASSERT_NE(scene.opponentIndividualTimeView, nullptr);
    // Asks for the state within the hierarchy, so a label that is active itself but sits under a
    // hidden parent counts as hidden.
    EXPECT_EQ(scene.clock->GetGameObject().ActiveInHierarchy(), rulesOn);
    EXPECT_EQ(scene.playerIndividualTimeView->GetGameObject().ActiveInHierarchy(), rulesOn);
    EXPECT_EQ(scene.opponentIndividualTimeView->GetGameObject().ActiveInHierarchy(), rulesOn);
    if (rulesOn) {
      // The clock shows whole seconds, cut off and not rounded: 58.9 would read 58.
      EXPECT_EQ(scene.clock->GetText(), std::to_string(static_cast<int>(fresh.ManagerA().RemainingTime())));
    }
  }
}

TEST_F(MatchFlowTest, AKickSwipeDrawsThePredictedPathAndItsShadowOnTheScenesLines) {
  PlayToKickOff();
  // The prediction is drawn for the holder of the ball, so a failed kick-off has to stop the test
  // here.
  ASSERT_TRUE(match.ManagerA().player0->hasBall());
  const TrajectoryPreview::Lines& lines = match.A().host->GetScene().previewLines;
  ASSERT_NE(lines.bestPath, nullptr);
  ASSERT_NE(lines.shadow, nullptr);
  match.A().host->DisplayKickPrediction(KickInfo{{0.0f, 0.0f, 1.0f}, 1.0f, 0.4f, 0.0f});
  // More than one point is needed, or the comparison of the last with the first would compare a
  // point with itself.
  ASSERT_GT(lines.bestPath->PositionCount(), 1);
  ASSERT_EQ(lines.shadow->PositionCount(), lines.bestPath->PositionCount());
  EXPECT_GT(lines.bestPath->GetPosition(lines.bestPath->PositionCount() - 1).z, lines.bestPath->GetPosition(0).z);
  for (int i = 0; i < lines.shadow->PositionCount(); ++i) {
    // The shadow is the path laid on the ground: point for point the same z, with y at 0.
    EXPECT_EQ(lines.shadow->GetPosition(i).y, 0.0f) << i;
    EXPECT_EQ(lines.shadow->GetPosition(i).z, lines.bestPath->GetPosition(i).z) << i;
  }
}

TEST_F(MatchFlowTest, TheDebugPathStopsAtTheFieldBoundsOfTheMatchStart) {
  PlayToKickOff();
  ASSERT_TRUE(match.ManagerA().player0->hasBall());
  tuning::CheatsPreferences& prefs = tuning::CheatsMenuOf(match.A().world).Preferences();
  const Vector3 startMax = prefs.Player1FieldMaxBounds();
  // Moved to z = 0 after the match has started. A path that read the preference now would stop
  // there.
  prefs.SetPlayer1FieldMaxBounds({startMax.x, startMax.y, 0.0f});
  KestrumAdapter& host = *match.A().host;
  host.DisplayDebug({0.0f, 5.0f, 10.0f}, match.ManagerA().ball->viewPosition);
  const engine::LineRenderer* debug = host.GetScene().previewLines.bestPathDebug;
  ASSERT_NE(debug, nullptr);
  ASSERT_GT(debug->PositionCount(), 0);
  // The path goes beyond 5 and so past the bound just written, which means the bounds taken over
  // at the start are in use.
  EXPECT_GT(debug->GetPosition(debug->PositionCount() - 1).z, 5.0f);
}

TEST_F(MatchFlowTest, PlayWithoutCleanupReplacesTheEarlierManager) {
  match.Play();
  // Kept for the comparison of addresses alone; after the second Play this pointer must not be
  // followed.
  KestrumManager* first = match.A().host->Manager();
  match.Play();
  EXPECT_NE(match.A().host->Manager(), first);
  // Gives the replaced manager a step to disappear before the children are counted.
  match.Step();
  int managers = 0;
  const engine::Transform& root = match.A().host->GetGameObject().GetTransform();
  // Searches the host's direct children. A manager left over from the first Play would still be
  // stepping and make the count 2.
  for (int i = 0; i < root.ChildCount(); ++i) {
    if (root.GetChild(i).GetGameObject().GetComponent<KestrumManager>()) ++managers;
  }
  EXPECT_EQ(managers, 1);
}

// A match against the bot mirrors player 1's clock icon, once however often it starts; an online one leaves it.
TEST(ClockIconTest, ABotMatchMirrorsPlayer1sClockIconAndAnOnlineMatchLeavesIt) {
  struct Case {
    const char* name;
    bool bot;
    int starts;
    float scaleX;
  };
  // The second case is there for the sign: mirroring again at every start would turn -2 back into
  // 2.
  for (const Case& c : {Case{"bot match", true, 1, -2.0f}, Case{"bot match started twice", true, 2, -2.0f},
                        Case{"online match", false, 1, 2.0f}}) {
    // Both kinds of match are built for every case, but just the chosen one receives the icon and
    // is started.
    HeadlessBotMatch bot;
    HeadlessMatch online;
    HeadlessMatch::Client& client = c.bot ? bot.Client() : online.A();
    auto* icon = ui::CreateUiObject(client.world, "Player1ClockIcon")->AddComponent<ui::Image>();
    // Three different values, so a change to the wrong axis is noticed; y and z must come through
    // as they are.
    icon->GetTransform().SetLocalScale({2.0f, 3.0f, 1.0f});
    KestrumAdapter::Scene scene = client.host->GetScene();
    scene.hud.player1ClockIcon = icon;
    // The icon is created by the test, so the host knows it only after the scene has been handed
    // back, which must come before Play.
    client.host->SetScene(scene);
    for (int i = 0; i < c.starts; ++i) c.bot ? bot.Play() : online.Play();
    EXPECT_EQ(icon->GetTransform().LocalScale(), (Vector3{c.scaleX, 3.0f, 1.0f})) << c.name;
  }
}

TEST_F(MatchFlowTest, ABadOrNonFinitePacketIsDroppedWithALog) {
  match.Play();
  ConsoleLines console(match.A().world);
  const Vector3 before = match.ManagerA().ball->Position();
  // Refused for its first byte, which names the message type.
  match.A().host->OnMatchReceivePacket(1, std::vector<uint8_t>{0xEE, 1, 2}, 0);
  // A SyncBall whose first float is NaN.
  std::vector<uint8_t> nan_ball(1 + netcode::format::kSyncBallBytes, 0);
  // The first byte holds the type and the payload starts at index 1. Length and type are valid, so
  // the NaN is the one reason left to refuse it.
  nan_ball[0] = 5;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Copies the bytes of the float, because index 1 is not a suitable address for writing a float
  // directly.
  std::memcpy(&nan_ball[1], &nan, sizeof nan);
  match.A().host->OnMatchReceivePacket(1, nan_ball, 0);
  // At least one line for each of the two packets: dropping one silently would leave the count
  // short.
  EXPECT_GE(console.lines.size(), 2u);
  EXPECT_EQ(match.ManagerA().ball->Position(), before);
}

// The sync target's refusals, on one client of a two-player match.
class SyncTargetTest : public ::testing::Test {
 protected:
  SyncTargetTest() : console(fixture.world) { fixture.Start(); }
  // Declared before the console, which is built from its world; members are built in the order of
  // declaration.
  testing::MatchFixture fixture;
  ConsoleLines console;
};

TEST_F(SyncTargetTest, APowerUpOfUnknownTypeIsIgnoredWithALog) {
  KestrumSyncTarget target(*fixture.manager);
  netcode::SyncPowerUpSpawn spawn;
  spawn._type = 9;
  // Applied as if sent by seat 1 with a latency of 0. The message gets past the decoder here, so
  // the target itself has to know the valid types.
  spawn.Apply(target, 1, 0);
  EXPECT_TRUE(console.Has("unknown type 9"));
}

TEST_F(SyncTargetTest, ALoopBackFromThePeerIsDroppedAndOneOfOurOwnIsApplied) {
  KestrumSyncTarget target(*fixture.manager);
  netcode::NullLog log;
  // Tried with both values of the flag, since a peer could set either one.
  for (bool returning : {false, true}) {
    auto loop = netcode::SyncLoopback::Wrap(netcode::SyncGiveBallControl(), returning, log);
    ASSERT_TRUE(loop);
    // Reset in each round. An applied message would change the syncer to 1, so 0 afterwards means
    // that it was dropped.
    fixture.manager->SetBallSyncer(0);
    loop->Apply(target, 1, 0);
    EXPECT_EQ(fixture.manager->BallSyncer(), 0) << returning;
  }
  EXPECT_TRUE(console.Has("loop-back"));
  auto own = netcode::SyncLoopback::Wrap(netcode::SyncGiveBallControl(), false, log);
  // The same content from seat 0, the fixture's own player, does take effect. The refusals above
  // are therefore due to the sender.
  own->Apply(target, 0, 0);
  EXPECT_EQ(fixture.manager->BallSyncer(), 1);
}

TEST_F(SyncTargetTest, APeersCalibrationAppliesOnlyWhenDebugBuildsAllowIt) {
  for (bool accept : {false, true}) {
    // A new target and a new counter in each round, so the calls of the first round are not
    // counted in the second.
    KestrumSyncTarget target(*fixture.manager, accept);
    int applied = 0;
    target.SetCalibrationHandler([&applied](std::span<const uint8_t>) { ++applied; });
    netcode::SyncCalibration(std::vector<uint8_t>{1, 2}).Apply(target, 1, 0);
    netcode::SyncCalibration(std::vector<uint8_t>{1, 2}).Apply(target, 0, 0);
    // The own calibration from seat 0 applies in both rounds, the peer's only with the permission:
    // 1 without it and 2 with it.
    EXPECT_EQ(applied, accept ? 2 : 1);
  }
}

TEST(SinglePlayerGoalTest, WithTheImmediateReturnTheScoreCountsBeforeTheResetChecksTheTarget) {
  testing::MatchFixture fixture(gameplay_data::Team::A, /*single_player=*/true);
  // With a target of 1 the first goal decides, so the order of counting and checking becomes
  // visible.
  fixture.cheats.SetGoals(1);
  KestrumManager& manager = fixture.Start();
  // Makes the reset follow the goal at once instead of after the usual pause; no step is run in
  // this test.
  manager.ReturnBallToPlayerAfterGoalOrOut = true;
  manager.KickStart1();
  KestrumSyncTarget target(manager);
  // A goal at goal 1, reported by its defender in seat 1.
  netcode::SyncGoal(1, true).Apply(target, 1, 0);
  EXPECT_EQ(manager.score0, 1);
  // Were the score raised after the reset, the check would still see 0 and the match would play
  // on.
  EXPECT_TRUE(manager.Ended());
  // The immediate reset returns the ball to player 0, the scorer, although otherwise the conceding
  // player kicks off.
  EXPECT_TRUE(manager.player0->hasBall());
}

TEST(SinglePlayerGoalTest, KickDurationCountsWholeSecondsOnly) {
  testing::MatchFixture fixture;
  fixture.cheats.SetKickDuration(2.9f);
  KestrumManager& manager = fixture.Start();
  manager.KickStart1();
  // 2.9 s count as 2, so 2 * 60 = 120 steps; using the fraction would give 174.
  EXPECT_EQ(manager.player0->kickCountdown, 120);
  EXPECT_EQ(manager.player1->kickCountdown, 0);
}

// A tutorial driver that stays on one step until told otherwise.
class OneStepOnboarding final : public IOnboarding, public IOnboardingStep {
 public:
  bool Completed() const override { return completed; }
  // The driver is its own single step. The cast is needed because this method is const while the
  // interface returns a step that can be changed.
  IOnboardingStep* CurrentStep() const override { return const_cast<OneStepOnboarding*>(this); }
  core::Event<IOnboardingStep&>& OnStepChange() override { return stepChange; }
  core::Event<>& OnOnboardingCompleted() override { return done; }
  void Initialize(KestrumManager& manager) override {
    ++initialized;
    // Runs the test's hook inside the manager's start, so a test can look at what has been built
    // by that moment.
    if (onInitialize) onInitialize(manager);
  }
  void NextStep() override {}
  const OnboardingStepSettings& Settings() const override { return settings; }
  void UpdateStep() override { ++updates; }

  // Set by the test. A driver that reports completion has to set it before raising the event, so
  // that a handler asking for it gets the right answer.
  bool completed = false;
  OnboardingStepSettings settings;
  core::Event<IOnboardingStep&> stepChange;
  core::Event<> done;
  int initialized = 0;
  int updates = 0;
  std::function<void(KestrumManager&)> onInitialize;
};

TEST(TutorialStepTest, TheFirstStepAppliesAtInitializeAndCompletionRestoresTheGoalTarget) {
  testing::MatchFixture fixture(gameplay_data::Team::A, /*single_player=*/true);
  OneStepOnboarding onboarding;
  // What the builder is not told stays off: there is no call for the goal text or for stamina use,
  // and both are expected to be off below.
  onboarding.settings = OnboardingStepSettings::Builder()
                            .IdleBot()
                            .BotStartWithBall()
                            .ScoreToFinishMatch(2)
                            .ReturnBallToPlayerAfterGoalOrOut()
                            .CheckForGoalOrOut()
                            .Build();
  fixture.onboarding = &onboarding;
  KestrumManager& manager = fixture.Start();
  EXPECT_EQ(onboarding.initialized, 1);
  // The step gives the ball to the bot's player within Start, without the three seconds of a
  // normal kick-off.
  EXPECT_TRUE(manager.player1->hasBall());
  EXPECT_EQ(manager.player1->kickCountdown, 300);
  EXPECT_EQ(manager.player1->Position(), GameplayUtils::GetPlayer1SpawnPointPosition(fixture.world));
  // The step overwrites the goal target in the cheats, so the earlier value has to be remembered
  // for the end of the tutorial.
  EXPECT_EQ(fixture.cheats.Goals(), 2);
  EXPECT_TRUE(manager.ReturnBallToPlayerAfterGoalOrOut);
  EXPECT_FALSE(manager.ShowGoalTextOnGoal);
  EXPECT_FALSE(manager.player0->GetStaminaManagement().IsStaminaConsumptionActive());
  fixture.Step();
  // The driver's step is updated once per match step and not during Start, or the count would be
  // 2.
  EXPECT_EQ(onboarding.updates, 1);

  onboarding.completed = true;
  onboarding.done.Raise();
  // The fixture's target of 5 is back, and stamina is used again.
  EXPECT_EQ(fixture.cheats.Goals(), 5);
  EXPECT_TRUE(manager.player0->GetStaminaManagement().IsStaminaConsumptionActive());
  EXPECT_FALSE(manager.ShowGoalTextOnGoal) << "the other switches keep the last step's values";
}

// The driver and the tutorial cache disagree here (the driver unfinished, the cache finished), so the order shows.
TEST(TutorialStepTest, TheDriverIsInitializedBeforeTheBarriersAndThePowerUpsAreConsidered) {
  testing::MatchFixture fixture(gameplay_data::Team::A, /*single_player=*/true);
  core::BarriersConfiguration barriers;
  barriers.SetUseBarriers(true);
  barriers.SetUnitSize(testing::Candidates({0.45f}, {1.8f}, {0.3f}));
  core::BarrierConfiguration entry;
  entry.SetPlacement(testing::Candidates({1}, {0}, {-6}));
  entry.SetQuantity({2});
  entry.SetRotation({0});
  entry.SetReflection({1});
  barriers.SetInstances({entry});
  fixture.SetBarriers(barriers);
  fixture.SetPowerUpsEnabled(true);
  OneStepOnboarding onboarding;
  // Both start with values that contradict the expectation, so the test also fails if the hook is
  // never called.
  size_t barriersAtInitialize = 99;
  bool powerUpsAtInitialize = true;
  // Captures by reference and writes during Start, so the observed variables must be declared
  // before it.
  onboarding.onInitialize = [&](KestrumManager& manager) {
    barriersAtInitialize = manager.barriers.size();
    powerUpsAtInitialize = manager.GetPowerUpManager() != nullptr;
  };
  fixture.onboarding = &onboarding;
  KestrumManager& manager = fixture.Start();
  // Nothing was built when the driver was initialized, yet both exist after Start: they come later
  // within the same call.
  EXPECT_EQ(barriersAtInitialize, 0u);
  EXPECT_FALSE(powerUpsAtInitialize);
  EXPECT_EQ(manager.barriers.size(), 2u);
  EXPECT_NE(manager.GetPowerUpManager(), nullptr);
}

// A bot that counts its steps.
class CountingBot final : public IBotAI {
 public:
  void UpdateAI() override { ++updates; }
  // The interface demands a value; this bot does not dash.
  float GetDashSphereRadius() const override { return 0.0f; }
  int updates = 0;
};

TEST(TutorialStepTest, TheBotStillStepsInTheStepThatReportsTheEnd) {
  testing::MatchFixture fixture(gameplay_data::Team::A, /*single_player=*/true);
  OneStepOnboarding onboarding;
  auto bot = std::make_shared<CountingBot>();
  // The endless setting lifts the goal target but not the clock, which is still able to end the
  // match below.
  onboarding.settings = OnboardingStepSettings::Builder().BotBehaviour(bot).EndlessMatch().Build();
  fixture.onboarding = &onboarding;
  fixture.cheats.SetUseMatchDuration(true);
  // The time is used up at once, so from the first step on only the level score keeps the match
  // going.
  fixture.cheats.SetMatchDuration(0);
  KestrumManager& manager = fixture.Start();
  fixture.Step();
  EXPECT_FALSE(manager.Ended());
  EXPECT_EQ(bot->updates, 1);
  manager.score0 = 1;  // the clock ran out level; now the scores differ
  // The end is reported in this step and the bot is counted in it as well. Leaving the step early
  // at the end would keep the count at 1.
  fixture.Step();
  EXPECT_TRUE(manager.Ended());
  EXPECT_EQ(bot->updates, 2);
  fixture.Step();
  EXPECT_EQ(bot->updates, 2) << "nothing runs after the end";
}

// A joystick that counts its resets.
class CountingStick final : public front_end::IJoystickController {
 public:
  float Magnitude() const override { return 0.0f; }
  void ForceResetJoystick() override { ++resets; }
  int resets = 0;
};

TEST(TutorialStepTest, AStepSwitchesTheBotInputJoystickMultiTouchAndBarriers) {
  testing::MatchFixture fixture(gameplay_data::Team::A, /*single_player=*/true);
  engine::World& world = fixture.world;
  CountingStick stick;
  engine::GameObject* stickObject = world.CreateGameObject("Joystick");
  engine::GameObject* barriers = world.CreateGameObject("OnboardingBarriers");
  auto* tracker = world.CreateGameObject("Touch")->AddComponent<front_end::FingerInput>();
  auto* recognizer = world.CreateGameObject("Swipe")->AddComponent<front_end::SoccerInputModule>();
  fixture.joystick = &stick;
  // The fixture lets the test change the scene's references before the manager receives them; set
  // after Start it would have no effect.
  fixture.editGameplay = [&](KestrumManager::Gameplay& gameplay) {
    gameplay.joystickObject = stickObject;
    gameplay.onboardingBarriers = barriers;
    gameplay.fingerInput = tracker;
    gameplay.recognizer = recognizer;
  };
  OneStepOnboarding onboarding;
  // The test keeps its own reference, so the bot outlives the step that used it. No later bot can
  // then take the same address and upset the comparison below.
  auto bot = std::make_shared<NullBotAI>();
  onboarding.settings = OnboardingStepSettings::Builder()
                            .BotBehaviour(bot)
                            .EndlessMatch()  // a goal target of 0 would end the match, hiding the joystick
                            .EnablePlayerInput()
                            .ShowMovementController(true)
                            .ShowBarriers()
                            .Build();
  fixture.onboarding = &onboarding;
  KestrumManager& manager = fixture.Start();
  // Compares addresses: the manager must use the very bot of the step and not a copy.
  EXPECT_EQ(&manager.Bot(), bot.get());
  EXPECT_TRUE(recognizer->InputActive());
  EXPECT_TRUE(stickObject->ActiveSelf());
  // Showing the joystick also resets it, so that no old deflection carries over into the step.
  EXPECT_EQ(stick.resets, 1);
  EXPECT_TRUE(tracker->allowMultiTouch);
  EXPECT_TRUE(barriers->ActiveSelf());

  // The settings are exchanged in place and the same object is passed with the event, so the
  // manager must read them anew and not rely on a changed pointer.
  onboarding.settings = OnboardingStepSettings::Builder().DisableGameplay().Build();
  onboarding.stepChange.Raise(onboarding);
  EXPECT_NE(&manager.Bot(), bot.get()) << "the step's own do-nothing bot";
  EXPECT_FALSE(manager.player1->GetGameObject().ActiveSelf());
  EXPECT_FALSE(recognizer->InputActive());
  EXPECT_FALSE(stickObject->ActiveSelf());
  // Hiding the joystick does not reset it again.
  EXPECT_EQ(stick.resets, 1);
  EXPECT_FALSE(tracker->allowMultiTouch);
  EXPECT_FALSE(barriers->ActiveSelf());
  // The barriers can also be switched by a direct call, independent of what the current step has
  // set.
  manager.SetOnboardingBarriersVisible(true);
  EXPECT_TRUE(barriers->ActiveSelf());
}

TEST(OutTest, AnOutFromTheDefenderResetsAfterAPauseWithoutFreezingAndAPeersClaimOnlyLocks) {
  testing::MatchFixture fixture;
  KestrumManager& manager = fixture.Start();
  RecordingHudAdapter hud;
  manager.SetHud(&hud);
  KestrumSyncTarget target(manager);
  // Player 0's client claims an out behind goal 1, and a goal there: neither is its call.
  netcode::SyncGoal(1, false).Apply(target, 0, 0);
  // The first argument names the goal, the second tells a goal from an out. Seat 0 does not defend
  // goal 1, so its claim locks the ball until the defender decides but counts nothing.
  netcode::SyncGoal(1, true).Apply(target, 0, 0);
  EXPECT_TRUE(manager.ball->Locked());
  EXPECT_EQ(manager.score0, 0);
  EXPECT_EQ(hud.outs, 0);

  // The same out from seat 1 counts, even though the ball is already locked by the earlier claims.
  netcode::SyncGoal(1, false).Apply(target, 1, 0);
  EXPECT_EQ(hud.outs, 1);
  EXPECT_FALSE(manager.player0->IsFrozen());
  // 0.3 s are 18 steps. After 16 the ball is still free and after 19 it is given out, so the pause
  // is much shorter than the 72 steps after a goal.
  fixture.Step(static_cast<int>(0.3f * kStepsPerSecond) - 2);
  EXPECT_FALSE(manager.player1->hasBall());
  fixture.Step(3);
  EXPECT_TRUE(manager.player1->hasBall()) << "the defender takes the ball";
  EXPECT_EQ(manager.player1->kickCountdown, 300);
}

TEST(HeadlessMatchTest, TwoScriptedPlayersPlayToExactlyOneEndReportEach) {
  HeadlessMatch match;
  match.Play();
  // The limit is 36,000 steps, ten minutes of play.
  ASSERT_TRUE(match.RunToEnd(60 * kStepsPerSecond * 10));
  // Waits another second, so that a second report from either client would be seen.
  match.Step(kStepsPerSecond);
  const auto& a = match.Relay().Client(0)->endReports;
  const auto& b = match.Relay().Client(1)->endReports;
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  // Each client reports its own score first, so the two reports must be mirror images.
  EXPECT_EQ(a[0].playerScore, b[0].opponentScore);
  EXPECT_EQ(a[0].opponentScore, b[0].playerScore);
  // The match stops at exactly the default target of 5; a goal counted after the end would push it
  // higher.
  EXPECT_EQ(std::max(a[0].playerScore, a[0].opponentScore), 5);
  // At a final score of 5 to 3, for instance, the overlay must have shown 8 goals: none missed and
  // none twice.
  EXPECT_EQ(match.A().hud.goals.size(), static_cast<size_t>(a[0].playerScore + a[0].opponentScore));
}

TEST(HeadlessMatchTest, TheOverlayGetsTheNamesEachScoreOnceOwnFirstAndAPingLineEveryFrame) {
  HeadlessMatch match;
  match.Play();
  EXPECT_EQ(match.A().hud.names, (std::vector<std::string>{"name-p-a", "name-p-b"}));
  EXPECT_EQ(match.B().hud.names, (std::vector<std::string>{"name-p-b", "name-p-a"}));
  // Counts the steps after Play, to be compared with the number of debug lines.
  int frames = 0;
  // Waits for both overlays, since the clients may learn of a goal in different steps.
  auto twoGoals = [&match] { return match.A().hud.goals.size() >= 2 && match.B().hud.goals.size() >= 2; };
  for (; frames < 60 * kStepsPerSecond && !twoGoals(); ++frames) match.Step();
  ASSERT_TRUE(twoGoals());
  // One more step lets the overlays show the score after the second goal. It is added to the count
  // by hand because the loop does not see it.
  match.Step();
  ++frames;
  for (HeadlessMatch::Client* client : {&match.A(), &match.B()}) {
    const RecordingHudAdapter& hud = client->hud;
    EXPECT_TRUE(hud.debugHidden);
    EXPECT_EQ(hud.debug.size(), static_cast<size_t>(frames)) << client->slot;
    // The opening 0-0 and one entry per goal. Sending the score every frame would give far more
    // than three.
    ASSERT_EQ(hud.scores.size(), 3u) << client->slot;
    EXPECT_EQ(hud.scores[0], std::make_pair(0, 0)) << "the first frame shows 0-0";
    // The last entry adds up to 2 whichever side scored, so the test does not depend on who wins.
    EXPECT_EQ(hud.scores[2].first + hud.scores[2].second, 2);
  }
  const KestrumManager& b = match.ManagerB();
  // On team A's client the own score is score0, so the pair has the manager's order; for B it is
  // swapped.
  EXPECT_EQ(match.A().hud.scores[2], std::make_pair(match.ManagerA().score0, match.ManagerA().score1));
  EXPECT_EQ(match.B().hud.scores[2], std::make_pair(b.score1, b.score0)) << "team B's own score first";
}

}  // namespace
}  // namespace simulation
