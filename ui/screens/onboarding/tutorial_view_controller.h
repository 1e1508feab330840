#pragma once

// What the tutorial hub's tabs share: SetupTutorialStep re-applies the
// tab's gating and highlight for the tutorial step the cache holds now. The
// hub calls it whenever the tutorial state may have changed or the tab has
// the focus. Frame-loop only.

namespace onboarding {

class ITutorialViewController {
 public:
  virtual ~ITutorialViewController() = default;
  virtual void SetupTutorialStep() = 0;
};

}  // namespace onboarding
