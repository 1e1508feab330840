/*
 * Runs the main hub during onboarding by moving one shared overlay to the control the player
 * should press next. Once SetLoaded has been called, showing a tab ends in CheckTutorialStep,
 * which reads the tutorial cache and chooses the home or the lineup tab. A chosen tab without
 * focus gets its tab bar item highlighted; one with focus sets up its own step instead. Popups and
 * dialogs hide the overlay while they are up and bring it back from their callbacks, which
 * WhileAlive turns into no-ops after the hub is destroyed.
 */
#include "ui/screens/onboarding/tutorial_main_hub_view_controller.h"

#include <cassert>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/ui/rect_transform.h"
#include "ui/screens/main_hub/main_hub_neighbours.h"
#include "ui/screens/onboarding/tutorial_main_menu_view_controller.h"

namespace onboarding {

namespace {

using metagame::Tutorials;

// Takes its argument by value, so the mailbox is cleared in a copy. The constructor's own
// dependencies stay whole and are read again later for the device preferences.
main_hub::MainHubViewControllerDependencies WithoutMailbox(main_hub::MainHubViewControllerDependencies dependencies) {
  dependencies.mailbox = nullptr;
  return dependencies;
}

// Lets a prepared overlay configuration be used through the team screens' highlight interface. It
// owns the configuration, so preparing and displaying can happen at different times.
class ConfigHighlight final : public team::ITutorialHighlight {
 public:
  explicit ConfigHighlight(TutorialOverlayConfig config) : config_(std::move(config)) {}
  void Display() override { config_.Display(); }

 private:
  TutorialOverlayConfig config_;
};

}  // namespace

// The base class is built first from the copy without a mailbox. The dependencies are not moved
// into it because _gamecenterSync still needs them.
TutorialMainHubViewController::TutorialMainHubViewController(engine::World& world,
                                                             main_hub::MainHubViewControllerDependencies dependencies,
                                                             TutorialMainHubServices services)
    : MainHubViewController(world, WithoutMailbox(dependencies)),
      _playerCache(services.playerCache),
      _tutorialCache(services.tutorialCache),
      _tutorialClient(std::move(services.tutorialClient)),
      _viewControllerFactory(services.viewControllerFactory),
      _texts(services.texts),
      _gamecenterSync(dependencies.devicePreferences),
      _overlay(std::move(services.overlay)) {
  assert(_overlay && _overlay->View());
  // The overlay's view becomes a child of the hub's view, which is why Dismiss deals with it
  // before the base class dismisses the hub.
  if (framework::View* overlayView = _overlay->View(); overlayView && View()) overlayView->AddAsSubview(View());
}

// Clears the flag before the members are destroyed, so a callback fired during their destruction
// already finds the hub gone.
TutorialMainHubViewController::~TutorialMainHubViewController() { *_alive = false; }

// The returned function holds a weak reference to the flag and a plain this, and touches this only
// if the flag still exists and is true. It does not extend the hub's life. Use it for callbacks
// handed to popups, the wallet or other objects that may outlive the hub.
std::function<void()> TutorialMainHubViewController::WhileAlive(
    std::function<void(TutorialMainHubViewController&)> action) {
  return [this, alive = std::weak_ptr<bool>(_alive), action = std::move(action)] {
    const std::shared_ptr<bool> hub = alive.lock();
    if (hub && *hub) action(*this);
  };
}

// ---- The regular hub's operations ----

void TutorialMainHubViewController::Present() {
  // The base Present is not called; the steps the tutorial needs are listed here instead, so a
  // step added to the base version does not arrive by itself.
  MarkPresented();
  if (main_hub::MainHubView* view = TView()) Wallet().AddOnView(*view);
  SetupScenes();
  SubscribeCacheCallbacks();
  ScheduleEvaluateAccountConflicts();
  ShowInitial(InitialTabIndex());
  ResetSwipeRecognizer();
}

void TutorialMainHubViewController::Dismiss() {
  // The wallet bar stays: the regular Dismiss takes it off the view.
  const std::vector<framework::ViewControllerPtr> attached = AttachedViewControllers();
  // Walks a copy of the list because detaching a child changes the hub's own list during the loop.
  for (const framework::ViewControllerPtr& child : attached) {
    if (!dynamic_cast<shared::IWalletViewController*>(child.get())) DettachViewController(child);
  }
  // Goes before the base Dismiss because the overlay's view hangs under the hub's view. The View
  // check skips an overlay that has no view left.
  if (_overlay && _overlay->View()) _overlay->Destroy();
  MainHubViewController::Dismiss();
}

// Overrides the base with an empty body, so pausing or resuming the application starts none of the
// base hub's handling here.
void TutorialMainHubViewController::OnApplicationPause(bool /*pause*/) {}

void TutorialMainHubViewController::ShowInitial(int32_t index) {
  MainHubViewController::ShowInitial(index);
  if (_loaded) CheckTutorialStep();
}

// The base call must come first: the step check reads which tab has focus, and checking earlier
// would judge the tab being left.
void TutorialMainHubViewController::ShowTab(int32_t index, const ShowTabAction& showTabAction) {
  MainHubViewController::ShowTab(index, showTabAction);
  if (_loaded) CheckTutorialStep();
}

void TutorialMainHubViewController::SetupWallet(std::shared_ptr<main_hub::IMainHubShopTabViewController> shopTab,
                                                ShowTabAction /*showTabAction*/) {
  SetWalletShopViewController(std::move(shopTab));
  // Only the first wallet callback is set; the other three are null. It dismisses whatever is
  // presented before opening the profile popup on tab 0.
  Wallet().SetupCallbacks(WhileAlive([](TutorialMainHubViewController& hub) {
                            hub.DismissPresentedViewController();
                            hub.ShowProfilePopup(0);
                          }),
                          nullptr, nullptr, nullptr);
}

// Hides the overlay and its coach dialog for as long as the popup is open. If the factory returns
// no popup, it leaves before touching the overlay.
void TutorialMainHubViewController::ShowProfilePopup(int32_t tab) {
  const std::shared_ptr<main_hub::IClosableViewController> popup =
      _viewControllerFactory.CreateProfilePopupHubViewController(*this, _playerCache.PlayerId(), tab);
  if (!popup) return;
  // Shared because the close callback is installed before HideCoachDialog has given its answer. If
  // a dialog was showing, the value becomes true and closing shows it again; if none was, it stays
  // false and none appears.
  const auto bubbleShown = std::make_shared<bool>(false);
  popup->SetCloseCallback(
      [close = DismissAndDestroyAction(popup), bubbleShown, restore = WhileAlive([bubbleShown](auto& hub) {
                                                              hub._overlay->SetVisible(true);
                                                              if (*bubbleShown) hub._overlay->ShowCoachDialog();
                                                            })] {
        // The popup is closed first, then the overlay returns.
        close();
        restore();
      });
  _overlay->SetVisible(false);
  *bubbleShown = _overlay->HideCoachDialog();
  PresentViewController(popup);
}

void TutorialMainHubViewController::CreateSyncAccountConfirmationPopup(
    main_hub::IAccountSyncPopupFactory& popupFactory, std::shared_ptr<metagame::ISyncProvider> provider,
    const metagame::PlayerRecoveryInfo& recoverInfo, std::function<void()> popupPresented) {
  // Passed for both of the popup's own callbacks, so the overlay comes back whichever of them
  // runs.
  const std::function<void()> showOverlay =
      WhileAlive([](TutorialMainHubViewController& hub) { hub._overlay->SetVisible(true); });
  framework::ViewControllerPtr popup =
      popupFactory.CreateSyncAccountConfirmationPopup(std::move(provider), recoverInfo, showOverlay, showOverlay,
                                                      [hide = WhileAlive([](TutorialMainHubViewController& hub) {
                                                         hub._overlay->SetVisible(false);
                                                         hub._gamecenterSync.GamecenterSyncShown();
                                                       }),
                                                       popupPresented = std::move(popupPresented)] {
                                                        // The overlay is hidden, and the sync noted as
                                                        // shown, when the popup reports that it is presented
                                                        // and not when it is created. The caller's callback
                                                        // follows and may be empty.
                                                        hide();
                                                        if (popupPresented) popupPresented();
                                                      });
  if (popup) PresentViewController(std::move(popup));
}

// ---- The tutorial ----

std::shared_ptr<TutorialMainMenuViewController> TutorialMainHubViewController::HomeTab() const {
  return std::dynamic_pointer_cast<TutorialMainMenuViewController>(
      FindViewController<TutorialMainMenuViewController>());
}

// The home tab is required and its absence throws; a missing lineup tab is tolerated, since the
// highlight call ignores null.
void TutorialMainHubViewController::CheckTutorialStep() {
  const std::shared_ptr<TutorialMainMenuViewController> home = HomeTab();
  if (!home) throw std::logic_error(kNoHomeTabError);
  const main_hub::TabBarItemViewControllerPtr lineup = FindViewController<main_hub::ILineupTabViewController>();
  // Runs whether or not the home tab has focus. With focus, the same setup can run again through
  // HighlightTabIfNotInFocus, so it must bear repeating.
  home->SetupTutorialStep();
  switch (_tutorialCache.GetCurrentTutorial()) {
    case Tutorials::MetagameUpgradeTutorial: {
      // Step 0 leads to the home tab and step 1 to the lineup tab. From step 2 on neither test
      // matches and the highlight is left as it is.
      const int32_t step = _tutorialCache.GetTutorialStep(Tutorials::MetagameUpgradeTutorial);
      if (step == 0) HighlightTabIfNotInFocus(home);
      if (step == 1) HighlightTabIfNotInFocus(lineup);
      break;
    }
    case Tutorials::GameplayMatchTutorial:
    case Tutorials::MetagameWrapupTutorial:
      HighlightTabIfNotInFocus(home);
      break;
    case Tutorials::FinishedOnboarding:
      DismissOverlay();
      break;
    default:
      break;
  }
}

// Opens the gate for the checks in ShowInitial and ShowTab and makes up for the one skipped before
// it. Later calls do nothing.
void TutorialMainHubViewController::SetLoaded() {
  if (_loaded) return;
  _loaded = true;
  CheckTutorialStep();
}

// Deactivates the overlay's object but does not destroy it, so the other methods can go on using
// _overlay.
void TutorialMainHubViewController::DismissOverlay() {
  if (framework::View* view = _overlay->View()) view->GetGameObject().SetActive(false);
}

void TutorialMainHubViewController::SetCompleteCallback(std::function<void()> complete) {
  // Without a home tab the callback is dropped silently, where CheckTutorialStep would throw.
  if (const std::shared_ptr<TutorialMainMenuViewController> home = HomeTab()) {
    home->SetCompleteCallback(std::move(complete));
  }
}

// Ignores a null tab and one that does not belong to this hub, for which the index is negative.
void TutorialMainHubViewController::HighlightTabIfNotInFocus(const main_hub::TabBarItemViewControllerPtr& tab) {
  if (!tab) return;
  const int32_t index = IndexOf(*tab);
  if (index >= 0) HighlightTabIfNotInFocus(index);
}

// The index must name an existing tab, as the tab is used without a check. A focused tab that
// takes no part in the tutorial is left alone.
void TutorialMainHubViewController::HighlightTabIfNotInFocus(int32_t index) {
  const main_hub::TabBarItemViewControllerPtr& tab = ViewControllerAtIndex(index);
  if (!tab->HasFocus()) {
    HighlightTab(index);
  } else if (auto* tutorial = dynamic_cast<ITutorialViewController*>(tab.get())) {
    tutorial->SetupTutorialStep();
  }
}

// Does nothing while the view or the tab's item is missing. The tab's badge is lit with its
// background, and a message beside the tab is added for kNewItemsTabIndex alone.
void TutorialMainHubViewController::HighlightTab(int32_t index) {
  main_hub::MainHubView* view = TView();
  main_hub::MainHubTabBarItemView* item = view ? view->GetItemViewAtIndex(index) : nullptr;
  if (!item) return;
  ui::Image* background = item->GetBackground();
  ui::RectTransform* backgroundRect = background ? ui::RectTransform::Of(background->GetGameObject()) : nullptr;
  _overlay->PrepareHighlightImages(background, item->GetBadge())
      .WithHandOffset(kTabHandOffset)
      .WithHandState(TutorialOverlayConfig::HandState::Tapping)
      .WithCondition(index == kNewItemsTabIndex,
                     [this, backgroundRect](TutorialOverlayConfig config) {
                       return config.WithMessage(_texts.GetLocalizedString(kNewItemsKey, {}))
                           .WithMessagePosition(backgroundRect, kNewItemsMessageOffset, DialogAnchorType::Right);
                     })
      .Display();
}

// This and the next two methods differ in flag, text key and nothing else. Separate flags let each
// dialog be shown once without holding back the others.
void TutorialMainHubViewController::FinishEquipYourselfDialogPopup(
    const main_hub::TabBarItemViewControllerPtr& lineupTab) {
  DialogThenHighlight(_hasShownNewEquipYourselfDialog, "tutorial_dialog_equip_yourself", lineupTab);
}

void TutorialMainHubViewController::FinishEquipAndUpgradeDialogPopup(
    const main_hub::TabBarItemViewControllerPtr& lineupTab) {
  DialogThenHighlight(_hasShownNewEquipAndUpgradeDialog, "tutorial_legacy_equip_yourself", lineupTab);
}

void TutorialMainHubViewController::FinishUpgradeGearDialogPopup(
    const main_hub::TabBarItemViewControllerPtr& lineupTab) {
  DialogThenHighlight(_hasShownFinishUpgradeDialog, "tutorial_dialog_upgrade_gear", lineupTab);
}

// The flag must be a member of the hub: its address is kept in the dialog's callback, which runs
// after this call has returned and is guarded by WhileAlive.
void TutorialMainHubViewController::DialogThenHighlight(bool& shown, const char* key,
                                                        const main_hub::TabBarItemViewControllerPtr& lineupTab) {
  if (shown) {
    _overlay->SetVisible(true);
    HighlightTabIfNotInFocus(lineupTab);
    return;
  }
  const std::shared_ptr<TutorialDialogViewController> dialog =
      _viewControllerFactory.CreateTutorialDialogViewController();
  // Leaves before the overlay is hidden, since no dialog would be there to bring it back. The flag
  // stays false, so the next call tries again.
  if (!dialog) return;
  _overlay->SetVisible(false);
  // The flag is set when the dialog calls back, not when it opens, so a dialog that goes away
  // without its callback will be shown again.
  dialog->Setup(_texts.GetLocalizedString(key, {}),
                [close = DismissAndDestroyAction(dialog),
                 lead = WhileAlive([flag = &shown, lineupTab](TutorialMainHubViewController& hub) {
                   *flag = true;
                   hub._overlay->SetVisible(true);
                   hub.HighlightTabIfNotInFocus(lineupTab);
                 })] {
                  // The overlay and the highlight return before the dialog is closed, the reverse
                  // of the profile popup's order.
                  lead();
                  close();
                });
  PresentViewController(dialog);
}

// Nothing appears yet: the image is prepared on the hub's overlay, and the caller shows it by
// calling Display on the result.
std::shared_ptr<team::ITutorialHighlight> TutorialMainHubViewController::CharacterDeckHubAdapter::PrepareHighlightImage(
    ui::Image* image) {
  return std::make_shared<ConfigHighlight>(hub_.TutorialOverlay().PrepareHighlightImage(image));
}

}  // namespace onboarding
