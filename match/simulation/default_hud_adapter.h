#pragma once

// DefaultHudAdapter is the match host's own overlay, over the match scene's
// labels (KestrumAdapter::HudLabels): the score line "A   1 x 0   B" with the
// names given at Setup, the stamina bars, the ping and loss line, the out
// banner, and the goal banners the host fills with the scorer's name. Hide
// and Show switch the score panel, both stamina bars and the leave button; a
// tutorial step switches each of them. The host uses it until the screen
// sets its own overlay. A label the scene does not have is skipped.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "match/simulation/hud_adapter.h"

namespace simulation {

class KestrumAdapter;

class DefaultHudAdapter final : public IHudAdapter {
 public:
  // REQUIRES: `host` outlives the adapter.
  explicit DefaultHudAdapter(KestrumAdapter& host) : host_(host) {}

  void Setup(const gameplay_data::IPlayerGameplayProfile& local,
             const gameplay_data::IPlayerGameplayProfile& opponent) override;
  void UpdateScore(int32_t scoreA, int32_t scoreB) override;
  void UpdateDebug(int32_t ping, int32_t packetLoss) override;
  void HideDebug() override;
  void UpdateOwner(bool) override {}
  // The score cache, the banners' texts and the score line refreshed, then
  // the local (`isHome`) or the opponent's banner shown.
  void AnimateGoal(int32_t scoreA, int32_t scoreB, bool isHome) override;
  void AnimateOut() override;
  void UpdateStamina(float local, float opponent) override;
  void Show() override { SetPanelsActive(true); }
  void Hide() override { SetPanelsActive(false); }
  void HideSpecialPower() override {}
  void UpdateLocalPlayerPowerBar(float) override {}
  void InstantlyUpdateLocalPlayerPowerBar(float) override {}
  void UpdateOpponentPowerBar(float) override {}
  void SetupSpecialPowerTrigger(bool, std::function<void()>) override {}
  void UpdateSpecialPowerTrigger(bool, bool, bool) override {}
  void ConfigureForOnboarding(const OnboardingStepSettings& settings) override;

 private:
  void SetPanelsActive(bool active);

  KestrumAdapter& host_;
  std::string nameA_;
  std::string nameB_;
};

}  // namespace simulation
