#pragma once

// IHudAdapter is what the match shows through the match screen: the owner of
// the ball at each kick-off, the goal and out banners with the score, the
// stamina bars and the special-power bars and trigger. NullHudAdapter shows
// nothing (for tests and the server); RecordingHudAdapter keeps every call in
// order, for tests and for a headless run that prints the match; the host's
// own overlay is DefaultHudAdapter. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gameplay_data/player_profiles.h"
#include "match/simulation/onboarding.h"

namespace simulation {

class IHudAdapter {
 public:
  virtual ~IHudAdapter() = default;
  virtual void Setup(const gameplay_data::IPlayerGameplayProfile& local,
                     const gameplay_data::IPlayerGameplayProfile& opponent) = 0;
  // Own score first.
  virtual void UpdateScore(int32_t scoreA, int32_t scoreB) = 0;
  // Round trip in ms and packets lost.
  virtual void UpdateDebug(int32_t ping, int32_t packetLoss) = 0;
  virtual void HideDebug() = 0;
  // `isHome`: the local player receives the ball.
  virtual void UpdateOwner(bool isHome) = 0;
  // Own score first; `isHome`: the local player scored.
  virtual void AnimateGoal(int32_t scoreA, int32_t scoreB, bool isHome) = 0;
  virtual void AnimateOut() = 0;
  // Fill of the local and the opponent stamina bars, 0 to 1.
  virtual void UpdateStamina(float local, float opponent) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void HideSpecialPower() = 0;
  // Charge progress, 0 to 1, of the local bar (animated or set at once) and
  // the opponent's bar.
  virtual void UpdateLocalPlayerPowerBar(float progress) = 0;
  virtual void InstantlyUpdateLocalPlayerPowerBar(float progress) = 0;
  virtual void UpdateOpponentPowerBar(float progress) = 0;
  // `enabled`: the manual trigger button is shown; `request` runs on a press.
  virtual void SetupSpecialPowerTrigger(bool enabled, std::function<void()> request) = 0;
  virtual void UpdateSpecialPowerTrigger(bool isCharged, bool isQueued, bool isActive) = 0;
  // Score panel, stamina bars and leave button as a tutorial step shows them.
  virtual void ConfigureForOnboarding(const OnboardingStepSettings& settings) = 0;
};

class NullHudAdapter final : public IHudAdapter {
 public:
  void Setup(const gameplay_data::IPlayerGameplayProfile&, const gameplay_data::IPlayerGameplayProfile&) override {}
  void UpdateScore(int32_t, int32_t) override {}
  void UpdateDebug(int32_t, int32_t) override {}
  void HideDebug() override {}
  void UpdateOwner(bool) override {}
  void AnimateGoal(int32_t, int32_t, bool) override {}
  void AnimateOut() override {}
  void UpdateStamina(float, float) override {}
  void Show() override {}
  void Hide() override {}
  void HideSpecialPower() override {}
  void UpdateLocalPlayerPowerBar(float) override {}
  void InstantlyUpdateLocalPlayerPowerBar(float) override {}
  void UpdateOpponentPowerBar(float) override {}
  void SetupSpecialPowerTrigger(bool, std::function<void()>) override {}
  void UpdateSpecialPowerTrigger(bool, bool, bool) override {}
  void ConfigureForOnboarding(const OnboardingStepSettings&) override {}
};

class RecordingHudAdapter final : public IHudAdapter {
 public:
  struct Goal {
    int32_t own = 0;
    int32_t opponent = 0;
    bool isHome = false;
    bool operator==(const Goal&) const = default;
  };

  void Setup(const gameplay_data::IPlayerGameplayProfile& local,
             const gameplay_data::IPlayerGameplayProfile& opponent) override {
    names = {local.Name(), opponent.Name()};
  }
  void UpdateScore(int32_t scoreA, int32_t scoreB) override { scores.push_back({scoreA, scoreB}); }
  void UpdateDebug(int32_t ping, int32_t packetLoss) override { debug.push_back({ping, packetLoss}); }
  void HideDebug() override { debugHidden = true; }
  void UpdateOwner(bool isHome) override { owners.push_back(isHome); }
  void AnimateGoal(int32_t scoreA, int32_t scoreB, bool isHome) override { goals.push_back({scoreA, scoreB, isHome}); }
  void AnimateOut() override { ++outs; }
  void UpdateStamina(float local, float opponent) override {
    localStamina = local;
    opponentStamina = opponent;
    if (onStamina) onStamina();
  }
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  void HideSpecialPower() override { specialPowerHidden = true; }
  void UpdateLocalPlayerPowerBar(float progress) override { localPowerBar.push_back(progress); }
  void InstantlyUpdateLocalPlayerPowerBar(float progress) override { localPowerBar.push_back(progress); }
  void UpdateOpponentPowerBar(float progress) override { opponentPowerBar.push_back(progress); }
  void SetupSpecialPowerTrigger(bool enabled, std::function<void()> request) override {
    triggerEnabled = enabled;
    pressTrigger = std::move(request);
  }
  void UpdateSpecialPowerTrigger(bool isCharged, bool isQueued, bool isActive) override {
    trigger.push_back({isCharged, isQueued, isActive});
  }
  void ConfigureForOnboarding(const OnboardingStepSettings& settings) override { onboarding.push_back(settings); }

  struct Trigger {
    bool isCharged = false;
    bool isQueued = false;
    bool isActive = false;
  };

  std::vector<std::string> names;  // local, opponent
  std::vector<std::pair<int32_t, int32_t>> scores;
  std::vector<std::pair<int32_t, int32_t>> debug;  // ping, packet loss
  bool debugHidden = false;
  std::vector<bool> owners;
  std::vector<Goal> goals;
  int32_t outs = 0;
  float localStamina = 0;
  float opponentStamina = 0;
  // Runs inside every UpdateStamina, to see what the step had done by then.
  std::function<void()> onStamina;
  bool shown = true;
  bool specialPowerHidden = false;
  std::vector<float> localPowerBar;
  std::vector<float> opponentPowerBar;
  bool triggerEnabled = false;
  std::function<void()> pressTrigger;  // the button's press, empty without one
  std::vector<Trigger> trigger;
  std::vector<OnboardingStepSettings> onboarding;
};

}  // namespace simulation
