#pragma once

// OnboardingStep is the base of the ten steps of the in-match tutorial. The
// driver initialises a step once, when it becomes current: the step then
// shows its view, builds its settings (which the match applies) and
// subscribes to the match events it needs. FinishStep ends the step: its
// OnStepFinished unsubscribes and sends its analytics, then the driver moves
// on. FinishStep acts only while the step is the driver's running step, so a
// second call, or one after the tutorial finished, changes nothing.
// Subscriptions a step keeps end with the step. Frame-loop only.

#include <cstdint>
#include <string>
#include <utility>

#include "match/simulation/onboarding.h"
#include "metagame/models/tutorial_utils.h"

namespace metagame {
class ITutorialClient;
}
namespace simulation {
class AnalyticsEventSender;
class GameplayEventsExposer;
class KestrumManager;
}  // namespace simulation

namespace front_end {

class Onboarding;

class OnboardingStep : public simulation::IOnboardingStep {
 public:
  // REQUIRES: `tutorialClient` outlives the step.
  OnboardingStep(metagame::ITutorialClient& tutorialClient, metagame::Tutorials tutorialId, int32_t step)
      : _tutorialClient(tutorialClient), _tutorialId(tutorialId), _step(step) {}
  ~OnboardingStep() override = default;

  // The base keeps the driver; a step's own version then shows its view,
  // builds its settings and subscribes its handlers.
  virtual void Initialize(Onboarding& onboarding) { _onboarding = &onboarding; }
  void UpdateStep() override {}
  const simulation::OnboardingStepSettings& Settings() const override { return settings_; }

  // OnStepFinished, then the driver's NextStep; nothing unless this step is
  // the driver's running one.
  void FinishStep();

  // The first step view of type T of the driver's onboarding view; null
  // when there is none. Defined in onboarding.h.
  template <class T>
  T* GetView() const;
  // Shows the first step view of type T; nothing when there is none.
  template <class T>
  void DisplayView() const;

  metagame::Tutorials TutorialId() const { return _tutorialId; }
  int32_t Step() const { return _step; }

 protected:
  virtual void OnStepFinished() = 0;

  void SetSettings(simulation::OnboardingStepSettings settings) { settings_ = std::move(settings); }
  // The match, or null once it is gone (or before Initialize).
  simulation::KestrumManager* Manager() const;
  // The match's events facade, or null.
  simulation::GameplayEventsExposer* Events() const;
  // Sends a named event through the world's analytics sender, if any.
  void SendEvent(const std::string& eventName) const;
  simulation::AnalyticsEventSender* Analytics() const;

  metagame::ITutorialClient& _tutorialClient;
  const metagame::Tutorials _tutorialId;
  const int32_t _step;
  Onboarding* _onboarding = nullptr;

 private:
  simulation::OnboardingStepSettings settings_;
};

}  // namespace front_end
