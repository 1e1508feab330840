#pragma once

// TutorialLineupViewController is the lineup tab of the tutorial main hub:
// the regular tab whose deck name cannot be changed, whose slots open the
// tutorial variants of the card screens (the character deck's tutorial
// screen, the strings screen, the equip card screen) and whose skins
// button opens the skin screen with its back button pointed at. While the
// upgrade tutorial is at step 1 the tab points the hub's overlay at the
// Coach slot and sends the onboarding's tab and menu clicks; otherwise it
// leaves the highlight to the hub (CheckTutorialStep). Closing a card or
// strings screen, or leaving the skin screen, re-applies the step; closing
// the character screen does not.
//
// Presented only inside a TutorialMainHubViewController: another owner
// makes Present throw std::logic_error kNotInTutorialHubError (a build
// error). Lifecycle: as the regular tab; one per tutorial hub. Frame-loop
// only.

#include <memory>
#include <string>

#include "metagame/caches/tutorial_cache.h"
#include "metagame/clients/tutorial_client.h"
#include "ui/screens/onboarding/tutorial_lineup_screens.h"
#include "ui/screens/onboarding/tutorial_view_controller.h"
#include "ui/screens/team/lineup_view_controller.h"

namespace onboarding {

class TutorialMainHubViewController;

// What the tutorial tab is built over beyond the regular tab's services.
// References outlive the tab.
struct TutorialLineupServices {
  std::shared_ptr<metagame::ITutorialClient> tutorialClient;
  metagame::ITutorialCacheReadonly& tutorialCache;
  ITutorialLineupScreens& tutorialScreens;
};

class TutorialLineupViewController final : public team::LineupViewController, public ITutorialViewController {
 public:
  static constexpr const char* kNotInTutorialHubError = "TutorialLineupViewController: not in the tutorial main hub";

  TutorialLineupViewController(engine::World& world, const std::string& viewTemplate, team::LineupServices services,
                               TutorialLineupServices tutorial);

  void Present() override;
  void Dismiss() override;
  void PresentCardInfoViewController(const gameplay_data::ItemConfig& config) override;
  void PresentSkinSelectionViewController() override;
  // ---- ITutorialViewController ----
  void SetupTutorialStep() override;

  bool IsUpgradeTutorial() const;
  // The Coach slot's card and its badge.
  void HighlightEquipCard();

 private:
  void PresentOverHub(const framework::ViewControllerPtr& screen);
  // Re-applies the step, then dismisses and destroys `screen`.
  std::function<void()> StepThenClose(const std::weak_ptr<framework::ViewController>& screen);

  // Fixed after construction.
  TutorialLineupServices _tutorial;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  // Frame-loop state: the hub, from the first Present on.
  std::weak_ptr<TutorialMainHubViewController> _hub;
};

}  // namespace onboarding
