#pragma once

// What the tutorial variant of the character deck screen asks of the
// onboarding's hub, which a later library builds: a highlight (hand, mask
// and message) aimed at an image, and the step check that lets the
// onboarding go on once a gated screen has closed. Frame-loop only.

#include <memory>

#include "platform/ui/image.h"

namespace team {

class ITutorialHighlight {
 public:
  virtual ~ITutorialHighlight() = default;
  virtual void Display() = 0;
};

class ITutorialOverlay {
 public:
  virtual ~ITutorialOverlay() = default;
  // A highlight aimed at `image` (null: at none), not yet shown.
  virtual std::shared_ptr<ITutorialHighlight> PrepareHighlightImage(ui::Image* image) = 0;
};

class ITutorialMainHub {
 public:
  virtual ~ITutorialMainHub() = default;
  virtual ITutorialOverlay& TutorialOverlay() = 0;
  virtual void CheckTutorialStep() = 0;
};

}  // namespace team
