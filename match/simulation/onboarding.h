#pragma once

// The in-match tutorial as the match sees it. OnboardingStepSettings is one
// step's twenty switches, fixed when built (its Builder starts all false, no
// bot and 0). IOnboardingStep is a running step: its settings and its fixed
// step. IOnboarding tells whether the tutorial is over, names the current
// step, raises each step change and the completion, and is handed the
// manager once. The driver itself lives above the simulation, which never
// includes it; the host is given a factory for it. NullOnboarding is the
// driver of every match outside the tutorial: always completed, no step,
// never raising. Frame-loop only.

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include "core/event.h"
#include "match/simulation/bot_ai.h"

namespace simulation {

class KestrumManager;

class OnboardingStepSettings {
 public:
  class Builder;

  // All false, no bot, score target 0.
  OnboardingStepSettings() = default;
  OnboardingStepSettings(bool botRequired, std::shared_ptr<IBotAI> botBehaviour, bool ignorePossessionForceOut,
                         bool showScorePanel, bool showStaminaBars, bool checkForGoalOrOut, bool checkForBallStuck,
                         bool returnBallToPlayerAfterGoalOrOut, bool returnBallToBotAfterGoalOrOut,
                         int32_t scoreToFinishMatch, bool botStartWithBall, bool isPlayerInputActive,
                         bool showGoalTextOnGoal, bool showLeaveButton, bool disableShooting, bool disableMovement,
                         bool disableJump, bool disableDefense, bool showMovementController, bool showBarriers)
      : botRequired_(botRequired),
        botBehaviour_(std::move(botBehaviour)),
        ignorePossessionForceOut_(ignorePossessionForceOut),
        showScorePanel_(showScorePanel),
        showStaminaBars_(showStaminaBars),
        checkForGoalOrOut_(checkForGoalOrOut),
        checkForBallStuck_(checkForBallStuck),
        returnBallToPlayerAfterGoalOrOut_(returnBallToPlayerAfterGoalOrOut),
        returnBallToBotAfterGoalOrOut_(returnBallToBotAfterGoalOrOut),
        scoreToFinishMatch_(scoreToFinishMatch),
        botStartWithBall_(botStartWithBall),
        isPlayerInputActive_(isPlayerInputActive),
        showGoalTextOnGoal_(showGoalTextOnGoal),
        showLeaveButton_(showLeaveButton),
        disableShooting_(disableShooting),
        disableMovement_(disableMovement),
        disableJump_(disableJump),
        disableDefense_(disableDefense),
        showMovementController_(showMovementController),
        showBarriers_(showBarriers) {}

  bool BotRequired() const { return botRequired_; }
  // The match's bot while the step runs; null reads as a do-nothing bot.
  const std::shared_ptr<IBotAI>& BotBehaviour() const { return botBehaviour_; }
  bool IgnorePossessionForceOut() const { return ignorePossessionForceOut_; }
  bool ShowScorePanel() const { return showScorePanel_; }
  bool ShowStaminaBars() const { return showStaminaBars_; }
  bool CheckForGoalOrOut() const { return checkForGoalOrOut_; }
  bool CheckForBallStuck() const { return checkForBallStuck_; }
  bool ReturnBallToPlayerAfterGoalOrOut() const { return returnBallToPlayerAfterGoalOrOut_; }
  bool ReturnBallToBotAfterGoalOrOut() const { return returnBallToBotAfterGoalOrOut_; }
  int32_t ScoreToFinishMatch() const { return scoreToFinishMatch_; }
  bool BotStartWithBall() const { return botStartWithBall_; }
  bool IsPlayerInputActive() const { return isPlayerInputActive_; }
  bool ShowGoalTextOnGoal() const { return showGoalTextOnGoal_; }
  bool ShowLeaveButton() const { return showLeaveButton_; }
  bool DisableShooting() const { return disableShooting_; }
  bool DisableMovement() const { return disableMovement_; }
  bool DisableJump() const { return disableJump_; }
  bool DisableDefense() const { return disableDefense_; }
  bool ShowMovementController() const { return showMovementController_; }
  bool ShowBarriers() const { return showBarriers_; }

 private:
  bool botRequired_ = false;
  std::shared_ptr<IBotAI> botBehaviour_;
  bool ignorePossessionForceOut_ = false;
  bool showScorePanel_ = false;
  bool showStaminaBars_ = false;
  bool checkForGoalOrOut_ = false;
  bool checkForBallStuck_ = false;
  bool returnBallToPlayerAfterGoalOrOut_ = false;
  bool returnBallToBotAfterGoalOrOut_ = false;
  int32_t scoreToFinishMatch_ = 0;
  bool botStartWithBall_ = false;
  bool isPlayerInputActive_ = false;
  bool showGoalTextOnGoal_ = false;
  bool showLeaveButton_ = false;
  bool disableShooting_ = false;
  bool disableMovement_ = false;
  bool disableJump_ = false;
  bool disableDefense_ = false;
  bool showMovementController_ = false;
  bool showBarriers_ = false;
};

// Every method changes the builder and returns it for chaining.
class OnboardingStepSettings::Builder {
 public:
  // The score target of a match that never ends by goals.
  static constexpr int32_t kEndlessScore = std::numeric_limits<int32_t>::max();

  // No bots, endless, possession limit ignored, no shooting, moving,
  // defending or jumping.
  Builder& DisableGameplay() {
    NoBots();
    _scoreToFinishMatch = kEndlessScore;
    _ignorePossessionForceOut = true;
    return DisableShooting().DisableMovement().DisableDefense().DisableJump();
  }
  // Each makes a new do-nothing bot.
  Builder& NoBots() { return SetBot(false, std::make_shared<NullBotAI>()); }
  Builder& IdleBot() { return SetBot(true, std::make_shared<NullBotAI>()); }
  Builder& BotBehaviour(std::shared_ptr<IBotAI> ai) { return SetBot(true, std::move(ai)); }
  Builder& ForceOutOnBallPossession() { return Set(_ignorePossessionForceOut); }
  Builder& EndlessMatch() { return ScoreToFinishMatch(kEndlessScore); }
  Builder& ScoreToFinishMatch(int32_t targetScore) {
    _scoreToFinishMatch = targetScore;
    return *this;
  }
  Builder& ShowScorePanel() { return Set(_showScorePanel); }
  Builder& ShowStaminaBars() { return Set(_showStaminaBars); }
  Builder& CheckForGoalOrOut() { return Set(_checkForGoalOrOut); }
  Builder& CheckForBallStuck() { return Set(_checkForBallStuck); }
  Builder& ReturnBallToPlayerAfterGoalOrOut() { return Set(_returnBallToPlayerAfterGoalOrOut); }
  Builder& ReturnBallToBotAfterGoalOrOut() { return Set(_returnBallToBotAfterGoalOrOut); }
  Builder& BotStartWithBall() { return Set(_botStartWithBall); }
  Builder& EnablePlayerInput() { return Set(_isPlayerInputActive); }
  Builder& ShowCelebrationOnGoal() { return Set(_showGoalTextOnGoal); }
  Builder& ShowLeaveButton() { return Set(_showLeaveButton); }
  Builder& ShowBarriers() { return Set(_showBarriers); }
  Builder& DisableShooting() { return Set(_disableShooting); }
  Builder& DisableMovement() { return Set(_disableMovement); }
  Builder& DisableDefense() { return Set(_disableDefense); }
  Builder& DisableJump() { return Set(_disableJump); }
  Builder& ShowMovementController(bool show) {
    _showMovementController = show;
    return *this;
  }

  OnboardingStepSettings Build() const {
    return OnboardingStepSettings(
        _botRequired, _botBehaviour, _ignorePossessionForceOut, _showScorePanel, _showStaminaBars, _checkForGoalOrOut,
        _checkForBallStuck, _returnBallToPlayerAfterGoalOrOut, _returnBallToBotAfterGoalOrOut, _scoreToFinishMatch,
        _botStartWithBall, _isPlayerInputActive, _showGoalTextOnGoal, _showLeaveButton, _disableShooting,
        _disableMovement, _disableJump, _disableDefense, _showMovementController, _showBarriers);
  }

 private:
  Builder& Set(bool& field) {
    field = true;
    return *this;
  }
  Builder& SetBot(bool required, std::shared_ptr<IBotAI> ai) {
    _botRequired = required;
    _botBehaviour = std::move(ai);
    return *this;
  }

  bool _botRequired = false;
  std::shared_ptr<IBotAI> _botBehaviour;
  bool _ignorePossessionForceOut = false;
  bool _showScorePanel = false;
  bool _showStaminaBars = false;
  bool _checkForGoalOrOut = false;
  bool _checkForBallStuck = false;
  bool _returnBallToPlayerAfterGoalOrOut = false;
  bool _returnBallToBotAfterGoalOrOut = false;
  int32_t _scoreToFinishMatch = 0;
  bool _botStartWithBall = false;
  bool _isPlayerInputActive = false;
  bool _showGoalTextOnGoal = false;
  bool _showLeaveButton = false;
  bool _disableShooting = false;
  bool _disableMovement = false;
  bool _disableJump = false;
  bool _disableDefense = false;
  bool _showMovementController = false;
  bool _showBarriers = false;
};

class IOnboardingStep {
 public:
  virtual ~IOnboardingStep() = default;
  // Built by the step when it becomes current.
  virtual const OnboardingStepSettings& Settings() const = 0;
  // Called by the manager at every fixed step while the step is current.
  virtual void UpdateStep() = 0;
};

class IOnboarding {
 public:
  virtual ~IOnboarding() = default;
  virtual bool Completed() const = 0;
  // The running step; null before Initialize and for the null driver.
  virtual IOnboardingStep* CurrentStep() const = 0;
  // Raised with the new step after its initialisation.
  virtual core::Event<IOnboardingStep&>& OnStepChange() = 0;
  // Raised once, after the last step.
  virtual core::Event<>& OnOnboardingCompleted() = 0;
  // Creates the steps and starts the current one.
  virtual void Initialize(KestrumManager& manager) = 0;
  // Moves on to the next step, or finishes after the last.
  virtual void NextStep() = 0;
};

class NullOnboarding final : public IOnboarding {
 public:
  bool Completed() const override { return true; }
  IOnboardingStep* CurrentStep() const override { return nullptr; }
  core::Event<IOnboardingStep&>& OnStepChange() override { return step_change_; }
  core::Event<>& OnOnboardingCompleted() override { return completed_; }
  void Initialize(KestrumManager&) override {}
  void NextStep() override {}

 private:
  core::Event<IOnboardingStep&> step_change_;
  core::Event<> completed_;
};

}  // namespace simulation
