#pragma once

// The last step of the in-match tutorial: a short match against the
// ordinary bot at the onboarding level, every control open, score panel and
// stamina bars shown, goals detected and celebrated, the joystick by the
// remote switch. The player's third goal finishes it; the bot may score but
// its match score is held at 2. When the player has not moved 5 s into the
// step, a tap-to-move marker shows at (0, 0, -8.3), gone at the player's
// first move. The view's skip button finishes it at once. At the finish the
// handlers are dropped and the statistics sent ("OnboardingBotMatchStatistics"
// after three goals, else "OnboardingBotMatchNotCompletedStatistics");
// quitting the app sends them once more. Frame-loop only.

#include <string>

#include "match/front_end/tutorial/onboarding.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"

namespace front_end {

class BotMatchOnboardingStepView final : public OnboardingStepView {
 public:
  // The world template of the tap-to-move marker.
  void SetTapToMoveMarker(std::string markerTemplate) { _tapToMoveMarker = std::move(markerTemplate); }
  // Bound to the skip button: finishes the driver's running step.
  void OnClickSkipTutorial();
  // A marker at `position`, unrotated; none when the template builds none.
  void ShowMarker(engine::Vector3 position);
  void DestroyMarker();
  engine::GameObject* Marker() const { return _markerInstance.Get(); }

 private:
  std::string _tapToMoveMarker;
  engine::Weak<engine::GameObject> _markerInstance;
};

class BotMatchOnboardingStep final : public OnboardingStep {
 public:
  struct MatchStats {
    int32_t PlayerGoals = 0;
    int32_t BotGoals = 0;
    int32_t PlayerShots = 0;
    float MatchStart = 0.0f;  // game time, seconds
  };

  static constexpr int32_t kTargetPlayerScore = 3;
  static constexpr int32_t kMaxBotScore = 2;
  static constexpr float kTimeToShowMarkerSeconds = 5.0f;
  static constexpr engine::Vector3 kMarkerPosition{0.0f, 0.0f, -8.3f};  // on the local player's half

  using OnboardingStep::OnboardingStep;

  void Initialize(Onboarding& onboarding) override;
  void UpdateStep() override;

  bool DidFinishStep() const { return _currentPlayerScore >= _targetPlayerScore; }
  void CheckConditionAndFinishStep();
  bool ShouldShowMarker() const;
  const MatchStats& Stats() const { return _stats; }

 protected:
  void OnStepFinished() override;

 private:
  void SendStatistics();

  int32_t _currentPlayerScore = 0;
  int32_t _targetPlayerScore = kTargetPlayerScore;
  int32_t _maxBotScore = kMaxBotScore;
  bool _playerMoved = false;
  bool _markerShown = false;
  float _timeElapsed = 0.0f;
  float _timeToShowMarker = kTimeToShowMarkerSeconds;
  MatchStats _stats;
  BotMatchOnboardingStepView* _view = nullptr;
  core::Subscription playerShot_;
  core::Subscription scoredStatistics_;
  core::Subscription scoredScore_;
  core::Subscription applicationQuit_;
  core::Subscription playerMoved_;
};

}  // namespace front_end
