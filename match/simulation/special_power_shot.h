#pragma once

// The special power: each player's power charges over frame time (three
// times faster while the opponent holds the ball) and, once charged and
// activated, makes that player's shots special-power shots (more curve,
// faster, stronger wall bounces) until the next fetch, goal or out.
//
// SpecialPowerShotCooldown keeps one player's charge and notifies its
// progress once per refresh interval; the charge is declared at the first
// notification after the charge time. SpecialPowerStatus is one player's
// state (charged, queued, active). ISpecialPowerShot is the match's mechanic,
// one per match: DisabledSpecialPowerShot (tutorial not finished) answers the
// ordinary values; ManualSpecialPowerShot activates on the HUD button, at
// once when the player holds the ball, else at its next fetch;
// AutoSpecialPowerShot activates when its charged player starts a kick
// swipe. The opponent's status can become active only in a bot match.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/event.h"
#include "match/simulation/netcode/kestrum_sync.h"

namespace tuning {
class CheatsMenu;
}

namespace simulation {

class GameplayEventsExposer;
class KestrumManager;
class Player;

class SpecialPowerShotCooldown {
 public:
  // Charging starts at once. `owner` may be null (no time passes then).
  SpecialPowerShotCooldown(Player* owner, float cooldownTime, float refreshInterval);

  // Restarts the charge from 0; `enabled` false holds the charge declared.
  void ResetCooldown(bool enabled);
  // Once per frame: adds the frame time (times the opponent bonus while the
  // opponent holds the ball); notifies at each refresh boundary.
  void UpdateCooldown();
  float GetTimeIncrement() const;
  bool IsOpponentControllingBall() const;
  // clamp(elapsed / cooldown time, 0, 1); 1 with a cooldown time of 0.
  float GetProgress() const;
  // Fills the charge; declared at the next notification when enabled.
  void FullRestorePowerShot();

  float ElapsedTime() const { return _elapsedTime; }
  // Stores (a received state's value) and notifies the progress.
  void SetElapsedTime(float seconds);
  bool Enabled() const { return _enabled; }

  core::Event<> OnSpecialPowerCharged;
  core::Event<float> OnCooldownProgressChanged;
  core::Event<float> OnCooldownProgressInstantlyChanged;

 private:
  float Now() const;

  Player* _owner;
  float _refreshInterval;  // seconds
  float _cooldownTime;     // seconds
  float _elapsedTime = 0.0f;
  bool _enabled = false;
  float _nextUpdateTime = 0.0f;  // seconds of game time
};

class SpecialPowerStatus {
 public:
  // Cooldown of CheatsMenu.SpecialPowerCooldown seconds, refreshed every 1 s.
  explicit SpecialPowerStatus(Player* owner);

  bool IsActive = false;
  bool IsCharged = false;
  bool IsQueued = false;
  SpecialPowerShotCooldown& Cooldown() { return *cooldown_; }

 private:
  std::unique_ptr<SpecialPowerShotCooldown> cooldown_;
};

struct UltimatePowerShotStatistics {
  int32_t PlayerActivations = 0;
  int32_t OpponentActivations = 0;
  int32_t GoalsScoredWithPowerShot = 0;
};

class ISpecialPowerShot {
 public:
  virtual ~ISpecialPowerShot() = default;
  // Replace (not add) the callbacks.
  virtual void OnSpecialPowerDeactivated(std::function<void()> callback) = 0;
  virtual void OnSpecialPowerActivated(std::function<void()> callback) = 0;
  virtual void OnLocalCooldownProgressChanged(std::function<void(float)> callback) = 0;
  virtual void OnLocalCooldownProgressInstantlyChanged(std::function<void(float)> callback) = 0;
  virtual void OnOpponentCooldownProgressChanged(std::function<void(float)> callback) = 0;
  // Either player's power is active.
  virtual bool IsActivated() const = 0;
  virtual float GetWallReflectionBoost() const = 0;
  virtual float GetCurveMultiplier() const = 0;
  virtual float GetMaxCurvature() const = 0;
  virtual float GetTimeShrink() const = 0;
  // The local player's power only (the trajectory preview).
  virtual bool IsActivatedForLocalPlayer() const = 0;
  virtual float GetLocalPlayerCurveMultiplier() const = 0;
  virtual float GetLocalPlayerMaxCurvature() const = 0;
  virtual float GetLocalPlayerTimeShrink() const = 0;
  virtual SpecialPowerStatus& GetLocalStatus() = 0;
  virtual void NotifyPlayerShooting() = 0;
  virtual void NotifyOpponentShooting() = 0;
  // Once per frame.
  virtual void UpdateCooldown() = 0;
  virtual void Dispose() = 0;
  virtual const UltimatePowerShotStatistics& Statistics() const = 0;

  // What a kick or a power switch carries.
  netcode::SpecialPowerShotState KickState() const;
};

class IManualSpecialPowerShot : public ISpecialPowerShot {
 public:
  virtual void OnLocalSpecialPowerCharged(std::function<void()> callback) = 0;
  virtual void RequestActivateSpecialPower() = 0;
  virtual void OnOpponentActivatedSpecialPower() = 0;
};

class DisabledSpecialPowerShot final : public ISpecialPowerShot {
 public:
  // `cheats` must outlive the shot.
  explicit DisabledSpecialPowerShot(const tuning::CheatsMenu& cheats) : cheats_(cheats) {}
  // What a kick without a special power carries (the bot's, a scripted one):
  // curve multiplier and wall boost 1, the stored curvature and time shrink.
  static netcode::SpecialPowerShotState KickStateOf(const tuning::CheatsMenu& cheats);

  void OnSpecialPowerDeactivated(std::function<void()>) override {}
  void OnSpecialPowerActivated(std::function<void()>) override {}
  void OnLocalCooldownProgressChanged(std::function<void(float)>) override {}
  void OnLocalCooldownProgressInstantlyChanged(std::function<void(float)>) override {}
  void OnOpponentCooldownProgressChanged(std::function<void(float)>) override {}
  bool IsActivated() const override { return false; }
  float GetWallReflectionBoost() const override { return 1.0f; }
  float GetCurveMultiplier() const override { return 1.0f; }
  float GetMaxCurvature() const override;
  float GetTimeShrink() const override;
  bool IsActivatedForLocalPlayer() const override { return false; }
  float GetLocalPlayerCurveMultiplier() const override { return 1.0f; }
  float GetLocalPlayerMaxCurvature() const override { return GetMaxCurvature(); }
  float GetLocalPlayerTimeShrink() const override { return GetTimeShrink(); }
  // A fresh status with no owner on every call.
  SpecialPowerStatus& GetLocalStatus() override;
  void NotifyPlayerShooting() override {}
  void NotifyOpponentShooting() override {}
  void UpdateCooldown() override {}
  void Dispose() override {}
  const UltimatePowerShotStatistics& Statistics() const override { return statistics_; }

 private:
  const tuning::CheatsMenu& cheats_;
  std::unique_ptr<SpecialPowerStatus> status_;
  UltimatePowerShotStatistics statistics_;
};

// What the manual and the automatic variant share: the two statuses, the
// callbacks, the statistics and the facade subscriptions.
class SpecialPowerShotBase : public IManualSpecialPowerShot {
 public:
  void OnSpecialPowerDeactivated(std::function<void()> callback) override;
  void OnSpecialPowerActivated(std::function<void()> callback) override;
  void OnLocalCooldownProgressChanged(std::function<void(float)> callback) override;
  void OnLocalCooldownProgressInstantlyChanged(std::function<void(float)> callback) override;
  void OnOpponentCooldownProgressChanged(std::function<void(float)> callback) override;
  bool IsActivated() const override;
  float GetWallReflectionBoost() const override;
  float GetCurveMultiplier() const override { return CurveMultiplier(false); }
  float GetMaxCurvature() const override { return MaxCurvature(false); }
  float GetTimeShrink() const override { return TimeShrink(false); }
  bool IsActivatedForLocalPlayer() const override;
  float GetLocalPlayerCurveMultiplier() const override { return CurveMultiplier(true); }
  float GetLocalPlayerMaxCurvature() const override { return MaxCurvature(true); }
  float GetLocalPlayerTimeShrink() const override { return TimeShrink(true); }
  SpecialPowerStatus& GetLocalStatus() override { return _localSpecialPowerStatus; }
  void Dispose() override;
  const UltimatePowerShotStatistics& Statistics() const override { return statistics_; }

  void OnLocalSpecialPowerCharged(std::function<void()> callback) override;
  void RequestActivateSpecialPower() override {}
  void OnOpponentActivatedSpecialPower() override { _opponentSpecialPowerStatus.IsQueued = true; }

  SpecialPowerStatus& OpponentStatus() { return _opponentSpecialPowerStatus; }

  static constexpr const char* logPrefix = "== Special Power == ";
  void Log(const std::string& message) const;

 protected:
  // All must outlive the shot.
  SpecialPowerShotBase(KestrumManager& manager, GameplayEventsExposer& eventsExposer, SpecialPowerStatus& localStatus,
                       SpecialPowerStatus& opponentStatus);

  virtual void OnPlayerFetched(Player& player) = 0;
  // A goal or out message was applied.
  virtual void OnPlayerScored() = 0;
  virtual void OnPlayerShotOutBall() = 0;
  // Counts a goal the local player scored with its power active.
  void CountGoalWithPowerShot();
  // Ends the active powers (the opponent's only in a bot match); `restart`
  // restarts their charge. Clears the ball's special-shot flag when none is
  // left active.
  void Deactivate(bool restart);
  void Activated() const;
  // `active` while the power is on (the local player's only, with `local`).
  float Boosted(float active, float ordinary, bool local) const;
  float CurveMultiplier(bool local) const;
  float MaxCurvature(bool local) const;
  float TimeShrink(bool local) const;

  KestrumManager& _kestrumManager;
  SpecialPowerStatus& _localSpecialPowerStatus;
  SpecialPowerStatus& _opponentSpecialPowerStatus;
  GameplayEventsExposer& _eventsExposer;
  std::function<void()> _onSpecialPowerDeactivated;
  std::function<void()> _onSpecialPowerActivated;
  UltimatePowerShotStatistics statistics_;
  std::vector<core::Subscription> hooks_;
  std::vector<core::Subscription> listeners_;
};

class ManualSpecialPowerShot final : public SpecialPowerShotBase {
 public:
  ManualSpecialPowerShot(KestrumManager& manager, GameplayEventsExposer& eventsExposer, SpecialPowerStatus& localStatus,
                         SpecialPowerStatus& opponentStatus)
      : SpecialPowerShotBase(manager, eventsExposer, localStatus, opponentStatus) {}

  void NotifyPlayerShooting() override {}
  void NotifyOpponentShooting() override {}
  void UpdateCooldown() override;
  // Queues a charged power; activates it at once when the local player holds
  // the ball.
  void RequestActivateSpecialPower() override;
  void ActivateSpecialPowerIfQueued(SpecialPowerStatus& status);

 private:
  void OnPlayerFetched(Player& player) override;
  void OnPlayerScored() override;
  void OnPlayerShotOutBall() override { Deactivate(false); }
};

class AutoSpecialPowerShot final : public SpecialPowerShotBase {
 public:
  AutoSpecialPowerShot(KestrumManager& manager, GameplayEventsExposer& eventsExposer, SpecialPowerStatus& localStatus,
                       SpecialPowerStatus& opponentStatus)
      : SpecialPowerShotBase(manager, eventsExposer, localStatus, opponentStatus) {}

  void NotifyPlayerShooting() override;
  void NotifyOpponentShooting() override;
  void UpdateCooldown() override;
  void ActivateSpecialPower(SpecialPowerStatus& status);

 private:
  void OnPlayerFetched(Player&) override { Deactivate(true); }
  void OnPlayerScored() override;
  void OnPlayerShotOutBall() override { Deactivate(true); }
};

}  // namespace simulation
