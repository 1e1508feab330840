#pragma once

// TutorialChangePlayerNameViewController is the name entry that closes the
// wrap-up tutorial: the change-name popup over its own template, which
// accepts the unchanged name, never shows the wallet, ignores the back key
// and sends a new name without gems. Once a name is settled (the unchanged
// one confirmed, or a new one accepted) it finishes step 0 of the wrap-up
// tutorial and closes; a refused name leaves it open at step 0. Frame-loop
// only.

#include <memory>
#include <string>

#include "metagame/clients/tutorial_client.h"
#include "ui/screens/social/change_player_name_view_controller.h"

namespace onboarding {

inline constexpr const char* kTutorialChangePlayerNameViewTemplate = "TutorialChangePlayerNameView";

class TutorialChangePlayerNameViewController final : public social::ChangePlayerNameViewController {
 public:
  // As the change-name popup; REQUIRES: `tutorialClient` is set.
  TutorialChangePlayerNameViewController(engine::World& world, const std::string& viewTemplate,
                                         social::ChangePlayerNameServices services,
                                         std::shared_ptr<metagame::ITutorialClient> tutorialClient);

  void Back() override {}
  bool ShouldShowWallet() const override { return false; }
  void SetShouldShowWallet(bool /*show*/) override {}
  void ChangeName(const std::string& name) override;

 private:
  void FinishTutorialStep();
  std::function<void()> WhileAlive(std::function<void(TutorialChangePlayerNameViewController&)> action);

  // Fixed after construction.
  const std::shared_ptr<metagame::ITutorialClient> _tutorialClient;
  const metagame::Tutorials _tutorialId = metagame::Tutorials::MetagameWrapupTutorial;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace onboarding
