#pragma once

// IGameplayViewController is the in-match overlay screen as the match
// screen and its overlay adapter drive it: names, trophies and scores, the
// score-change animations, the stamina and special-power bars, the forfeit
// button and short messages. The match-flow screens implement it; the
// screen factory builds it (IMatchViewControllerFactory). Every text it is
// given is shown as it stands. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "ui/framework/view_controller.h"

namespace engine {
class GameObject;
}

namespace front_end {

class IStaminaView {
 public:
  virtual ~IStaminaView() = default;
  // A side's bar with its maximum, buff multiplier and rally stamina.
  virtual void SetupHome(float maxStamina, float buffMultiplier, float rallyStamina) = 0;
  // Fill of each side's bar, 0 to 1.
  virtual void SetHomeStamina(float stamina) = 0;
  virtual void SetHomeHandicap() = 0;
  virtual void SetupAway(float maxStamina, float buffMultiplier, float rallyStamina) = 0;
  virtual void SetAwayStamina(float stamina) = 0;
  virtual void SetAwayHandicap() = 0;
  virtual void SetVisible(bool visible) = 0;
};

class IGameplayViewController : public virtual framework::IViewController {
 public:
  // Puts an instantiated scores panel under the overlay view and switches
  // it on.
  virtual void SetScoresView(engine::GameObject& scoresView) = 0;
  // Puts an instantiated score-change animation under the overlay view.
  virtual void SetScoreChangeAnimationView(engine::GameObject& scoreChangeView) = 0;

  // The action of the forfeit button; empty: none.
  virtual void SetupForfeitButton(std::function<void()> action) = 0;
  virtual void Setup(const std::string& homeName, const std::string& visitorName, int32_t homeTrophies,
                     int32_t visitorTrophies, float intermissionDurationSeconds) = 0;
  virtual void SetupScore(const std::string& homeScore, const std::string& visitorScore) = 0;
  // Each queues the score-change animation of a goal of that side.
  virtual void SetupHomeScore(const std::string& homeScore, const std::string& visitorScore) = 0;
  virtual void SetupOpponentScore(const std::string& homeScore, const std::string& visitorScore) = 0;
  virtual void SetupDebug(int32_t ping, const std::string& text) = 0;
  // `isHome`: the home side holds the ball.
  virtual void SetService(bool isHome) = 0;
  virtual IStaminaView& GetStaminaView() = 0;
  virtual void UpdateLocalPlayerPowerBar(float progress) = 0;
  virtual void InstantlyUpdateLocalPlayerPowerBar(float progress) = 0;
  virtual void UpdateOpponentPowerBar(float progress) = 0;
  virtual void SetupSpecialPowerTrigger(bool enabled, std::function<void()> callback) = 0;
  virtual void UpdateSpecialPowerTrigger(bool isCharged, bool isQueued, bool isActive) = 0;
  virtual void HideSpecialPower() = 0;
  // Hides the scores, the forfeit and skip buttons and the score-change view.
  virtual void HideEverything() = 0;
  virtual void ShowScores() = 0;
  virtual void ShowTrophies() = 0;
  virtual void HideTrophies() = 0;
  virtual void SetForfeitVisible(bool visible) = 0;
  virtual void SetStaminaVisible(bool visible) = 0;
  virtual void SetScoreVisible(bool visible) = 0;
  virtual void SetupScoreMarker(int32_t targetScore) = 0;
  virtual void IncreaseScore(std::function<void()> completion) = 0;
  virtual void ShowShortLivedMessage(const std::string& text) = 0;
};

}  // namespace front_end
