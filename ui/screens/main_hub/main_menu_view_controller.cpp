/*
 * Drives the hub's home tab through its cycle of being presented, opening the tour selection,
 * coming back and being dismissed. Present registers the cache observers, redraws the view, starts
 * the icon's jump and hands over to the popup pool, whose end leads to DoPosPresentation for the
 * season points and the friendly-match request. Play goes through an optional full-slots popup to
 * DisplayTourSelection, and ReturnFromTourSelection undoes the hiding and runs DoPosPresentation
 * again. The _isPresenting flag ties these paths together: it blocks a second Play and decides
 * what the back key does. Callbacks that may fire late go through WhileAlive, while the cache
 * observers hold a plain this and must be removed in time.
 */
#include "ui/screens/main_hub/main_menu_view_controller.h"

#include <string>
#include <utility>

#include "core/logging/logger.h"
#include "platform/ui/tween_shortcuts.h"
#include "ui/framework/generic_popup_factory.h"
#include "ui/screens/main_hub/bag_open_view_controller.h"
#include "ui/screens/shared/quest_extensions.h"

namespace main_hub {

namespace {

using Music = assets::MetagameAudioCollection::MusicState;
using Trigger = MainHubTrigger;

constexpr const char* kMainMenuLoading = "main_menu";
constexpr const char* kMainMenuOrRejoinLoading = "main_menu_or_rejoin_match";

// Copies the items out, so the analytics calls get a list that no longer depends on the cache.
// Entries with a null item are skipped and the order is that of the inventory container.
std::vector<gameplay_data::PlayerItemInfo> AllItems(const metagame::IInventoryCacheReadonly& inventory) {
  std::vector<gameplay_data::PlayerItemInfo> items;
  for (const auto& [id, item] : inventory.Inventory()) {
    if (item) items.push_back(*item);
  }
  return items;
}

}  // namespace

// The value's meaning depends on the move flag: a relative height when true, an absolute vertical
// scale when false. The heights cancel out (22 - 22, 15 - 15, 8 - 8) and the last scale is 1, so a
// full run of 1.95 seconds ends where it began. Any change must keep both sums, or the icon drifts
// a little further with each presentation.
const std::vector<MainMenuViewController::BallJumpStep>& MainMenuViewController::BallJumpSteps() {
  using ui::Ease;
  // Three bounces, each smaller than the last: up, down, squash, release.
  // clang-format off
  static const std::vector<BallJumpStep> steps = {
      {true, 22.0f, 0.3f, Ease::kOutQuad}, {true, -22.0f, 0.25f, Ease::kInQuad},
      {false, 0.85f, 0.12f, Ease::kInQuad}, {false, 1.0f, 0.12f, Ease::kOutQuad},
      {true, 15.0f, 0.25f, Ease::kOutQuad}, {true, -15.0f, 0.2f, Ease::kInQuad},
      {false, 0.9f, 0.1f, Ease::kInQuad}, {false, 1.0f, 0.1f, Ease::kOutQuad},
      {true, 8.0f, 0.2f, Ease::kOutQuad}, {true, -8.0f, 0.15f, Ease::kInQuad},
      {false, 0.95f, 0.08f, Ease::kInQuad}, {false, 1.0f, 0.08f, Ease::kOutQuad},
  };
  // clang-format on
  return steps;
}

// Passed to the pool once per tab instance, at the first presentation that is not suppressed and
// has a pool.
const std::vector<MainHubTrigger>& MainMenuViewController::FirstPresentationTriggers() {
  static const std::vector<MainHubTrigger> triggers = {
      Trigger::LeagueChange,
      Trigger::InterruptedBagOpening,
      Trigger::ChampionBadge,
      Trigger::PendingChests,
      Trigger::TourUnlock,
      Trigger::TournamentTransition,
      Trigger::PreviousSeasonRewards,
      Trigger::InboxPopup,
      Trigger::Rating,
      Trigger::SeasonStart,
      Trigger::SeasonEnd,
      Trigger::DoubleLossOffers,
      Trigger::PiggyBank,
      Trigger::Offers,
      Trigger::TournamentEvent,
      Trigger::LeagueRankUp,
      Trigger::MaxedCardTradeAvailable,
  };
  return triggers;
}

// Six of these seven triggers are in the first list too, but in another order: LeagueChange leads
// there and comes third here. IntrusiveOffers is found only in this list, so it cannot come up at
// the first presentation.
const std::vector<MainHubTrigger>& MainMenuViewController::LaterPresentationTriggers() {
  static const std::vector<MainHubTrigger> triggers = {
      Trigger::InterruptedBagOpening, Trigger::ChampionBadge, Trigger::LeagueChange, Trigger::TournamentTransition,
      Trigger::IntrusiveOffers,       Trigger::LeagueRankUp,  Trigger::PiggyBank,
  };
  return triggers;
}

// Initialization order matters twice. The base reads viewTemplate before the dependencies are
// moved into deps_, and hub_ is taken from deps_, so deps_ has to stay declared before hub_ in the
// class.
MainMenuViewController::MainMenuViewController(engine::World& world, MainMenuViewControllerDependencies dependencies)
    : TabBarItemViewController<MainMenuView>(world, dependencies.viewTemplate),
      world_(world),
      deps_(std::move(dependencies)),
      hub_(deps_.hub.weak_from_this()) {
  SetupMainButton();
}

// The flag is cleared first, so a WhileAlive callback set off by the rest of the teardown does
// nothing. The observers must go as well, because their lambdas capture this without such a guard.
MainMenuViewController::~MainMenuViewController() {
  *alive_ = false;
  RemoveObservers();
  _ballJumpSequence.Kill();
}

// Wraps an action so that it can be kept by objects that live longer than the tab. Only weak
// pointers are captured beside this, so the callback keeps neither the tab's flag nor the hub
// alive.
std::function<void()> MainMenuViewController::WhileAlive(std::function<void(MainMenuViewController&)> action) {
  return [this, alive = std::weak_ptr<bool>(alive_), hub = hub_, action = std::move(action)] {
    // Two checks cover two moments: during the destructor the flag still exists but reads false,
    // and afterwards the lock fails. The raw this is used only once both have passed.
    const std::shared_ptr<bool> tab = alive.lock();
    if (tab && *tab && !hub.expired()) action(*this);
  };
}

// Runs once, from the constructor, so the choice between season and quests holds for the tab's
// lifetime even if the premium cache changes later. Only the chosen controller is created; the
// other pointer stays null, which is why other methods test both before use.
void MainMenuViewController::SetupMainButton() {
  MainMenuView* view = TView();
  const bool season = deps_.premiumCache.IsEnabled();
  if (SeasonButtonView* button = view->GetSeasonButtonView()) button->GetGameObject().SetActive(season);
  if (QuestsButtonView* button = view->GetQuestsButtonView()) button->GetGameObject().SetActive(!season);
  if (season) {
    _seasonButtonVc =
        deps_.viewControllerFactory.CreateSeasonButtonViewController(view->GetSeasonButtonView(), deps_.hub);
    if (_seasonButtonVc) {
      _seasonButtonVc->SetupCallback(
          [this](const metagame::PlayerSeason* current, SeasonState state) { ClickedOnSeason(current, state); });
    }
  } else {
    _questsButtonVc =
        deps_.viewControllerFactory.CreateQuestsButtonViewController(view->GetQuestsButtonView(), deps_.hub);
    if (_questsButtonVc) _questsButtonVc->SetupCallback([this](QuestsState state) { ClickedOnQuests(state); });
  }
}

// ---- Presenting and dismissing ----

void MainMenuViewController::Present() {
  // Opens a monitoring span that is closed by Dismiss, or by RestartMonitor when the tour
  // selection takes over.
  deps_.gameMonitor.Start(kHomeSource);
  SendStringsAnalytics();
  // The tab does not track which of the two loading screens led here, so it dismisses both by
  // name.
  deps_.sceneWireframe.DismissLoading(kMainMenuLoading, nullptr);
  deps_.sceneWireframe.DismissLoading(kMainMenuOrRejoinLoading, nullptr);
  if (_questsButtonVc) _questsButtonVc->Present();
  if (_seasonButtonVc) _seasonButtonVc->Present();
  ReplaceReplayHandler();
  // Registered anew at each presentation, since Dismiss drops the observers. Changes made while
  // the tab was dismissed are picked up by the full redraw in SetupView.
  AddObservers();
  if (deps_.mailbox) deps_.mailbox->RequestMetadata();
  SetupView();

  MainMenuView* view = TView();
  view->PrepareForAnimation();
  // Rebuilt each time, so that the jump targets the tab bar item held now. It has to come before
  // Restart below, as building leaves the sequence paused.
  BuildBallJumpSequence();
  view->DoAnimation();
  deps_.hub.PlayEnterAnimation();
  _ballJumpSequence.Restart(true);

  // Stays false until DoPosPresentation runs, so FinishedPresentingRequestPool tells whether this
  // presentation's popups are over.
  _finishedPresentingRequestPool = false;
  MainHubPresentRequestPool* pool = deps_.presentRequestPool;
  // Set before the suppression check, so the callback is in place even when this presentation does
  // not start the pool itself.
  if (pool) pool->SetOnPresentationFinished(WhileAlive([](MainMenuViewController& tab) { tab.DoPosPresentation(); }));
  // Returning here leaves _loaded untouched: if the first presentation is suppressed, the next
  // unsuppressed one still gets the long first list.
  if (_suppressPresentRequestPool) return;
  // Without a pool nothing would report the end of the popups, so the closing step runs at once.
  if (!pool) {
    DoPosPresentation();
    return;
  }
  // The old value is read before the flag is set: the first pass sees _loaded false and sends 17
  // triggers, the next sees true and sends 7.
  const bool first = !_loaded;
  _loaded = true;
  pool->PresentAny(deps_.hub.Presenter(), first ? FirstPresentationTriggers() : LaterPresentationTriggers());
}

// Can follow any number of Present calls, since removing observers twice is harmless. The jump is
// completed and not killed, because only a finished run has moves that cancel out and a scale back
// at 1.
void MainMenuViewController::Dismiss() {
  RemoveObservers();
  if (_questsButtonVc) _questsButtonVc->Dismiss();
  if (_seasonButtonVc) _seasonButtonVc->Dismiss();
  _ballJumpSequence.Complete();
  deps_.gameMonitor.Complete();
}

// The three events are independent, so one call can send several. With both thresholds at 5 and an
// empty inventory all three go out; with 5 strings, 4 of them rookie copies, only the first does,
// as a count equal to the threshold is not below it.
void MainMenuViewController::SendStringsAnalytics() {
  const metagame::IInventoryCacheReadonly& inventory = deps_.inventory;
  const core::RemoteConfigPtr remote = deps_.configuration->RemoteConfig();
  const metagame::PlayerItemInfoPtr rookie = inventory.GetRookieString();
  // A player without the rookie string counts as having 0 copies.
  const int32_t rookieCopies = rookie ? rookie->CopiesOwned() : 0;
  const int32_t strings = inventory.StringsCount();
  if (rookieCopies < remote->NylonStringsThreshold()) deps_.analytics.SendNylonStringsThreshold(AllItems(inventory));
  if (strings < remote->TotalStringsThreshold()) deps_.analytics.SendTotalStringsThreshold(AllItems(inventory));
  if (strings == 0) deps_.analytics.SendPlayerHasNoStrings(AllItems(inventory));
}

// Each presentation installs a new handler with a new replay player in place of the previous one.
// Nothing is created when there is no external request handler to receive it.
void MainMenuViewController::ReplaceReplayHandler() {
  if (!deps_.externalRequestHandler) return;
  auto handler = std::make_shared<services::ReplayRequestHandler>(deps_.configuration);
  handler->SetReplayHandler(deps_.viewControllerFactory.CreateReplayPlayer());
  deps_.externalRequestHandler->SetReplayRequestHandler(std::move(handler));
}

void MainMenuViewController::AddObservers() {
  // Clears earlier registrations first, so two presentations without a dismissal between them do
  // not leave each cache with two observers.
  RemoveObservers();
  // The inbox is refreshed here too, because its count depends on the number of matches played.
  // The free-strings button is refreshed from both this observer and the inventory one.
  _playerObserver = core::MakeCacheObserver<metagame::IPlayerCacheReadonly>([this](const auto&) {
    SetupFreeCoinsButton();
    SetupFreeStringsButton();
    SetupInboxButton();
  });
  _leagueObserver =
      core::MakeCacheObserver<metagame::ILeagueCacheReadonly>([this](const auto&) { SetupLeagueButton(); });
  _bagObserver = core::MakeCacheObserver<metagame::IBagCacheReadonly>([this](const auto&) {
    SetupMatchBags();
    SetupFreeBags();
  });
  _inventoryObserver =
      core::MakeCacheObserver<metagame::IInventoryCacheReadonly>([this](const auto&) { SetupFreeStringsButton(); });
  _questsObserver =
      core::MakeCacheObserver<metagame::IQuestsCacheReadonly>([this](const auto&) { SetupQuestsLocalization(); });
  _championBadgeObserver = core::MakeCacheObserver<metagame::IChampionBadgeCacheReadonly>([this](const auto&) {
    CheckChampionBadgeReceived();
    SetupChampionBadgeButton();
  });
  _pictureObserver =
      core::MakeCacheObserver<metagame::IPictureCacheReadonly>([this](const auto&) { PictureCacheChanged(); });
  // The members keep the same observer objects that are registered here, since RemoveObservers
  // needs them to unregister.
  deps_.playerCache.AddCacheObserverCallback(_playerObserver);
  deps_.leagueCache.AddCacheObserverCallback(_leagueObserver);
  deps_.bagCache.AddCacheObserverCallback(_bagObserver, true);
  deps_.inventory.AddCacheObserverCallback(_inventoryObserver, true);
  deps_.questsCache.AddCacheObserverCallback(_questsObserver);
  deps_.championBadgeCache.AddCacheObserverCallback(_championBadgeObserver);
  deps_.pictureCache.AddCacheObserverCallback(_pictureObserver);
}

// Called from AddObservers, Dismiss and the destructor, so it must bear repetition. Each exchange
// empties the member before the cache is called, and a second pass finds null and skips it.
void MainMenuViewController::RemoveObservers() {
  if (_playerObserver) deps_.playerCache.RemoveObserverCallback(std::exchange(_playerObserver, nullptr));
  if (_leagueObserver) deps_.leagueCache.RemoveObserverCallback(std::exchange(_leagueObserver, nullptr));
  if (_bagObserver) deps_.bagCache.RemoveObserverCallback(std::exchange(_bagObserver, nullptr));
  if (_inventoryObserver) deps_.inventory.RemoveObserverCallback(std::exchange(_inventoryObserver, nullptr));
  if (_questsObserver) deps_.questsCache.RemoveObserverCallback(std::exchange(_questsObserver, nullptr));
  if (_championBadgeObserver) {
    deps_.championBadgeCache.RemoveObserverCallback(std::exchange(_championBadgeObserver, nullptr));
  }
  if (_pictureObserver) deps_.pictureCache.RemoveObserverCallback(std::exchange(_pictureObserver, nullptr));
}

void MainMenuViewController::SetupQuestsLocalization() {
  // Both the configs and the art are needed; with either one absent the quests are left as they
  // are.
  if (!deps_.itemConfigs || !deps_.itemAssets) return;
  const auto itemNameKey = [assets = deps_.itemAssets](const std::string& itemId) {
    return assets->GetItemNameKey(itemId);
  };
  for (const metagame::QuestPtr& quest : deps_.questsCache.AllQuests()) {
    // Works on the cached quest itself through its pointer, so the texts reach whoever reads that
    // quest later.
    if (quest) shared::QuestExtensions::Localize(*quest, *deps_.itemConfigs, itemNameKey, deps_.texts);
  }
}

// The badge button is redrawn even without a picture client, in which case the stored picture
// stays as it was.
void MainMenuViewController::PictureCacheChanged() {
  if (deps_.pictureClient) {
    _profilePicture = deps_.pictureClient->GetCachedPictureOrPlaceholder(deps_.playerCache.ProviderUserPicUrl());
  }
  SetupChampionBadgeButton();
}

// Redraws every part from the current caches rather than from changes. Most of the steps are
// virtual, so a derived tab's versions run here.
void MainMenuViewController::SetupView() {
  MainMenuView* view = TView();
  view->Setup([this](bool tutorial) { ChangePlayerName(tutorial); }, [this](int32_t tab) { OpenRanking(tab); },
              [this] { OpenBattleLog(); }, [this] { PlayCallback(); }, [this] { CantPlayCallback(); });
  SetupPlayButtons();
  SetupMatchBags();
  SetupFreeBags();
  SetupLeagueButton();
  SetupInboxButton();
  SetupOfferButtons();
  SetupChampionBadgeButton();
  SetupFreeCoinsButton();
  SetupFreeStringsButton();
  deps_.hub.SetDownloadingViewTransform(view->GetDownloadingCharacterPanel());
}

void MainMenuViewController::SetupPlayButtons() {
  MainMenuView* view = TView();
  view->EnablePlayButton();
  // A player with no matches yet is led to the play button; from the first match on, this is
  // skipped.
  if (deps_.playerCache.TotalMatches() == 0) view->CallAttentionToPlayButton();
}

void MainMenuViewController::BuildBallJumpSequence() {
  // The old sequence is ended before it is replaced, so two jumps never drive the same icon.
  _ballJumpSequence.Kill();
  _ballJumpSequence = ui::Sequence::Create(world_);
  // Kept after it finishes, because Restart and Complete are called on it later. It stays paused
  // until Present starts it.
  _ballJumpSequence.SetAutoKill(false);
  _ballJumpSequence.Pause();
  MainHubTabBarItemView* item = _tabItemView.Get();
  ui::Image* icon = item ? item->GetIconImage() : nullptr;
  ui::RectTransform* rect = icon ? ui::RectTransform::Of(icon->GetGameObject()) : nullptr;
  // Without a tab bar item, an icon or its rect the sequence stays empty but valid, so Present and
  // Dismiss need no special case.
  if (!rect) return;
  for (const BallJumpStep& step : BallJumpSteps()) {
    // Moves are relative to the height reached so far, while scales are absolute targets, so only
    // the moves are marked relative.
    _ballJumpSequence.Append(
        step.move ? ui::TweenAnchoredPositionY(*rect, step.value, step.seconds).SetRelative().SetEase(step.ease)
                  : ui::TweenScaleY(rect->GetTransform(), step.value, step.seconds).SetEase(step.ease));
  }
}

// ---- Play and the tour selection ----

void MainMenuViewController::PlayCallback() {
  // A tap that arrives while the tour selection is open is dropped before it is counted in
  // analytics.
  if (_isPresenting) return;
  deps_.analytics.PressedPlayOnMainMenu();
  if (!deps_.bagCache.ShouldShowFullSlotsPopup()) {
    DisplayTourSelection();
    return;
  }
  const std::shared_ptr<IBagSlotsFullViewController> popup =
      deps_.viewControllerFactory.CreateBagSlotsFullViewController();
  // If the popup cannot be created, the player still gets to the tour selection.
  if (!popup) {
    DisplayTourSelection();
    return;
  }
  // The popup stores the callbacks below, so a strong pointer in them would make it own itself and
  // never be freed.
  const std::weak_ptr<IBagSlotsFullViewController> weak = popup;
  const auto close = [weak] {
    if (const auto screen = weak.lock()) {
      screen->DismissViewController();
      screen->Destroy();
    }
  };
  popup->Setup(
      [close, alive = WhileAlive([](MainMenuViewController& tab) { tab.DisplayTourSelection(); })] {
        // The popup is taken down before the tour selection goes up. Only the first callback
        // continues to the selection; the second just closes.
        close();
        alive();
      },
      close);
  deps_.hub.PresentViewController(popup);
}

// Returns null when the selection is already open or none has been set. The pointer it returns is
// not owned by the caller: the tab keeps the screen for reuse.
TourSelectionViewController* MainMenuViewController::DisplayTourSelection() {
  if (_isPresenting || !_tourSelectionViewController) return nullptr;
  if (deps_.audioPlayer) deps_.audioPlayer->SetMusicState(Music::kSelectTour);
  // Set before anything is presented, so a nested call returns at the check above.
  _isPresenting = true;
  MainMenuView* view = TView();
  deps_.hub.SetDownloadingViewTransform(view->GetDownloadingCharacterPanel());
  // Presented as a child of this tab, unlike the popups, which go through the hub. The home panels
  // are therefore hidden by hand, and CancelPlayCallback shows them again.
  PresentViewController(_tourSelectionViewController);
  view->SetTopPanelVisibility(false);
  view->SetBottomPanelVisibility(false);
  view->SetOfferButtonVisibility(false);
  view->SetFreeCoinsButtonVisibility(false);
  view->SetFreeStringsButtonVisibility(false);
  view->SetDownloadingPanelVisibility(false);
  if (MainHubCamera* camera = deps_.hub.GetMainHubCamera()) camera->ChangeTopHierarchy(false);
  _tourSelectionViewController->SetupExitCallback(
      WhileAlive([](MainMenuViewController& tab) { tab.ReturnFromTourSelection(); }));
  RestartMonitor(kTourSelectionSource);
  // Runs last, when the selection is presented, its exit callback is set and IsPresenting already
  // answers true.
  if (_onDisplayTourSelection) _onDisplayTourSelection(*_tourSelectionViewController);
  return _tourSelectionViewController.get();
}

void MainMenuViewController::SetTourSelectionViewController(
    std::shared_ptr<TourSelectionViewController> tourSelection) {
  _tourSelectionViewController = std::move(tourSelection);
  // A null selection is stored as well; DisplayTourSelection then returns null and Play opens
  // nothing.
  if (_tourSelectionViewController)
    _tourSelectionViewController->SetUpTransform(TView()->GetGameObject().GetTransform());
}

// The home screen is restored before DoPosPresentation, so the points fly over visible panels. The
// popup pool is not asked again on this path.
void MainMenuViewController::ReturnFromTourSelection() {
  RestartMonitor(kHomeSource);
  CancelPlayCallback();
  SetupMatchBags();
  SetupFreeBags();
  DoPosPresentation();
}

void MainMenuViewController::CancelPlayCallback() {
  MainMenuView* view = TView();
  view->SetTopPanelVisibility(true);
  view->SetBottomPanelVisibility(true);
  view->SetOfferButtonVisibility(true);
  // Free coins win over free strings: with both available only the coins button shows, and the
  // strings button appears only when coins are not.
  const bool freeCoins = CanGetFreeCoins();
  view->SetFreeCoinsButtonVisibility(freeCoins);
  view->SetFreeStringsButtonVisibility(!freeCoins && CanGetFreeStrings());
  view->SetDownloadingPanelVisibility(true);
  _isPresenting = false;
}

void MainMenuViewController::RestartMonitor(const char* source) {
  // The running span is closed before the next one opens, so Home and TourSelection do not
  // overlap.
  deps_.gameMonitor.Complete();
  deps_.gameMonitor.Start(source);
}

// ---- After the popups ----

void MainMenuViewController::DoPosPresentation() {
  // Set before the checks below, so the flag turns true even when the method then returns early.
  _finishedPresentingRequestPool = true;
  if (deps_.tutorialCache.IsChampionBadgeTutorialActive()) deps_.tutorialCache.TriggerNotify();
  MainMenuView* view = TView();
  // Needed although the pool's callback is already guarded, because Present and
  // ReturnFromTourSelection call this method directly.
  if (!view || !deps_.hub.TView() || hub_.expired()) return;
  if (!deps_.premiumCache.IsEnabled()) {
    deps_.hub.FriendlyMatchPopupSetupRequest(0.0f);
    return;
  }
  const metagame::PlayerSeason* season = deps_.seasonCache.CurrentSeason();
  // Read before SeenState, so that marking the season as seen cannot alter the points about to be
  // shown. Without a current season the delta is 0.
  const int32_t points = season ? deps_.battlePassStateHandler.GetScoreDelta(*season) : 0;
  deps_.battlePassStateHandler.SeenState(season);
  // The friendly-match request waits for this, so its popup does not come up over the flying
  // points.
  const std::function<void()> completion = WhileAlive([](MainMenuViewController& tab) {
    if (tab._seasonButtonVc) tab._seasonButtonVc->ProgressBarAnimationCompleted();
    tab.deps_.hub.FriendlyMatchPopupSetupRequest(0.0f);
  });
  SeasonButtonView* seasonView = view->GetSeasonButtonView();
  // With 0 points, or no season button to fly to, completion runs at once; with 1 or more it is
  // handed to the animation and runs at its end.
  if (points < 1 || !seasonView) {
    completion();
    return;
  }
  seasonView->ProgressBarAnimationStarted();
  view->RunRewardTrackPointsAnimation(
      points, deps_.hub.TView()->GetDepth(),
      [bar = engine::Weak<SeasonButtonView>(seasonView)](int32_t step) {
        // The button is held weakly, as the animation may still report steps after it is gone.
        if (SeasonButtonView* shown = bar.Get()) shown->GetProgressBar().ProgressBarAnimation(static_cast<float>(step));
      },
      completion);
}

// ---- The back key ----

void MainMenuViewController::Back() {
  // While the tour selection is open the key goes to the tab bar's initial tab. The return sits
  // outside the inner check, so the quit popup stays away even when there is no tab bar.
  if (_isPresenting) {
    if (const std::shared_ptr<ITabBarViewController> bar = TabBarViewController()) bar->Show(bar->InitialIndex());
    return;
  }
  ShowQuitPopup();
}

void MainMenuViewController::ShowQuitPopup() {
  using framework::GenericPopupButtonStyle;
  using framework::GenericPopupFactory;
  const std::shared_ptr<framework::IGenericPopupViewController> popup =
      deps_.basicScreens.CreateGenericPopupViewController();
  if (!popup) return;
  // Cancel and close share one callback, which must not own the popup that stores it.
  const std::weak_ptr<framework::IGenericPopupViewController> weak = popup;
  const auto close = [weak] {
    if (const auto screen = weak.lock()) {
      screen->DismissViewController();
      screen->Destroy();
    }
  };
  services::LocalizationArguments arguments;
  arguments.push_back(deps_.texts.GetLocalizedString("game_name", {}));
  popup->SetupTwoButtons(
      GenericPopupFactory::CreatePopupStyle<framework::GenericPopupStyle>(
          deps_.texts.GetLocalizedString("quit_confirmation_title", {}),
          deps_.texts.GetLocalizedString("quit_game_message", arguments)),
      GenericPopupFactory::CreateCancelButton(deps_.texts.GetLocalizedString("popup_button_cancel", {}), close,
                                              GenericPopupButtonStyle::kRed, assets::ButtonSoundType::kCancel),
      GenericPopupFactory::CreateConfirmButton(
          deps_.texts.GetLocalizedString("popup_button_yes", {}),
          [this] {
            // Sent before Quit, while the application is still running.
            deps_.analytics.SendBackButtonQuit();
            world_.Quit();
          },
          GenericPopupButtonStyle::kBlue, assets::ButtonSoundType::kConfirm),
      GenericPopupFactory::CreateCloseButton(close, assets::ButtonSoundType::kBack));
  deps_.hub.PresentViewController(popup);
}

// ---- Screens opened from the view ----

void MainMenuViewController::PresentClosable(const std::shared_ptr<IClosableViewController>& screen,
                                             std::function<void()> onClose) {
  // Lets callers pass a factory's result straight in; for a null screen onClose never runs.
  if (!screen) return;
  // Once: a screen whose dismissal runs its close callback (the rename popup) would otherwise dismiss itself again
  // from inside its own dismissal, without end.
  screen->SetCloseCallback([weak = std::weak_ptr<IClosableViewController>(screen), onClose = std::move(onClose),
                            closing = std::make_shared<bool>(false)] {
    // The flag sits behind a shared pointer because copies of this callback must see the same
    // value. The first run finds false and continues, and a nested one finds true and returns.
    if (std::exchange(*closing, true)) return;
    // Runs before the dismissal, so the tab has refreshed itself by the time the screen goes away.
    if (onClose) onClose();
    if (const auto shown = weak.lock()) {
      shown->DismissViewController();
      shown->Destroy();
    }
  });
  deps_.hub.PresentViewController(screen);
}

void MainMenuViewController::ChangePlayerName(bool /*tutorial*/) {
  PresentClosable(deps_.viewControllerFactory.CreateChangePlayerNameViewController(deps_.wallet.get()));
}

void MainMenuViewController::OpenRanking(int32_t tabIndex) {
  // Updated before the button is redrawn, so the button reflects the new previous position. Both
  // happen even if the league screen cannot be created.
  deps_.leagueCache.UpdatePreviousPosition();
  SetupLeagueButton();
  const std::shared_ptr<ILeagueHubViewController> league = deps_.hubScreens.CreateLeagueHubViewController(deps_.hub, 0);
  if (!league) return;
  league->SetCloseCallback([weak = std::weak_ptr<ILeagueHubViewController>(league)] {
    if (const auto shown = weak.lock()) {
      shown->DismissViewController();
      shown->Destroy();
    }
  });
  deps_.hub.PresentViewController(league);
  league->Show(tabIndex);
}

void MainMenuViewController::OpenBattleLog() {
  PresentClosable(
      deps_.viewControllerFactory.CreateProfilePopupHubViewController(deps_.hub, deps_.playerCache.PlayerId(), 1));
}

void MainMenuViewController::OpenInbox() {
  const std::shared_ptr<IClosableViewController> inbox =
      deps_.viewControllerFactory.CreateInboxHubViewController(deps_.hub);
  // Leaves before the analytics and the news music: without a screen there would be no close
  // callback to bring the menu music back.
  if (!inbox) return;
  PresentClosable(inbox, WhileAlive([](MainMenuViewController& tab) {
                    tab.SetupInboxButton();
                    if (tab.deps_.audioPlayer) tab.deps_.audioPlayer->SetMusicStateIfNeeded(Music::kMainMenu);
                  }));
  deps_.analytics.ClickedInbox(kInboxSource);
  if (deps_.audioPlayer) deps_.audioPlayer->SetMusicStateIfNeeded(Music::kNews);
  deps_.hub.ResetSwipeRecognizer();
}

void MainMenuViewController::SetupInboxButton() {
  MainMenuView* view = TView();
  if (!deps_.configuration->RemoteConfig()->EnableInbox()) {
    view->HideInboxButton();
    return;
  }
  // No news before the first match: the tutorial has the player's attention.
  const int32_t count = deps_.playerCache.TotalMatches() < 1 || !deps_.mailbox ? 0 : deps_.mailbox->UnreadCount();
  // With 3 unread messages the count is 0 before the first match and 3 after it; without a mailbox
  // it is 0.
  view->SetupInboxButton([this] { OpenInbox(); }, count);
}

void MainMenuViewController::ShowUnexpectedError(int32_t errorCode) { ShowUnexpectedError(std::to_string(errorCode)); }

void MainMenuViewController::ShowUnexpectedError(const std::string& errorCode) {
  services::LocalizationArguments arguments;
  arguments.push_back(errorCode);
  deps_.sceneWireframe.ShowMessage(deps_.texts.GetLocalizedString("generic_error", arguments), nullptr);
}

// ---- Reads ----

std::optional<engine::Sprite> MainMenuViewController::GetIcon() { return TView()->GetIcon(); }

std::string MainMenuViewController::GetName() { return deps_.texts.GetLocalizedString(kTabNameKey, {}); }

engine::Transform* MainMenuViewController::GetDownloadingCharacterPanel() {
  MainMenuView* view = TView();
  return view ? view->GetDownloadingCharacterPanel() : nullptr;
}

bool MainMenuViewController::HasScheduledBagOpening() const {
  for (const framework::ViewControllerPtr& queued : deps_.hub.EnqueuedViewControllers()) {
    // Matches by interface, so any kind of bag-opening screen counts. A null entry casts to null
    // and is passed over.
    if (dynamic_cast<const IBagOpenViewController*>(queued.get())) return true;
  }
  return false;
}

ui::RectTransform* MainMenuViewController::ChampionBadgeButtonTransform() const {
  return TView()->ChampionBadgeButtonTransform();
}

ui::Image* MainMenuViewController::ChampionBadgeHighlightImage() const {
  return TView()->ChampionbadgeHighlightImage();
}

}  // namespace main_hub
