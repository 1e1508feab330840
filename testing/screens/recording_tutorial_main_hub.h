#pragma once

// RecordingTutorialMainHub stands in for the onboarding's hub under the
// tutorial's character deck screen: it records "highlight <image name>"
// (or "highlight none") when a prepared highlight is displayed, and
// "check step" for each step check.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "ui/screens/team/tutorial_main_hub.h"

namespace testing_screens {

class RecordingTutorialMainHub final : public team::ITutorialMainHub, public team::ITutorialOverlay {
 public:
  std::vector<std::string> calls;

  team::ITutorialOverlay& TutorialOverlay() override { return *this; }
  void CheckTutorialStep() override { calls.push_back("check step"); }
  std::shared_ptr<team::ITutorialHighlight> PrepareHighlightImage(ui::Image* image) override {
    return std::make_shared<Highlight>(calls, image ? image->GetGameObject().Name() : std::string("none"));
  }

 private:
  class Highlight final : public team::ITutorialHighlight {
   public:
    Highlight(std::vector<std::string>& calls, std::string target) : calls_(calls), target_(std::move(target)) {}
    void Display() override { calls_.push_back("highlight " + target_); }

   private:
    std::vector<std::string>& calls_;
    std::string target_;
  };
};

}  // namespace testing_screens
