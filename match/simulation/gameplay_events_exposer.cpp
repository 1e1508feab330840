/*
 * Passes the events of the manager, the ball and both players on to the facade's own events. Plain
 * events go through as they come, while shots, goals and outs are first rebuilt as records that
 * add the last swipe. Each subscription must be stored in hooks_, because clearing that list is
 * what ends the relays.
 */
#include "match/simulation/gameplay_events_exposer.h"

#include "match/simulation/ball.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/player.h"

namespace simulation {

GameplayEventsExposer::GameplayEventsExposer(KestrumManager& manager, const ISoccerInputModule& inputModule)
    : _manager(manager), _inputModule(inputModule) {
  RegisterHooks();
}

void GameplayEventsExposer::RegisterHooks() {
  KestrumManager& m = _manager;
  // `to` refers to a member of this facade, so the captured reference outlives the call to relay.
  // It also ties the hooks to the facade's address, which the deleted copy operations keep fixed.
  auto relay = [](core::Event<>& to) { return [&to] { to.Raise(); }; };
  hooks_.push_back(m.MatchStarted.Subscribe(relay(MatchStarted)));
  hooks_.push_back(m.MatchEnded.Subscribe(relay(MatchEnded)));
  hooks_.push_back(m.TrajectoryPreviewIntersectedGoal.Subscribe(
      [this](const TrajectoryPreviewIntersectedGoalEvent& e) { TrajectoryPreviewIntersectedGoal.Raise(e); }));
  hooks_.push_back(m.TrajectoryPreviewIntersectedGround.Subscribe(
      [this](const TrajectoryPreviewIntersectedGroundEvent& e) { TrajectoryPreviewIntersectedGround.Raise(e); }));
  hooks_.push_back(m.TrajectoryPreviewHidden.Subscribe(relay(TrajectoryPreviewHidden)));
  hooks_.push_back(m.AfterReset.Subscribe(relay(AfterReset)));
  hooks_.push_back(m.PlayerMoved.Subscribe([this](Player& p) { PlayerMoved.Raise(p); }));
  hooks_.push_back(m.ApplicationQuit.Subscribe(relay(ApplicationQuit)));

  Ball& ball = *m.ball;
  hooks_.push_back(ball.PlayerShot().Subscribe([this](const PlayerShotBasicEvent& e) {
    // Without subscribers the input module is not asked and no record is built.
    if (PlayerShot.Empty()) return;
    PlayerShot.Raise(PlayerShotCompleteEvent{e.Source, e.ShootVelocity, e.Curve, _inputModule.LastKick()});
  }));
  // Makes the handler for both goal events; they differ only in the target event, and the source
  // is the player the ball reports.
  auto scored = [this](core::Event<const PlayerScoredGoalEvent&>& to) {
    return [this, &to](Player& p) {
      if (!to.Empty()) to.Raise(PlayerScoredGoalEvent{&p, _inputModule.LastKick()});
    };
  };
  hooks_.push_back(ball.PlayerScoredGoal().Subscribe(scored(PlayerScored)));
  hooks_.push_back(ball.SyncPlayerScoredGoal().Subscribe(scored(SyncPlayerScored)));
  hooks_.push_back(ball.PlayerShotOutBall().Subscribe([this](Player& p) {
    if (!PlayerShotOutBall.Empty()) PlayerShotOutBall.Raise(PlayerShotOutBallEvent{&p, _inputModule.LastKick()});
  }));

  HookPlayer(*m.player0);
  HookPlayer(*m.player1);
}

void GameplayEventsExposer::HookPlayer(Player& player) {
  auto relay = [](core::Event<Player&>& to) { return [&to](Player& p) { to.Raise(p); }; };
  hooks_.push_back(player.Dashed().Subscribe(relay(PlayerDashed)));
  hooks_.push_back(player.FetchedBall().Subscribe(relay(PlayerFetched)));
  hooks_.push_back(player.PalmedBall().Subscribe(relay(PlayerPalmed)));
  hooks_.push_back(player.SyncFetchedBall().Subscribe(relay(SyncPlayerFetched)));
}

}  // namespace simulation
