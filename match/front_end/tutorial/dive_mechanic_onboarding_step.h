#pragma once

// The defending step of the in-match tutorial: the shooter bot shoots at
// the player's goal and the player saves three shots by diving. The phone
// card shows first; the bot starts once the player leaves it (no sooner
// than 1.5 s into the view). The first shot stops in front of the goal
// (z below -10, -6 on the reduced pitch) with a guide until the player
// dives, and diving is allowed only from then on. A catch or palm of the
// local player within 3 s of a shot is a save: a marker on, and 1.5 s later
// a new kick-off with the bot on the ball; a shot not saved within 3 s
// kicks off anew at once. The first defence's 3 s begin at the dive (or at
// a catch before any dive, which also ends the guided first defence). The
// step finishes 1.5 s after the third save, sending "OnboardingLearnToDefend";
// from the second bot shot on each shot sends "OnboardingDiveStatistics".
// Subscriptions end with the step or its finish. Frame-loop only.

#include <cstdint>
#include <memory>

#include "core/event.h"
#include "match/front_end/tutorial/dive_mechanic_onboarding_bot_ai.h"
#include "match/front_end/tutorial/onboarding.h"
#include "match/front_end/tutorial/score_marker_group_view.h"

namespace engine {
class GameObject;
}

namespace front_end {

class OnboardingPhoneOverlayView;

class DiveMechanicOnboardingStepView final : public OnboardingStepView {
 public:
  static constexpr const char* kObjectiveStringId = "tutorial_defend_objective";
  static constexpr float kTimerSeconds = 1.5f;

  // The view's scene objects, none owned; each may be null (skipped).
  struct SceneObjects {
    ScoreMarkerGroupView* scoreMarkerGroupView = nullptr;
    OnboardingPhoneOverlayView* phoneOverlay = nullptr;
    engine::GameObject* gameplayUI = nullptr;
    engine::GameObject* guideDefenseUI = nullptr;
    engine::GameObject* gameplayUIHorizontalSwipeAnim = nullptr;
    engine::GameObject* gameplayLeftToRightSwipeAnimation = nullptr;
    engine::GameObject* gameplayRightToLeftSwipeAnimation = nullptr;
    engine::GameObject* guideDefenseLeftToRightSwipeAnimation = nullptr;
    engine::GameObject* guideDefenseRightToLeftSwipeAnimation = nullptr;
  };
  void Setup(const SceneObjects& objects) {
    objects_ = objects;
    configured_ = true;
  }

  void InitializeMarker(int32_t targetScore);
  void ShowPhoneOverlayUI();
  // Bound to the phone card's continue target; nothing before the view's
  // 1.5 s have run out.
  void ShowGameplayUI();
  void ShowGuideDefenseUI();
  void HideGuideDefenseUI();
  // Above 0 the left-to-right animations, else the right-to-left ones.
  void SetSwipeAnimationDirection(float direction);
  void IncrementScore();

  float TimerInSeconds() const { return _timerInSeconds; }
  core::Event<> GameplayUIShown;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  SceneObjects objects_;
  bool configured_ = false;
  bool activated_ = false;
  float _timerInSeconds = kTimerSeconds;
};

class DiveMechanicOnboardingStep final : public OnboardingStep {
 public:
  enum class State : int32_t {
    WaitingForBotShot = 0,
    WaitingForPlayerDefense = 1,
    PlayerSuccessfullyDefended = 2,
    WaitingForResetAfterSuccessfulDefense = 3,
    CompletedStep = 4,
  };

  // Pitch depth (z) below which the first shot waits for the dive.
  static constexpr float kBallDefenseTriggerInReducedArena = -6.0f;
  static constexpr float kBallDefenseTriggerInDefaultArena = -10.0f;
  static constexpr int32_t kCorrectDefensesRequired = 3;
  static constexpr float kTeleportBallToBotCooldown = 3.0f;  // seconds to save a shot
  static constexpr float kWaitBeforeResettingAfterSuccessfulDefense = 1.5f;
  static constexpr float kDelayBeforeSwitchingSteps = 1.5f;
  static constexpr float kBotDepthRatio = 0.75f;

  using OnboardingStep::OnboardingStep;

  void Initialize(Onboarding& onboarding) override;
  void UpdateStep() override;

  State CurrentState() const { return _currentState; }
  int32_t TimesDefendedCorrectly() const { return _timesDefendedCorrectly; }
  int32_t AmountBotShots() const { return _amountBotShots; }
  bool IsFirstDefense() const { return _isFirstDefense; }
  // Null before Initialize.
  DiveMechanicOnboardingBotAI* BotAI() const { return _botAI.get(); }

 protected:
  void OnStepFinished() override;

 private:
  float DefenseTrigger() const;
  void NewTurn();
  void RelocateBot();
  void OnBotShot();
  void OnSave(simulation::Player& player);
  // The guide hidden and the ball moving again, once: at the first dash, or
  // at a save before any.
  void EndFirstDefense();

  std::shared_ptr<DiveMechanicOnboardingBotAI> _botAI;
  DiveMechanicOnboardingStepView* _view = nullptr;
  int32_t _timesDefendedCorrectly = 0;
  int32_t _amountBotShots = 0;
  State _currentState = State::WaitingForBotShot;
  float _timer = 0.0f;  // seconds
  bool _isFirstDefense = true;
  core::Subscription playerFetched_;
  core::Subscription playerShot_;
  core::Subscription playerPalmed_;
  core::Subscription afterReset_;
  core::Subscription playerDashed_;
  core::Subscription gameplayUIShown_;
  core::Subscription shotDirectionChanged_;
};

}  // namespace front_end
