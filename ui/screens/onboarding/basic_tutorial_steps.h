#pragma once

// The trivial steps of a tutorial flow. EmptyStep marks a place in the array
// and UpgradeTutorialStep stands for the metagame upgrade, which the
// tutorial hub's screens drive: both complete inside their own
// initialization, so the flow initializes the next step before their
// after-initialize actions run. BlockStep never completes by itself and
// keeps the flow on it until the flow is destroyed. Frame-loop only.

#include "metagame/models/tutorial_step.h"

namespace onboarding {

class EmptyStep final : public metagame::TutorialStep {
 protected:
  void OnInitialize() override { CompleteTutorialStep(); }
};

class UpgradeTutorialStep final : public metagame::TutorialStep {
 protected:
  void OnInitialize() override { CompleteTutorialStep(); }
};

class BlockStep final : public metagame::TutorialStep {};

}  // namespace onboarding
