/*
 * Charges each player's special power over game time, turns it on and off, and selects the shot
 * values that apply meanwhile. UpdateCooldown feeds frame time into a cooldown, whose charged
 * event sets IsCharged on that player's status. The variants turn that flag into IsActive, at a
 * request or fetch for the manual one and at a shooting notification for the automatic one. Fetch,
 * goal and out events lead to Deactivate, and the getters read IsActive on each call. The statuses
 * belong to the caller and are shared by reference, so a change made there shows here at once.
 */
#include "match/simulation/special_power_shot.h"

#include <algorithm>

#include "match/simulation/ball.h"
#include "match/simulation/gameplay_events_exposer.h"
#include "match/simulation/gameplay_utils.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/player.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/world.h"

namespace simulation {
namespace {

// Seconds between two progress notifications.
constexpr float kRefreshIntervalSeconds = 1.0f;

}  // namespace

// ---- Cooldown.

SpecialPowerShotCooldown::SpecialPowerShotCooldown(Player* owner, float cooldownTime, float refreshInterval)
    : _owner(owner), _refreshInterval(refreshInterval), _cooldownTime(cooldownTime) {
  // Runs before anyone can subscribe, so the progress of 0 raised here reaches no listener; what
  // counts is the first notification time it sets.
  ResetCooldown(true);
}

float SpecialPowerShotCooldown::Now() const { return _owner ? _owner->GetWorld().GetTime().GameTime() : 0.0f; }

void SpecialPowerShotCooldown::ResetCooldown(bool enabled) {
  _enabled = enabled;
  _elapsedTime = 0.0f;
  OnCooldownProgressChanged.Raise(0.0f);
  _nextUpdateTime = Now() + _refreshInterval;
}

// Time is added on each call, but progress and the charged state are only looked at on a refresh
// boundary. With a 90 s cooldown and 1 s refresh, a charge that fills just after a boundary is
// declared almost a second later. While disabled, time still adds up unannounced, and
// ResetCooldown discards it.
void SpecialPowerShotCooldown::UpdateCooldown() {
  _elapsedTime += GetTimeIncrement();
  const float now = Now();
  if (now < _nextUpdateTime || !_enabled) return;
  // Counted from the current time, not the missed boundary, so a long frame gives one notification
  // instead of a burst.
  _nextUpdateTime = now + _refreshInterval;
  OnCooldownProgressChanged.Raise(GetProgress());
  if (_elapsedTime >= _cooldownTime) {
    // Cleared before the event is raised, so the charge is declared once and a handler that calls
    // ResetCooldown(true) keeps its restart.
    _enabled = false;
    OnSpecialPowerCharged.Raise();
  }
}

float SpecialPowerShotCooldown::GetTimeIncrement() const {
  if (!_owner) return 0.0f;
  const float frame = _owner->GetWorld().GetTime().DeltaTime();
  return IsOpponentControllingBall()
             ? frame * tuning::CheatsMenuOf(_owner->GetWorld()).SpecialPowerOpponentIncrementBonus()
             : frame;
}

// Opponent means the other player relative to this cooldown's owner, so the same test serves both
// players' cooldowns.
bool SpecialPowerShotCooldown::IsOpponentControllingBall() const {
  const Player* opponent = _owner ? GameplayUtils::GetOpponentOfPlayer(*_owner) : nullptr;
  return opponent && opponent->hasBall();
}

float SpecialPowerShotCooldown::GetProgress() const {
  // Avoids dividing by zero, and agrees with UpdateCooldown, where an elapsed time of 0 already
  // meets a cooldown time of 0.
  if (_cooldownTime <= 0.0f) return 1.0f;
  return std::clamp(_elapsedTime / _cooldownTime, 0.0f, 1.0f);
}

// Leaves the enabled flag and the next notification time alone, so a value at or past the cooldown
// time is declared charged only by a later UpdateCooldown.
void SpecialPowerShotCooldown::SetElapsedTime(float seconds) {
  _elapsedTime = seconds;
  OnCooldownProgressChanged.Raise(GetProgress());
}

// Raises the separate instant event, so listeners can tell a jump to full from ordinary charging.
void SpecialPowerShotCooldown::FullRestorePowerShot() {
  _elapsedTime = _cooldownTime;
  OnCooldownProgressInstantlyChanged.Raise(GetProgress());
}

// Without an owner the clock stays at 0 and the first notification is due at 1 s, so such a status
// shows progress 1 yet never declares a charge.
SpecialPowerStatus::SpecialPowerStatus(Player* owner)
    : cooldown_(std::make_unique<SpecialPowerShotCooldown>(
          owner, owner ? tuning::CheatsMenuOf(owner->GetWorld()).SpecialPowerCooldown() : 0.0f,
          kRefreshIntervalSeconds)) {}

// ---- Every variant.

netcode::SpecialPowerShotState ISpecialPowerShot::KickState() const {
  // Uses the getters that count either player's power, not the local-only ones. The values are
  // positional and must follow the field order of SpecialPowerShotState.
  return {IsActivated(), GetMaxCurvature(), GetCurveMultiplier(), GetTimeShrink(), GetWallReflectionBoost()};
}

netcode::SpecialPowerShotState DisabledSpecialPowerShot::KickStateOf(const tuning::CheatsMenu& cheats) {
  return DisabledSpecialPowerShot(cheats).KickState();
}

float DisabledSpecialPowerShot::GetMaxCurvature() const { return cheats_.MaxCurvature(); }
float DisabledSpecialPowerShot::GetTimeShrink() const { return cheats_.TimeShrink(); }

// Each call destroys the previous status, so a reference from an earlier call must not be kept.
SpecialPowerStatus& DisabledSpecialPowerShot::GetLocalStatus() {
  status_ = std::make_unique<SpecialPowerStatus>(nullptr);
  return *status_;
}

// ---- Manual and automatic.

SpecialPowerShotBase::SpecialPowerShotBase(KestrumManager& manager, GameplayEventsExposer& eventsExposer,
                                           SpecialPowerStatus& localStatus, SpecialPowerStatus& opponentStatus)
    : _kestrumManager(manager),
      _localSpecialPowerStatus(localStatus),
      _opponentSpecialPowerStatus(opponentStatus),
      _eventsExposer(eventsExposer) {
  hooks_.push_back(
      localStatus.Cooldown().OnSpecialPowerCharged.Subscribe([this] { _localSpecialPowerStatus.IsCharged = true; }));
  // The match type is checked when the charge completes. Outside a bot match the opponent's charge
  // is dropped here, so NotifyOpponentShooting finds nothing to activate.
  hooks_.push_back(opponentStatus.Cooldown().OnSpecialPowerCharged.Subscribe([this] {
    if (_kestrumManager.IsBotMatch()) _opponentSpecialPowerStatus.IsCharged = true;
  }));
  // The handlers call virtual methods that are pure in this class; they run when an event is
  // raised, not during construction, and so reach the derived variant.
  hooks_.push_back(eventsExposer.SyncPlayerFetched.Subscribe([this](Player& player) { OnPlayerFetched(player); }));
  hooks_.push_back(
      eventsExposer.SyncPlayerScored.Subscribe([this](const PlayerScoredGoalEvent&) { OnPlayerScored(); }));
  hooks_.push_back(
      eventsExposer.PlayerShotOutBall.Subscribe([this](const PlayerShotOutBallEvent&) { OnPlayerShotOutBall(); }));
}

void SpecialPowerShotBase::OnSpecialPowerDeactivated(std::function<void()> callback) {
  _onSpecialPowerDeactivated = std::move(callback);
}

void SpecialPowerShotBase::OnSpecialPowerActivated(std::function<void()> callback) {
  _onSpecialPowerActivated = std::move(callback);
}

// Adds a listener beside the earlier ones, unlike the two callbacks above, which hold a single
// function; it stays until Dispose.
void SpecialPowerShotBase::OnLocalCooldownProgressChanged(std::function<void(float)> callback) {
  listeners_.push_back(_localSpecialPowerStatus.Cooldown().OnCooldownProgressChanged.Subscribe(std::move(callback)));
}

void SpecialPowerShotBase::OnLocalCooldownProgressInstantlyChanged(std::function<void(float)> callback) {
  listeners_.push_back(
      _localSpecialPowerStatus.Cooldown().OnCooldownProgressInstantlyChanged.Subscribe(std::move(callback)));
}

void SpecialPowerShotBase::OnOpponentCooldownProgressChanged(std::function<void(float)> callback) {
  listeners_.push_back(_opponentSpecialPowerStatus.Cooldown().OnCooldownProgressChanged.Subscribe(std::move(callback)));
}

void SpecialPowerShotBase::OnLocalSpecialPowerCharged(std::function<void()> callback) {
  listeners_.push_back(_localSpecialPowerStatus.Cooldown().OnSpecialPowerCharged.Subscribe(std::move(callback)));
}

bool SpecialPowerShotBase::IsActivated() const {
  return _localSpecialPowerStatus.IsActive || _opponentSpecialPowerStatus.IsActive;
}

bool SpecialPowerShotBase::IsActivatedForLocalPlayer() const { return _localSpecialPowerStatus.IsActive; }

// With only the opponent's power active, `local` false gives the boosted value and `local` true
// the ordinary one, which keeps the local preview unaffected.
float SpecialPowerShotBase::Boosted(float active, float ordinary, bool local) const {
  return (local ? IsActivatedForLocalPlayer() : IsActivated()) ? active : ordinary;
}

float SpecialPowerShotBase::CurveMultiplier(bool local) const {
  return Boosted(_kestrumManager.Cheats().SpecialPowerCurvatureMultiplier(), 1.0f, local);
}

float SpecialPowerShotBase::MaxCurvature(bool local) const {
  const tuning::CheatsMenu& cheats = _kestrumManager.Cheats();
  return Boosted(cheats.MaxCurvatureWithSpecialPower(), cheats.MaxCurvature(), local);
}

float SpecialPowerShotBase::TimeShrink(bool local) const {
  const tuning::CheatsMenu& cheats = _kestrumManager.Cheats();
  // The bonus is added to the ordinary value, not multiplied: 1.0 with a bonus of 0.2 gives 1.2.
  return Boosted(cheats.TimeShrink() + cheats.SpecialPowerTimeShrinkBonus(), cheats.TimeShrink(), local);
}

float SpecialPowerShotBase::GetWallReflectionBoost() const {
  return Boosted(_kestrumManager.Cheats().WallBounceSpecialPowerBoost(), 1.0f, false);
}

void SpecialPowerShotBase::Dispose() {
  hooks_.clear();
  listeners_.clear();
  _onSpecialPowerActivated = nullptr;
  _onSpecialPowerDeactivated = nullptr;
}

void SpecialPowerShotBase::Log(const std::string& message) const {
  _kestrumManager.GetWorld().GetConsole().Log(logPrefix + message);
}

void SpecialPowerShotBase::CountGoalWithPowerShot() {
  // Every applied goal or out message ends the power, but only a goal that
  // counts, conceded by the opponent, is a goal scored with it.
  if (!_localSpecialPowerStatus.IsActive || !_kestrumManager.ball) return;
  const Ball& ball = *_kestrumManager.ball;
  if (ball.LastSyncGoalCounted() && ball.LastSyncGoalDefender() == _kestrumManager.OpponentPlayer()) {
    statistics_.GoalsScoredWithPowerShot += 1;
  }
}

// The deactivation callback runs once per status ended, so twice if both were active, and not at
// all if none was.
void SpecialPowerShotBase::Deactivate(bool restart) {
  auto end = [this, restart](SpecialPowerStatus& status) {
    status.IsActive = false;
    status.IsCharged = false;
    status.IsQueued = false;
    if (restart) status.Cooldown().ResetCooldown(true);
    if (_onSpecialPowerDeactivated) _onSpecialPowerDeactivated();
  };
  if (_localSpecialPowerStatus.IsActive) end(_localSpecialPowerStatus);
  if (_kestrumManager.IsBotMatch() && _opponentSpecialPowerStatus.IsActive) end(_opponentSpecialPowerStatus);
  // Tested after both endings, so one player's power ending does not clear the flag while the
  // other's is still active.
  if (!IsActivated() && _kestrumManager.ball) _kestrumManager.ball->SetSpecialPowerShot(false);
}

void SpecialPowerShotBase::Activated() const {
  if (_onSpecialPowerActivated) _onSpecialPowerActivated();
}

// ---- Manual.

void ManualSpecialPowerShot::UpdateCooldown() {
  _localSpecialPowerStatus.Cooldown().UpdateCooldown();
  _opponentSpecialPowerStatus.Cooldown().UpdateCooldown();
}

// A press without the ball leaves the queue flag set for the next fetch. An uncharged press adds
// no request but does not cancel one already waiting.
void ManualSpecialPowerShot::RequestActivateSpecialPower() {
  if (_localSpecialPowerStatus.IsCharged) _localSpecialPowerStatus.IsQueued = true;
  Player* local = _kestrumManager.LocalPlayer();
  if (local && local->hasBall()) ActivateSpecialPowerIfQueued(_localSpecialPowerStatus);
}

void ManualSpecialPowerShot::ActivateSpecialPowerIfQueued(SpecialPowerStatus& status) {
  if (!status.IsQueued) return;
  status.IsQueued = false;
  status.IsActive = true;
  status.IsCharged = false;
  // Charging resumes while the power is still active, which is why the manual variant later calls
  // Deactivate(false): another reset would throw away the time gained since.
  status.Cooldown().ResetCooldown(true);
  (&status == &_localSpecialPowerStatus ? statistics_.PlayerActivations : statistics_.OpponentActivations) += 1;
  Activated();
}

void ManualSpecialPowerShot::OnPlayerFetched(Player& player) {
  // The old power must end before the queued one starts; in the reverse order this fetch would end
  // the power it had just activated.
  Deactivate(false);
  ActivateSpecialPowerIfQueued(&player == _kestrumManager.LocalPlayer() ? _localSpecialPowerStatus
                                                                        : _opponentSpecialPowerStatus);
}

void ManualSpecialPowerShot::OnPlayerScored() {
  // Must come before Deactivate, which clears the IsActive flag that the count depends on.
  CountGoalWithPowerShot();
  Deactivate(false);
}

// ---- Automatic.

void AutoSpecialPowerShot::UpdateCooldown() {
  _localSpecialPowerStatus.Cooldown().UpdateCooldown();
  if (_kestrumManager.IsBotMatch()) _opponentSpecialPowerStatus.Cooldown().UpdateCooldown();
}

void AutoSpecialPowerShot::NotifyPlayerShooting() {
  if (!_localSpecialPowerStatus.IsCharged) return;
  statistics_.PlayerActivations += 1;
  ActivateSpecialPower(_localSpecialPowerStatus);
}

void AutoSpecialPowerShot::NotifyOpponentShooting() {
  if (!_opponentSpecialPowerStatus.IsCharged) return;
  statistics_.OpponentActivations += 1;
  ActivateSpecialPower(_opponentSpecialPowerStatus);
}

void AutoSpecialPowerShot::ActivateSpecialPower(SpecialPowerStatus& status) {
  status.IsActive = true;
  status.IsCharged = false;
  // Shows progress 0 and holds it there while the power is active. Deactivate(true) has to enable
  // the cooldown again, or no further charge would be declared.
  status.Cooldown().ResetCooldown(false);
  Activated();
}

void AutoSpecialPowerShot::OnPlayerScored() {
  CountGoalWithPowerShot();
  Deactivate(true);
}

}  // namespace simulation
