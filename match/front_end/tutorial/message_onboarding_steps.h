#pragma once

// The message steps of the in-match tutorial (Welcome, HoldYourPhone, First,
// Third, ReadyToPlay) and their views. A message step shows its view, sends
// its opening event when it has one, and freezes the match: no bot (an idle
// one for ReadyToPlay), no goals, no shooting, moving, defending or jumping,
// input off. Its view counts 1.5 s of frame time while it is active; a tap
// before that does nothing, the first tap after it finishes the driver's
// running step. The Third view takes one tap only. Frame-loop only.

#include <string>

#include "match/front_end/tutorial/onboarding.h"

namespace front_end {

class MessageOnboardingStepView : public OnboardingStepView {
 public:
  static constexpr float kTimerSeconds = 1.5f;

  // Bound to the view's tap target.
  virtual void NextStep();
  float TimerInSeconds() const { return _timerInSeconds; }

 protected:
  void Update() override;
  bool TimerDone() const { return _timerInSeconds <= 0.0f; }
  void FinishDriverStep();

 private:
  float _timerInSeconds = kTimerSeconds;
};

class WelcomeOnboardingStepView final : public MessageOnboardingStepView {};
class HoldYourPhoneOnboardingStepView final : public MessageOnboardingStepView {};
class FirstOnboardingStepView final : public MessageOnboardingStepView {};
class ReadyToPlayOnboardingStepView final : public MessageOnboardingStepView {};
class ThirdOnboardingStepView final : public MessageOnboardingStepView {
 public:
  void NextStep() override;

 private:
  bool _completed = false;
};

// A message step showing a view of type View.
template <class View>
class MessageOnboardingStep : public OnboardingStep {
 public:
  void Initialize(Onboarding& onboarding) override {
    OnboardingStep::Initialize(onboarding);
    DisplayView<View>();
    if (!openingEvent_.empty()) SendEvent(openingEvent_);
    simulation::OnboardingStepSettings::Builder builder;
    builder.DisableGameplay();
    if (idleBot_) builder.IdleBot();
    SetSettings(builder.Build());
  }

 protected:
  // Empty event names send nothing.
  MessageOnboardingStep(metagame::ITutorialClient& client, metagame::Tutorials id, int32_t step,
                        std::string openingEvent, std::string finishEvent, bool idleBot = false)
      : OnboardingStep(client, id, step),
        openingEvent_(std::move(openingEvent)),
        finishEvent_(std::move(finishEvent)),
        idleBot_(idleBot) {}
  void OnStepFinished() override {
    if (!finishEvent_.empty()) SendEvent(finishEvent_);
  }

 private:
  const std::string openingEvent_;
  const std::string finishEvent_;
  const bool idleBot_;
};

class WelcomeOnboardingStep final : public MessageOnboardingStep<WelcomeOnboardingStepView> {
 public:
  WelcomeOnboardingStep(metagame::ITutorialClient& client, metagame::Tutorials id, int32_t step)
      : MessageOnboardingStep(client, id, step, "OnboardingStart", "") {}
};

class HoldYourPhoneOnboardingStep final : public MessageOnboardingStep<HoldYourPhoneOnboardingStepView> {
 public:
  HoldYourPhoneOnboardingStep(metagame::ITutorialClient& client, metagame::Tutorials id, int32_t step)
      : MessageOnboardingStep(client, id, step, "OnboardingHoldYourPhone", "") {}
};

class FirstOnboardingStep final : public MessageOnboardingStep<FirstOnboardingStepView> {
 public:
  FirstOnboardingStep(metagame::ITutorialClient& client, metagame::Tutorials id, int32_t step)
      : MessageOnboardingStep(client, id, step, "", "OnboardingSwipeToKickPopup") {}
};

class ThirdOnboardingStep final : public MessageOnboardingStep<ThirdOnboardingStepView> {
 public:
  ThirdOnboardingStep(metagame::ITutorialClient& client, metagame::Tutorials id, int32_t step)
      : MessageOnboardingStep(client, id, step, "", "OnboardingKickExplanationPopup") {}
};

class ReadyToPlayOnboardingStep final : public MessageOnboardingStep<ReadyToPlayOnboardingStepView> {
 public:
  ReadyToPlayOnboardingStep(metagame::ITutorialClient& client, metagame::Tutorials id, int32_t step)
      : MessageOnboardingStep(client, id, step, "", "", /*idleBot=*/true) {}
};

}  // namespace front_end
