#pragma once

// IEndMatchController is the end-of-match screen as the match handlers drive it: it is filled from the match's
// result map, shows the players' emojis and speech bubbles, and offers tap-to-continue once the handler says so.
// VictoryAnimationCompleted is true while its view is up and enabled. The end-of-match view controllers implement
// it; NullEndMatchController shows nothing and has no view controller. Frame-loop only.

#include <string>

#include "match/networking/match_ended_message.h"
#include "ui/framework/view_controller.h"

namespace match_flow {

using EndMatchResults = networking::OrderedMap<std::string, networking::EndMatchPlayerResult>;

class IEndMatchController {
 public:
  virtual ~IEndMatchController() = default;
  virtual bool VictoryAnimationCompleted() const = 0;
  // Fills the screen; starts the champion-badge animation when the player holds an unexpired badge and scored.
  virtual void SetupResults(const EndMatchResults& results) = 0;
  virtual void SetupOnboardingResults(const EndMatchResults& results) = 0;
  virtual void ShowTapToContinue() = 0;
  // The controller itself, to present; null for the null controller.
  virtual framework::ViewControllerPtr GetViewController() = 0;
  virtual void ShowEmoji(int player_id, const std::string& emoji_id) = 0;
  virtual void ShowSpeech(int player_id, const std::string& speech_id) = 0;
};

class NullEndMatchController final : public IEndMatchController {
 public:
  bool VictoryAnimationCompleted() const override { return false; }
  void SetupResults(const EndMatchResults&) override {}
  void SetupOnboardingResults(const EndMatchResults&) override {}
  void ShowTapToContinue() override {}
  framework::ViewControllerPtr GetViewController() override { return nullptr; }
  void ShowEmoji(int, const std::string&) override {}
  void ShowSpeech(int, const std::string&) override {}
};

}  // namespace match_flow
