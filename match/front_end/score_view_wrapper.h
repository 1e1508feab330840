#pragma once

// ScoreViewWrapper is the match's overlay adapter: it builds the in-match
// overlay from its three view templates ("GameplayView", then the
// instantiated "GameplayScoresView" and "GameplayScoreChangeView" attached
// to it) and turns every report of the match into the overlay call that
// matches it: scores as decimal text with the local player's first, the
// referee's out message upper-cased in the selected culture, an
// intermission of 1 s. It owns the overlay controller, presents nothing by
// itself and dismisses and destroys it in Destroy. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/bundles/asset_bundle_wrapper.h"
#include "match/front_end/gameplay_view_controller.h"
#include "match/front_end/match_view_controller_factory.h"
#include "match/simulation/hud_adapter.h"

namespace engine {
class World;
}

namespace metagame {
class IMetagameLocalization;
}

namespace front_end {

class ScoreViewWrapper final : public simulation::IHudAdapter {
 public:
  static constexpr float kIntermissionDurationSeconds = 1.0f;
  static constexpr const char* kGameplayViewTemplate = "GameplayView";
  static constexpr const char* kScoresViewTemplate = "GameplayScoresView";
  static constexpr const char* kScoreChangeViewTemplate = "GameplayScoreChangeView";
  static constexpr const char* kOutMessageKey = "referee_message_out";
  static constexpr const char* kPacketLossFormat = "lost:{0}";

  // Builds the overlay. Throws std::logic_error naming the template when
  // one of the three is not in `viewTemplates` (a programming error).
  // REQUIRES: `localization` (may be null: texts show their keys) outlives
  // the wrapper.
  ScoreViewWrapper(engine::World& world, IMatchViewControllerFactory& factory,
                   const assets::IAssetBundleWrapper& viewTemplates, telemetry::IAnalytics* analytics,
                   metagame::IMetagameLocalization* localization);

  // ---- The match's overlay reports.
  void Setup(const gameplay_data::IPlayerGameplayProfile& local,
             const gameplay_data::IPlayerGameplayProfile& opponent) override;
  void UpdateLocalPlayerPowerBar(float progress) override;
  void InstantlyUpdateLocalPlayerPowerBar(float progress) override;
  void UpdateOpponentPowerBar(float progress) override;
  void SetupSpecialPowerTrigger(bool enabled, std::function<void()> callback) override;
  void UpdateSpecialPowerTrigger(bool isCharged, bool isQueued, bool isActive) override;
  void UpdateScore(int32_t scoreA, int32_t scoreB) override;
  void UpdateStamina(float staminaA, float staminaB) override;
  void UpdateDebug(int32_t ping, int32_t packetLoss) override;
  void UpdateOwner(bool isHome) override;
  void AnimateGoal(int32_t scoreA, int32_t scoreB, bool isHome) override;
  void Hide() override;
  void Show() override;
  void HideSpecialPower() override;
  void ConfigureForOnboarding(const simulation::OnboardingStepSettings& settings) override;
  void HideDebug() override {}
  void AnimateOut() override;

  // ---- What the match screen uses.
  // Scores, trophies and the forfeit button.
  void SetupMatch();
  // Scores and trophies without the forfeit button: a watched replay.
  void SetupReplay();
  // Scores only.
  void SetupOnboarding();
  void Destroy();
  void SetupForfeitAction(std::function<void()> action);
  void SetupScoreMarker(int32_t targetScore);
  void ShowScores();
  void Present();
  void IncreaseScore(std::function<void()> completion);
  const std::shared_ptr<IGameplayViewController>& GetViewController() const { return gameplayViewController_; }

 private:
  void SetOverlayActive(bool active);

  // Fixed after construction.
  metagame::IMetagameLocalization* localization_;
  std::shared_ptr<IGameplayViewController> gameplayViewController_;
};

}  // namespace front_end
