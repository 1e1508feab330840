#pragma once

// TutorialMainHubViewController is the main hub of the metagame part of the
// onboarding: the regular hub with the tutorial overlay laid over its view
// (owned by the hub, destroyed by its Dismiss), presented without warnings,
// friendly-match popup, events promotion or mailbox, deaf to application
// pauses, and with a wallet bar whose one action opens the profile popup.
// CheckTutorialStep re-applies the tutorial state: the home tab's gating,
// then a highlight of the tab the current step needs; it runs when the hub
// is loaded (once, SetLoaded), on every later tab change and whenever a
// tutorial screen reports progress. A hub without the tutorial home tab
// makes CheckTutorialStep throw std::logic_error (a build error).
//
// CharacterDeckHub is the hub as the tutorial character deck of the team
// screens reads it. Lifecycle: as the regular hub; one per tutorial hub
// entry and per coach match. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "metagame/caches/player_cache.h"
#include "metagame/caches/tutorial_cache.h"
#include "metagame/clients/tutorial_client.h"
#include "metagame/models/metagame_localization.h"
#include "ui/screens/main_hub/gamecenter_sync.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/onboarding/tutorial_hub_screens.h"
#include "ui/screens/onboarding/tutorial_overlay_view_controller.h"
#include "ui/screens/onboarding/tutorial_view_controller.h"
#include "ui/screens/team/tutorial_main_hub.h"

namespace onboarding {

class TutorialMainMenuViewController;

// What the tutorial hub is built over beyond the regular hub's
// dependencies. References outlive the hub.
struct TutorialMainHubServices {
  const metagame::IPlayerCacheReadonly& playerCache;
  metagame::ITutorialCacheReadonly& tutorialCache;
  // Kept, not used.
  std::shared_ptr<metagame::ITutorialClient> tutorialClient;
  ITutorialHubScreens& viewControllerFactory;
  metagame::IMetagameLocalization& texts;
  // REQUIRES: not null, with its view.
  std::shared_ptr<TutorialOverlayViewController> overlay;
};

class TutorialMainHubViewController : public main_hub::MainHubViewController {
 public:
  static constexpr const char* kNoHomeTabError = "TutorialMainHubViewController: no tutorial home tab";
  static constexpr const char* kNewItemsKey = "metagame_tutorial_dialog_new_items";
  // The tab whose highlight carries the new-items message.
  static constexpr int32_t kNewItemsTabIndex = 3;
  // Beside the tab button; the tapping hand adds its own lift.
  static constexpr engine::Vector3 kTabHandOffset{40.0f, -100.0f, 0.0f};
  // The new-items bubble, 120 units above the button.
  static constexpr engine::Vector3 kNewItemsMessageOffset{0.0f, 120.0f, 0.0f};

  // Builds the regular hub over `dependencies` without its mailbox and lays
  // the overlay's view over the hub's. Throws as the regular hub does.
  TutorialMainHubViewController(engine::World& world, main_hub::MainHubViewControllerDependencies dependencies,
                                TutorialMainHubServices services);
  ~TutorialMainHubViewController() override;

  // ---- The regular hub's operations it replaces ----
  void Present() override;
  void Dismiss() override;
  void OnApplicationPause(bool pause) override;
  void ShowInitial(int32_t index) override;
  void SetupWallet(std::shared_ptr<main_hub::IMainHubShopTabViewController> shopTab,
                   ShowTabAction showTabAction) override;
  void ShowTab(int32_t index, const ShowTabAction& showTabAction) override;
  void ShowProfilePopup(int32_t tab) override;
  void CreateSyncAccountConfirmationPopup(main_hub::IAccountSyncPopupFactory& popupFactory,
                                          std::shared_ptr<metagame::ISyncProvider> provider,
                                          const metagame::PlayerRecoveryInfo& recoverInfo,
                                          std::function<void()> popupPresented) override;

  // ---- The tutorial ----
  TutorialOverlayViewController& TutorialOverlay() const { return *_overlay; }
  // Throws std::logic_error kNoHomeTabError without the tutorial home tab.
  void CheckTutorialStep();
  // The first call runs CheckTutorialStep; later calls do nothing.
  void SetLoaded();
  bool Loaded() const { return _loaded; }
  // Deactivates the overlay's view for the rest of the hub's life.
  void DismissOverlay();
  // Stored in the home tab; nothing without one.
  void SetCompleteCallback(std::function<void()> complete);
  // Nothing for a tab not in the list.
  void HighlightTabIfNotInFocus(const main_hub::TabBarItemViewControllerPtr& tab);
  void HighlightTabIfNotInFocus(int32_t index);
  void FinishEquipYourselfDialogPopup(const main_hub::TabBarItemViewControllerPtr& lineupTab);
  void FinishEquipAndUpgradeDialogPopup(const main_hub::TabBarItemViewControllerPtr& lineupTab);
  void FinishUpgradeGearDialogPopup(const main_hub::TabBarItemViewControllerPtr& lineupTab);
  // The hub as the tutorial character deck reads it.
  team::ITutorialMainHub& CharacterDeckHub() { return _characterDeckHub; }

 private:
  class CharacterDeckHubAdapter final : public team::ITutorialMainHub, public team::ITutorialOverlay {
   public:
    explicit CharacterDeckHubAdapter(TutorialMainHubViewController& hub) : hub_(hub) {}
    team::ITutorialOverlay& TutorialOverlay() override { return *this; }
    void CheckTutorialStep() override { hub_.CheckTutorialStep(); }
    std::shared_ptr<team::ITutorialHighlight> PrepareHighlightImage(ui::Image* image) override;

   private:
    TutorialMainHubViewController& hub_;
  };

  void HighlightTab(int32_t index);
  // The dialog-then-highlight pattern of the three Finish… operations.
  void DialogThenHighlight(bool& shown, const char* key, const main_hub::TabBarItemViewControllerPtr& lineupTab);
  std::shared_ptr<TutorialMainMenuViewController> HomeTab() const;
  // Runs `action` while this hub object exists.
  std::function<void()> WhileAlive(std::function<void(TutorialMainHubViewController&)> action);

  // Fixed after construction.
  const metagame::IPlayerCacheReadonly& _playerCache;
  metagame::ITutorialCacheReadonly& _tutorialCache;
  const std::shared_ptr<metagame::ITutorialClient> _tutorialClient;
  ITutorialHubScreens& _viewControllerFactory;
  metagame::IMetagameLocalization& _texts;
  main_hub::GamecenterSync _gamecenterSync;
  CharacterDeckHubAdapter _characterDeckHub{*this};
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

  // Frame-loop state.
  std::shared_ptr<TutorialOverlayViewController> _overlay;
  bool _hasShownFinishUpgradeDialog = false;
  bool _hasShownNewEquipAndUpgradeDialog = false;
  bool _hasShownNewEquipYourselfDialog = false;
  bool _loaded = false;
};

}  // namespace onboarding
