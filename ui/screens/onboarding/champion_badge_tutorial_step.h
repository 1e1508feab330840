#pragma once

// ChampionBadgeTutorialStep leads the player, once, to the champion-badge
// button of the home tab and explains the badge popup (the champion-badge
// tutorial's step 1 to 2). Initializing finishes step 1 at once when the
// badge needs no explanation (not at its first level, already full, or not
// new); then it waits for a notification of the tutorial cache while the
// tutorial is at step 1 and a badge is held (the observer's immediate call
// never triggers). Triggered, it waits 0.05 s, presents a fresh main hub
// ("main_menu" up, "loading" down), waits 0.1 s, lays its own overlay over
// the hub and, whenever the home tab is idle on screen, points a hand at
// the badge button with "tutorial_champion_badge_1". Showing that hand
// first finishes step 1 on the server. Over the badge popup a coach message
// "tutorial_champion_badge_2" names the badge's minimum and maximum gems
// while the popup's wallet is hidden. Closing the popup or showing the tour
// selection completes the step; finishing or destroying it removes the
// overlay and the hub subscriptions. A hub replaced during the guidance
// takes the overlay with it and the step waits for the rest of the login.
//
// The step stops observing the tutorial cache once it is done, finished or
// destroyed, and its guidance does nothing once it is done or its overlay is
// gone. A badge held without a current badge is logged and never triggers.
// Frame-loop only.

#include <memory>
#include <string>

#include "assets/audio/metagame_audio_collection.h"
#include "core/event.h"
#include "core/metagame_cache.h"
#include "metagame/caches/champion_badge_cache.h"
#include "metagame/caches/tutorial_cache.h"
#include "metagame/clients/tutorial_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tutorial_step.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/main_hub/main_menu_view_controller.h"
#include "ui/screens/onboarding/champion_badge_tutorial_screens.h"
#include "ui/screens/onboarding/storyboard_presenter.h"
#include "ui/screens/onboarding/tutorial_overlay_view_controller.h"

namespace onboarding {

class ChampionBadgeTutorialStep final : public metagame::TutorialStep {
 public:
  static constexpr const char* kBadgeButtonTextKey = "tutorial_champion_badge_1";
  static constexpr const char* kBadgePopupTextKey = "tutorial_champion_badge_2";
  static constexpr const char* kNoCurrentBadgeLog =
      "ChampionBadgeTutorialStep: the champion badge cache holds a badge without a current one";
  // Why these: the trigger comes inside the home tab's own presentation; the
  // new hub and then its views settle before anything is laid over them.
  static constexpr float kTriggerDelaySeconds = 0.05f;
  static constexpr float kOverlayDelaySeconds = 0.1f;
  // The coach message over the popup may be tapped away once fully shown.
  static constexpr float kPopupMessageTimeToAllowSkip = 0.0f;

  // Only stores them. REQUIRES: every reference outlives the step;
  // tutorialClient is not null.
  ChampionBadgeTutorialStep(framework::ISceneWireframe& wireframe, IChampionBadgeTutorialScreens& viewControllerFactory,
                            const assets::MetagameAudioCollection::Player* metagameAudioPlayer,
                            metagame::IChampionBadgeCacheReadonly& championBadgeCache,
                            metagame::ITutorialCacheReadonly& tutorialCache,
                            std::shared_ptr<metagame::ITutorialClient> tutorialClient,
                            metagame::IMetagameLocalization& texts);
  ~ChampionBadgeTutorialStep() override;
  // Its storyboard, observer and subscriptions call back into this object.
  ChampionBadgeTutorialStep(const ChampionBadgeTutorialStep&) = delete;
  ChampionBadgeTutorialStep& operator=(const ChampionBadgeTutorialStep&) = delete;

  // The player holds a badge (with a current one) and the tutorial is at step 1.
  bool IsChampionBadgeAvailable() const;
  // At step 1 or below with a badge that is not at its first level, full or not new.
  bool ShouldSkipTutorial() const;

  // ---- Test hooks ----
  bool Triggered() const { return _triggered; }
  const std::shared_ptr<TutorialOverlayViewController>& Overlay() const { return _overlay; }
  std::shared_ptr<main_hub::MainHubViewController> Hub() const { return _hubTabVc.lock(); }
  bool Observing() const { return _tutorialObserver != nullptr; }

 protected:
  void OnInitialize() override;
  void OnFinish() override;
  void OnDestroy() override;

 private:
  void ValidateTrigger();
  void GoToMainMenu();
  void SetupOverlay();
  void ChampionBadgeButtonTutorial();
  void OnHubViewViewControllerPresented(const framework::ViewControllerPtr& vc);
  void OnHubViewViewControllerDismissed(const framework::ViewControllerPtr& vc);
  void OnHubViewTabIndexChanged(int32_t index);
  void OnTourSelectionDisplayed();
  void DismissTutorialStep();
  void FinishBadgeTutorialStep();
  void RemoveTutorialObserver();
  // Hides or shows the overlay; nothing without one.
  void SetOverlayVisible(bool visible);
  // Held by the callbacks this step hands out: they do nothing once it is gone.
  std::weak_ptr<bool> Alive() const { return _alive; }

  // Fixed after construction: services, not owned.
  metagame::IChampionBadgeCacheReadonly& _championBadgeCache;
  metagame::ITutorialCacheReadonly& _tutorialCache;
  const std::shared_ptr<metagame::ITutorialClient> _tutorialClient;
  IChampionBadgeTutorialScreens& _viewControllerFactory;
  framework::ISceneWireframe& _wireframe;
  // Kept and not used.
  const assets::MetagameAudioCollection::Player* const _metagameAudioPlayer;
  metagame::IMetagameLocalization& _texts;
  const std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

  // Frame-loop state.
  std::weak_ptr<main_hub::MainHubViewController> _hubTabVc;
  bool _ignoreAutoTriggerFromCache = false;
  std::weak_ptr<main_hub::MainMenuViewController> _mainMenu;
  std::shared_ptr<TutorialOverlayViewController> _overlay;
  bool _setupCompleted = false;
  std::shared_ptr<StoryboardPresenter> _storyboard;
  std::shared_ptr<StoryboardPresenter> _popupStoryboard;
  bool _triggered = false;
  // The completion item ran: nothing guides any more.
  bool _done = false;
  core::CacheObserver<metagame::ITutorialCacheReadonly> _tutorialObserver;
  core::Subscription _hubPresented;
  core::Subscription _hubDismissed;
  core::Subscription _hubTabIndexChanged;
  core::Subscription _hubOnDismiss;
};

}  // namespace onboarding
