#pragma once

// RecordingEndMatchController records every call as a line ("SetupResults(2)" with the number of results,
// "ShowEmoji(1, wow)" ...), answers VictoryAnimationCompleted from a switch and hands out a settable view controller.

#include <string>
#include <vector>

#include "ui/screens/match_flow/end_match_controller.h"

namespace match_flow {

class RecordingEndMatchController final : public IEndMatchController {
 public:
  std::vector<std::string> calls;
  bool victory_animation_completed = false;
  framework::ViewControllerPtr view_controller;

  bool VictoryAnimationCompleted() const override { return victory_animation_completed; }
  void SetupResults(const EndMatchResults& results) override {
    calls.push_back("SetupResults(" + std::to_string(results.size()) + ")");
  }
  void SetupOnboardingResults(const EndMatchResults& results) override {
    calls.push_back("SetupOnboardingResults(" + std::to_string(results.size()) + ")");
  }
  void ShowTapToContinue() override { calls.push_back("ShowTapToContinue()"); }
  framework::ViewControllerPtr GetViewController() override { return view_controller; }
  void ShowEmoji(int player_id, const std::string& emoji_id) override {
    calls.push_back("ShowEmoji(" + std::to_string(player_id) + ", " + emoji_id + ")");
  }
  void ShowSpeech(int player_id, const std::string& speech_id) override {
    calls.push_back("ShowSpeech(" + std::to_string(player_id) + ", " + speech_id + ")");
  }
};

}  // namespace match_flow
