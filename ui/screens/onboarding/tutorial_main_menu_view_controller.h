#pragma once

// TutorialMainMenuViewController is the home tab of the tutorial main hub:
// the regular home tab with Play and the first tutorials' steps gated by
// the tutorial cache, read at each decision. SetupTutorialStep enables or
// disables Play for the current tutorial and step (after the set-up has
// enabled it, so it decides last) and points the overlay at Play in the
// match step. Play starts the coach match in the match step and, at the
// last step of the wrap-up, hands the player over to the regular hub with
// the tour selection open, where the onboarding is completed once the tour
// selection's first jump has ended. After a lost coach match the tab shows
// the coach's try-again message once; in the wrap-up's first step it plays
// the closing messages and the name entry. In the upgrade tutorial's first
// step the first bag slot is pointed at, the bag info popup points at the
// button to press, and the bag opens through the tutorial client (no
// reroll), which finishes the step.
//
// Presented only inside a TutorialMainHubViewController: another owner
// makes Present throw std::logic_error kNotInTutorialHubError (a build
// error). Lifecycle: as the regular home tab; one per tutorial hub. What
// runs after the hub is gone (the coach match's end, the hand-over) keeps
// only shared services. Frame-loop only.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/coroutine_wrapper.h"
#include "core/metagame_cache.h"
#include "match/front_end/match_factory.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/league_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/leagues_client.h"
#include "metagame/clients/tutorial_client.h"
#include "platform/engine/world.h"
#include "ui/screens/main_hub/main_menu_view_controller.h"
#include "ui/screens/onboarding/tutorial_hub_screens.h"
#include "ui/screens/onboarding/tutorial_view_controller.h"

namespace onboarding {

class TutorialMainHubViewController;

// What the tutorial home tab is built over beyond the regular tab's
// dependencies. References outlive the tab and what it leaves running.
struct TutorialMainMenuServices {
  core::CoroutineWrapper& routineHost;
  std::shared_ptr<metagame::ILeaguesClient> leaguesClient;
  std::shared_ptr<metagame::ITutorialClient> tutorialClient;
  front_end::IPracticeFactory& practiceFactory;
  std::shared_ptr<front_end::ILocalMatchFactory> localMatchFactory;
  ITutorialHubScreens& viewControllerFactory;
};

class TutorialMainMenuViewController : public main_hub::MainMenuViewController, public ITutorialViewController {
 public:
  static constexpr const char* kNotInTutorialHubError =
      "TutorialMainMenuViewController: presented outside a tutorial main hub";
  static constexpr const char* kHomeTutorialSource = "HomeTutorial";
  static constexpr const char* kSceneLoadRequester = "scene_load";
  static constexpr const char* kMainMenuRequester = "main_menu";
  static constexpr const char* kMainMenuOrRejoinRequester = "main_menu_or_rejoin_match";
  static constexpr const char* kMetagameTutorialStep = "MetagameTutorial";
  static constexpr const char* kCoachMatchStep = "CoachMatch";
  static constexpr const char* kMatchDefeatKey = "tutorial_match_defeat";
  static constexpr const char* kTutorialOverKey = "metagame_tutorial_dialog_tutorial_over";
  static constexpr const char* kToursKey = "metagame_tutorial_dialog_tours";
  static constexpr const char* kBagKey = "metagame_tutorial_dialog_bag";
  static constexpr const char* kOpenBagTutorialSource = "OpenBagTutorial";
  // The first-bag highlight: the hand beside the slot, the bubble 300 units above it.
  static constexpr engine::Vector3 kBagHandOffset{50.0f, -50.0f, 0.0f};
  static constexpr engine::Vector3 kBagMessageOffset{0.0f, 300.0f, 0.0f};

  // Builds the regular tab without its replay handler (throws as it does).
  TutorialMainMenuViewController(engine::World& world, main_hub::MainMenuViewControllerDependencies dependencies,
                                 TutorialMainMenuServices services);
  ~TutorialMainMenuViewController() override;

  // ---- Replacing the regular tab's ----
  void Present() override;
  void Dismiss() override;

  // ---- ITutorialViewController: the Play gating ----
  void SetupTutorialStep() override;

  void SetCompleteCallback(std::function<void()> complete) { _completeCallback = std::move(complete); }
  // The Play button's action.
  void PlayCallback();

  // ---- The match bags: in the upgrade tutorial's first step the first bag
  // opens through the tutorial client; otherwise as on the regular tab ----
  // As the regular tab's, except that a slot whose bag type has no art or
  // no config is logged and drawn empty.
  void SetupMatchBags() override;
  void ClickLockedMatchBag(int32_t index) override;
  void OpenMatchBag(int32_t index) override;
  void ForceOpenMatchBag(int32_t index) override;
  // The tutorial's slots offer no speed-up.
  bool CanSpeedUpChestAt(int32_t /*index*/) const override { return false; }

  // ---- Reads ----
  bool TryAgainPopupDisplayed() const { return _tryAgainPopupDisplayed; }
  const std::function<void()>& CompleteCallback() const { return _completeCallback; }

 private:
  void SetupView();
  void BagCacheChanged();
  // The first match-bag slot pointed at, in the upgrade tutorial's first step.
  void HighlightBag();
  bool IsUpgradeTutorialBagOpening() const;
  // The opening screen over the tutorial client's bag step; the prize flies in from the slot.
  void PresentTutorialBagOpening(const MatchBagOpening& opening, bool forced);
  void SetupPlayButtons();
  void SetupMatchTutorialView();
  void SetupWrapupTutorialView(metagame::Tutorials id);
  void HighlightPlayButton();
  void SetDarkTutorialBackgroundState(bool state);
  void StartLocalMatch(metagame::Tutorials tutorial);
  void PresentMainHub(metagame::Tutorials wrapupId);
  void DisplayTryAgainPopup();
  void ShowCoachSignUpMessage();
  void ShowChangePlayerNameViewController();
  // The coach backdrop over the hub with `keys` as intro messages; at their
  // end `before`, then the backdrop goes, then `after`.
  void PlayCoachMessages(std::initializer_list<const char*> keys, std::function<void()> before,
                         std::function<void()> after);
  void RemoveObservers();
  int32_t StepOf(metagame::Tutorials tutorial) const;
  std::string Localized(const char* key) const;
  // Runs `action` while this tab object exists.
  std::function<void()> WhileAlive(std::function<void(TutorialMainMenuViewController&)> action);

  // Fixed after construction.
  engine::World& _world;
  TutorialMainMenuServices _services;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

  // Frame-loop state.
  std::function<void()> _completeCallback;
  std::weak_ptr<TutorialMainHubViewController> _hub;
  bool _tryAgainPopupDisplayed = false;
  core::CacheObserver<metagame::IPlayerCacheReadonly> _playerObserver;
  core::CacheObserver<metagame::ILeagueCacheReadonly> _leagueObserver;
  core::CacheObserver<metagame::IBagCacheReadonly> _bagObserver;
};

}  // namespace onboarding
