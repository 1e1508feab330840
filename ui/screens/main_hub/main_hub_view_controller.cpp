/*
 * Runs the game's main hub: a tab bar, a wallet, an arena scene behind them and a menu character.
 * The constructor wires the view and picks the tour, a factory adds tabs and wallet, and Present
 * builds the scenes, subscribes to the caches and shows the first tab. Taps, swipes and Show share
 * one stored action per tab, while other screens pass through a queue that shows them one after
 * another. Late answers from loads, timers and sign-ins test the alive_ token before touching the
 * hub. Dismiss removes the observers and the backdrop, and Destroy releases the camera, the swipe
 * recognizer and the queued screens.
 */
#include "ui/screens/main_hub/main_hub_view_controller.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "assets/arenas/arena_scene_collection_extensions.h"
#include "core/logging/logger.h"
#include "metagame/clients/sync_google_play_provider.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/framework.h"
#include "ui/screens/main_hub/tour_loader.h"

namespace main_hub {
namespace {

using core::Logger;

// An empty slot becomes an empty string instead of being dropped, so each id keeps its position:
// slots a, none, c give three entries and not two. SetupCameraCharacter compares these lists, so
// an item moved to another slot counts as a change.
std::vector<std::string> ItemIdsOf(const gameplay_data::Deck& deck) {
  std::vector<std::string> ids;
  for (const std::optional<std::string>& id : deck.ItemIds()) ids.push_back(id.value_or(""));
  return ids;
}

// The item config of the deck's character, or null.
gameplay_data::ItemConfigPtr CharacterConfigOf(const gameplay_data::Deck& deck) {
  const auto slot = deck.Items().find(gameplay_data::ItemType::Character);
  if (slot == deck.Items().end() || !slot->second || !slot->second->ItemId()) return nullptr;
  try {
    return deck.GetItemConfig(*slot->second->ItemId());
  } catch (const std::exception& error) {
    Logger::LogError("Menu character {Id} has no item config: {Error}", *slot->second->ItemId(), error.what());
    return nullptr;
  }
}

}  // namespace

// The base class is built before deps_, so it reads viewTemplate before dependencies is moved
// from. The null wallet lets Present and Dismiss use _wallet without a check until SetWallet
// brings another one.
MainHubViewController::MainHubViewController(engine::World& world, MainHubViewControllerDependencies dependencies)
    : TabBarViewController<MainHubView>(world, dependencies.viewTemplate),
      world_(world),
      deps_(std::move(dependencies)),
      _gamecenterSync(deps_.devicePreferences),
      _wallet(std::make_shared<NullWalletViewController>()) {
  _mainHubCamera = deps_.mainHubCamera;
  if (deps_.mainHubPresentRequestPool && deps_.presentRequestPoolDependencies) {
    deps_.mainHubPresentRequestPool->Setup(*deps_.presentRequestPoolDependencies);
  }
  if (MainHubView* view = TView()) {
    viewSubscriptions_.push_back(view->Updated.Subscribe([this] { CheckRefreshes(); }));
    viewSubscriptions_.push_back(
        view->TabIndexChanged.Subscribe([this](int32_t index) { TabIndexChanged.Raise(index); }));
  }
  _tourId = ChooseMainHubTourId();
  SetupSwipeRecognizer();
  SetupConnectionMonitor();
}

// The cache observers hold a bare this, so they must be gone before the hub is. If Dismiss has
// already removed them, the call finds nothing left to do.
MainHubViewController::~MainHubViewController() { UnsubscribeCacheCallbacks(); }

// Wraps an action so that it runs only while the hub exists and is live. The token is tested
// first, because Live() reads the hub itself and this would dangle once the hub is gone. An empty
// action is accepted and does nothing.
std::function<void()> MainHubViewController::WhileLive(std::function<void()> action) {
  return [alive = std::weak_ptr<bool>(alive_), this, action = std::move(action)] {
    if (alive.lock() && Live() && action) action();
  };
}

// ---- Set-up by the factory ----

void MainHubViewController::AddTab(std::shared_ptr<IMainHubTabBarItemViewController> tab, ShowTabAction showTabAction,
                                   const std::string& tabName) {
  if (_tabNameToIndex.contains(tabName)) throw std::invalid_argument("The hub has a tab named " + tabName + " already");
  // The new tab goes to the end: with three tabs present it gets index 3. Its name is recorded
  // last, so a throw while the tab is added leaves no name pointing at a missing tab.
  const auto index = static_cast<int32_t>(GetViewControllers().size());
  AddTab(index, tab, std::move(showTabAction));
  _tabNameToIndex.emplace(tabName, index);
}

// Builds one callback and uses it twice, for the tab's button and for _showTabActionList, so taps,
// swipes and Show all arrive in ShowTab. The index must lie between 0 and the number of stored
// actions, and tab must not be null. Without a view the tab still gets its action, but a null item
// view.
void MainHubViewController::AddTab(int32_t index, const std::shared_ptr<IMainHubTabBarItemViewController>& tab,
                                   ShowTabAction showTabAction) {
  std::function<void()> callback = [alive = std::weak_ptr<bool>(alive_), this, index,
                                    action = std::move(showTabAction)] {
    if (alive.lock()) ShowTab(index, action);
  };
  AddViewController(tab);
  MainHubView* view = TView();
  if (view) view->AddTab(deps_.texts, tab->GetIcon(), tab->GetName(), callback);
  _showTabActionList.insert(_showTabActionList.begin() + index, std::move(callback));
  tab->SetupTabItemView(view ? view->GetItemViewAtIndex(index) : nullptr);
}

int32_t MainHubViewController::TabIndex(const std::string& tabName) const {
  const auto it = _tabNameToIndex.find(tabName);
  return it == _tabNameToIndex.end() ? -1 : it->second;
}

void MainHubViewController::SetInitialViewController(const TabBarItemViewControllerPtr& tab) {
  if (!tab) return;
  if (const int32_t index = IndexOf(*tab); index >= 0) _initialIndex = index;
}

// The backdrop may exist already or come later. This covers the first case, and
// CreateBackgroundScene hands it over in the second.
void MainHubViewController::SetTourSelectionViewController(ITourSelectionViewController* screen) {
  _tourSelectionViewController = screen;
  if (screen && _backgroundSceneView) screen->SetBackgroundSceneView(_backgroundSceneView.Get());
}

// Call this before SetupWallet, which gives its callbacks to the wallet held at that moment.
// Attaching puts the wallet among the attached controllers, which is why IsPresenting leaves
// wallets out.
void MainHubViewController::SetWallet(std::shared_ptr<shared::IWalletViewController> wallet) {
  _wallet = std::move(wallet);
  AttachViewController(_wallet);
}

// Each callback first dismisses the screen on show, so that what it opens need not wait behind
// that screen. The coins and gems callbacks share one body and differ only in the scroll function
// passed in.
void MainHubViewController::SetupWallet(std::shared_ptr<IMainHubShopTabViewController> shopTab,
                                        ShowTabAction showTabAction) {
  _shopTab = std::move(shopTab);
  const auto openShop = [this, showTabAction](void (IMainHubShopTabViewController::*scroll)(bool)) {
    return [alive = std::weak_ptr<bool>(alive_), this, showTabAction, scroll] {
      if (!alive.lock()) return;
      DismissPresentedViewController();
      if (showTabAction) showTabAction(false, kWalletSource);
      const std::shared_ptr<IMainHubShopTabViewController> shop = _shopTab;
      if (!shop) return;
      // Read before the shop is shown, as afterwards the shown tab may already be the shop. Both
      // sides are compared as the same base type, because pointers to different bases of one
      // object can differ.
      const bool fromExternalView = ShownViewController().get() != static_cast<ITabBarItemViewController*>(shop.get());
      ShowTabViewController(shop);
      ((*shop).*scroll)(fromExternalView);
    };
  };
  _wallet->SetupCallbacks(
      [alive = std::weak_ptr<bool>(alive_), this] {
        if (!alive.lock()) return;
        DismissPresentedViewController();
        ShowProfilePopup(0);
      },
      openShop(&IMainHubShopTabViewController::ScrollToCoins), openShop(&IMainHubShopTabViewController::ScrollToGems),
      [alive = std::weak_ptr<bool>(alive_), this] {
        if (!alive.lock()) return;
        DismissPresentedViewController();
        const std::shared_ptr<ILeagueHubViewController> league = deps_.screens.CreateLeagueHubViewController(*this, 1);
        if (!league) return;
        // The screen is captured weakly: a strong pointer stored in the screen's own callback
        // would keep the screen alive through itself.
        league->SetCloseCallback([weak = std::weak_ptr<ILeagueHubViewController>(league)] {
          if (const std::shared_ptr<ILeagueHubViewController> screen = weak.lock()) {
            screen->DismissViewController();
            screen->Destroy();
          }
        });
        PresentViewController(league);
      });
}

// ---- The screen base ----

void MainHubViewController::Present() {
  // The order matters. The backdrop must exist before SetupTourScene, which may show it while the
  // arena loads, and ValidateInitialTabIndex may still change _initialIndex, so it runs before
  // ShowInitial reads it.
  presented_ = true;
  if (MainHubView* view = TView()) {
    deps_.rewardHandler.Bind(*this, *_wallet, view->GetTransform().Position());
    _wallet->AddOnView(*view);
  }
  CreateBackgroundScene();
  SetupTourScene(true);
  SubscribeCacheCallbacks();
  ScheduleEvaluateAccountConflicts();
  ValidateInitialTabIndex();
  ShowInitial(_initialIndex);
  if (_friendlyMatchPopupViewController) {
    _friendlyMatchPopupViewController->Register();
    _friendlyMatchPopupViewController->SetCloseAction(WhileLive([this] { FriendlyMatchPopupClose(); }));
    FriendlyMatchPopupSetupRequest(0.0f);
  }
  if (deps_.eventsClient) deps_.eventsClient->SubscribeToPromotion(nullptr);
  ResetSwipeRecognizer();
  if (deps_.mailbox) deps_.mailbox->RequestMetadata();
  if (deps_.mainHubPresentRequestPool) deps_.mainHubPresentRequestPool->PresentWarnings();
}

// Cancels the running character load first, then raises OnDismiss while the caches are still
// observed and the backdrop still stands. The wallet leaves the view before the base class
// dismisses it.
void MainHubViewController::Dismiss() {
  dismissed_ = true;
  if (assets::ILoaderView* loader = _loaderView.Get()) loader->Cancel(true);
  if (deps_.eventsClient) deps_.eventsClient->Dispose();
  OnDismiss.Raise();
  UnsubscribeCacheCallbacks();
  deps_.bannerHandler.SetNotificationClickBehaviour(std::make_shared<NullNotificationClickBehaviour>());
  DestroyBackgroundScene();
  if (MainHubView* view = TView()) _wallet->RemoveFromView(*view);
  TabBarViewController<MainHubView>::Dismiss();
}

// Works with or without an earlier Dismiss, since a second DestroyBackgroundScene finds no view
// and returns. The gesture host is asked for with Find, whose answer may be null, so a missing
// host only skips the removal.
void MainHubViewController::Destroy() {
  dismissed_ = true;
  _connectionMonitor.reset();
  if (MainHubCamera* camera = _mainHubCamera.Get()) world_.Destroy(&camera->GetGameObject());
  if (_swipeRecognizer) {
    if (ui::GestureHost* host = ui::GestureHost::Find(world_)) host->RemoveGesture(_swipeRecognizer.get());
  }
  DestroyEnqueuedViewControllers();
  DestroyBackgroundScene();
  TabBarViewController<MainHubView>::Destroy();
}

// Shows one screen at a time. With A on show, presenting B and C hides both and queues them in
// that order; dismissing A then shows B, and dismissing B shows C. With nothing on show, a screen
// goes straight to the base class.
void MainHubViewController::PresentViewController(framework::ViewControllerPtr screen) {
  // A screen shown or waiting its turn already keeps its place: queued behind itself, it would hide.
  if (screen == PresentedViewController() || std::find(_enqueuedViewControllers.begin(), _enqueuedViewControllers.end(),
                                                       screen) != _enqueuedViewControllers.end()) {
    return;
  }
  if (!Presenting()) {
    framework::ViewController::PresentViewController(std::move(screen));
    return;
  }
  // Switched off while it waits, so that a view already built does not appear over the current
  // screen.
  if (framework::View* view = screen->View()) view->GetGameObject().SetActive(false);
  _enqueuedViewControllers.push_back(std::move(screen));
}

// Each dismissal through the hub also brings up the next waiting screen. The keep pointer holds
// the hub until the end, because dismissing a screen may drop the last other reference to it.
void MainHubViewController::DismissViewController(framework::ViewControllerPtr screen) {
  const auto keep = shared_from_this();
  framework::ViewController::DismissViewController(std::move(screen));
  PresentEnqueuedViewController();
}

void MainHubViewController::PresentEnqueuedViewController() {
  if (_enqueuedViewControllers.empty() || Presenting()) return;
  // The screen leaves the queue before it is presented, so a call back into the hub during the
  // presentation does not find it still waiting.
  framework::ViewControllerPtr next = std::move(_enqueuedViewControllers.front());
  _enqueuedViewControllers.pop_front();
  framework::ViewController::PresentViewController(std::move(next));
}

// Goes past the queue and the duplicate test of PresentViewController and presents at once, even
// over another screen.
void MainHubViewController::PresentNextViewController(framework::ViewControllerPtr screen) {
  framework::ViewController::PresentViewController(std::move(screen));
}

// A screen on show is dismissed, which also brings up the next one. A waiting screen is only taken
// out of the queue, neither dismissed nor destroyed. False means it was in neither place.
bool MainHubViewController::DequeueViewController(const framework::ViewControllerPtr& screen) {
  if (screen && screen == PresentedViewController()) {
    DismissViewController(screen);
    return true;
  }
  const auto it = std::find(_enqueuedViewControllers.begin(), _enqueuedViewControllers.end(), screen);
  if (it == _enqueuedViewControllers.end()) return false;
  _enqueuedViewControllers.erase(it);
  return true;
}

void MainHubViewController::DestroyEnqueuedViewControllers() {
  // A copy: a screen's Destroy may reach the hub.
  const std::deque<framework::ViewControllerPtr> queued = _enqueuedViewControllers;
  for (const framework::ViewControllerPtr& screen : queued) screen->Destroy();
}

// True for a screen of the hub, one of the home tab, or an attached controller other than a
// wallet. The wallet stays attached as a part of the hub and would otherwise keep this true, which
// would block swipes and the piggy bank request.
bool MainHubViewController::IsPresenting() const {
  if (Presenting()) return true;
  if (const IMainMenuTabViewController* home = HomeTab(); home && home->IsPresenting()) return true;
  return std::any_of(AttachedViewControllers().begin(), AttachedViewControllers().end(),
                     [](const framework::ViewControllerPtr& attached) {
                       return dynamic_cast<const shared::IWalletViewController*>(attached.get()) == nullptr;
                     });
}

// ---- Tabs ----

void MainHubViewController::Show(int32_t index) {
  // With five tabs the valid range is 0 to 4. The action is copied before the call, so it stays
  // callable even if running it changes the list.
  if (index < 0 || static_cast<size_t>(index) >= _showTabActionList.size()) {
    throw std::out_of_range("No show-tab action for tab " + std::to_string(index));
  }
  const std::function<void()> action = _showTabActionList[static_cast<size_t>(index)];
  action();
}

// Choosing the shown tab again runs its action and the base Show at once. Another tab has to wait
// until the shown one has finished its exit transition, so some tab must already be shown when
// this case is reached. The arena is requested each time, without asking for a visual reset.
void MainHubViewController::ShowTab(int32_t index, const ShowTabAction& showTabAction) {
  SetupTourScene(false);
  if (index == ShownIndex()) {
    if (showTabAction) showTabAction(true, kMenuSource);
    // The base version must be named here: the hub's own Show would run the stored action and come
    // back into ShowTab without end.
    TabBarViewController<MainHubView>::Show(index);
    if (deps_.audioPlayer) deps_.audioPlayer->PlayButtonDefault();
  } else {
    ShownViewController()->TransitionExit([alive = std::weak_ptr<bool>(alive_), this, index, showTabAction] {
      if (!alive.lock()) return;
      // Compared again after the transition, because another switch may have ended meanwhile and
      // made this tab the shown one.
      if (showTabAction) showTabAction(index == ShownIndex(), kMenuSource);
      TabBarViewController<MainHubView>::Show(index);
    });
    if (deps_.audioPlayer) deps_.audioPlayer->PlayCameraTransition();
  }
  if (_loaderView.Get()) {
    const int32_t lineup = GetViewControllerIndex<ILineupTabViewController>();
    if (lineup >= 0 && ViewControllerAtIndex(lineup)->HasFocus()) {
      SetDownloadingViewTransform(LineupTab()->GetDownloadingCharacterPanel());
    } else if (IMainMenuTabViewController* home = HomeTab()) {
      SetDownloadingViewTransform(home->GetDownloadingCharacterPanel());
    }
  }
}

void MainHubViewController::ValidateInitialTabIndex() {
  // A waiting friendly match outranks a pending friend invite: with both, the hub opens on the
  // home tab. With neither, _initialIndex keeps its earlier value.
  if (_friendlyMatchPopupViewController && _friendlyMatchPopupViewController->HasRequestsWaiting()) {
    SetInitialViewController<IMainMenuTabViewController>();
    return;
  }
  if (deps_.friendInvites && deps_.friendInvites->HasPendingInvite()) {
    SetInitialViewController<IMainHubSocialTabViewController>();
  }
}

IMainMenuTabViewController* MainHubViewController::HomeTab() const {
  const int32_t index = HomeTabIndex();
  return index < 0 ? nullptr : dynamic_cast<IMainMenuTabViewController*>(ViewControllerAtIndex(index).get());
}

ILineupTabViewController* MainHubViewController::LineupTab() const {
  const int32_t index = GetViewControllerIndex<ILineupTabViewController>();
  return index < 0 ? nullptr : dynamic_cast<ILineupTabViewController*>(ViewControllerAtIndex(index).get());
}

int32_t MainHubViewController::HomeTabIndex() const { return GetViewControllerIndex<IMainMenuTabViewController>(); }

void MainHubViewController::PresentSocialTab() {
  ShowTabViewController(FindViewController<IMainHubSocialTabViewController>());
}

void MainHubViewController::PresentLineUpTab() {
  ShowTabViewController(FindViewController<ILineupTabViewController>());
}

void MainHubViewController::PresentEventTab() {
  if (const int32_t index = TabIndex(kEventsTabName); index >= 0) ShowTabViewController(ViewControllerAtIndex(index));
}

void MainHubViewController::PresentInboxPopup() {
  if (IMainMenuTabViewController* home = HomeTab()) home->OpenInbox();
}

void MainHubViewController::DisplayMainHub(bool visible) {
  if (MainHubView* view = TView()) view->DisplayHub(visible);
}

// Applies the view's own local scale only, not the scales of its parents. A rectangle with x -960
// and width 1920 at scale 0.5 gives x -480 and width 960. Without a view or a RectTransform the
// result is a default Rect.
engine::Rect MainHubViewController::rectScreenReference() const {
  const MainHubView* view = TView();
  const ui::RectTransform* rect = view ? ui::RectTransform::Of(view->GetGameObject()) : nullptr;
  if (!rect) return {};
  const engine::Rect r = rect->GetRect();
  const engine::Vector3 scale = view->GetTransform().LocalScale();
  return {r.x * scale.x, r.y * scale.y, r.width * scale.x, r.height * scale.y};
}

bool MainHubViewController::SuppressPresentRequestPool() const {
  const IMainMenuTabViewController* home = HomeTab();
  return home && home->SuppressPresentRequestPool();
}

void MainHubViewController::SetSuppressPresentRequestPool(bool suppress) {
  if (IMainMenuTabViewController* home = HomeTab()) home->SetSuppressPresentRequestPool(suppress);
}

// ---- Swipes ----

void MainHubViewController::SetupSwipeRecognizer() {
  // Clears every gesture on the world's host, then configures the recognizer without adding it.
  // Swipes reach the hub only after Present has called ResetSwipeRecognizer.
  ui::GestureHost::Of(world_).RemoveAllGestures();
  _swipeRecognizer = std::make_shared<ui::SwipeGestureRecognizer>();
  _swipeRecognizer->SetDirection(ui::SwipeDirection::kAny);
  _swipeRecognizer->SetMinimumDistanceUnits(kSwipeMinimumDistance);
  _swipeRecognizer->SetMinimumSpeedUnits(kSwipeMinimumSpeed);
  _swipeRecognizer->SetStateUpdated([alive = std::weak_ptr<bool>(alive_), this](ui::GestureRecognizer& gesture) {
    if (alive.lock() && Live()) SwipeCallback(gesture);
  });
}

// Removing before adding keeps the recognizer on the host once, even if Present runs again. The
// capture rule stays with the host after this call, so it tests alive_ before asking the hub.
void MainHubViewController::ResetSwipeRecognizer() {
  ui::GestureHost& host = ui::GestureHost::Of(world_);
  host.RemoveGesture(_swipeRecognizer.get());
  host.SetCaptureRule([alive = std::weak_ptr<bool>(alive_), this](const engine::Touch& touch) {
    return alive.lock() && CapturesTouch(touch);
  });
  host.AddGesture(_swipeRecognizer);
}

// Accepts a touch only if the first object hit belongs to this hub's tab bar, so something lying
// over the bar blocks the swipe. With no view, bar, event system or hit, the touch is refused.
bool MainHubViewController::CapturesTouch(const engine::Touch& touch) const {
  const MainHubView* view = TView();
  const MainHubTabBarView* bar = view ? view->mainTabBar.Get() : nullptr;
  const ui::EventSystem* events = ui::EventSystem::Current(world_);
  if (!bar || !events) return false;
  const std::vector<ui::RaycastResult> hits = events->RaycastAll(touch.position);
  return !hits.empty() && hits.front().game_object &&
         hits.front().game_object->GetComponentInParent<MainHubTabBarView>() == bar;
}

void MainHubViewController::SwipeCallback(ui::GestureRecognizer& gesture) {
  if (IsPresenting() || gesture.State() != ui::GestureState::kEnded) return;
  const float dx = gesture.DeltaX();
  const float dy = gesture.DeltaY();
  // |dx / dy| >= 1 without the division (dy = 0 counts as horizontal).
  if (dx == 0.0f || std::abs(dx) < std::abs(dy)) return;
  const int32_t shown = ShownIndex();
  const auto count = static_cast<int32_t>(_showTabActionList.size());
  // A positive dx goes to the previous tab. On index 2 of five tabs, dx 120 with dy 40 gives
  // target 1, and dx -120 gives 3. There is no wrap at the ends: on index 0, dx 120 gives -1 and
  // is dropped below.
  const int32_t target = dx > 0.0f ? shown - 1 : shown + 1;
  if (target < 0 || target >= count) return;
  const std::function<void()> action = _showTabActionList[static_cast<size_t>(target)];
  action();
}

// ---- Refresh checks and cache observers ----

void MainHubViewController::CheckRefreshes() {
  // Runs on each update of the view, so every check pairs expiry with WaitingForRefresh; without
  // it a new request would go out on each update until the answer came. The shop cells are updated
  // at once here and again when LoadedShop fires.
  if (deps_.shopCache.Expired() && !deps_.shopClient.WaitingForRefresh()) {
    deps_.shopClient.TryRefreshShop();
    UpdateShopViews();
  }
  if (deps_.bagCache.Expired() && !deps_.bagsClient.WaitingForRefresh()) deps_.bagsClient.TryRefreshBags();
  if (deps_.questsCache.Expired() && !deps_.questsClient.WaitingForRefresh()) deps_.questsClient.TryRefreshQuests();
  if (deps_.ticketsCache.AnyTicketExpired() && !deps_.ticketsClient.WaitingForRefresh()) {
    deps_.ticketsClient.TryRefreshTickets();
  }
  if (deps_.maxedCardTradeCache.Expired() && !deps_.maxedCardTradeClient.WaitingForRefresh()) {
    deps_.maxedCardTradeClient.TryRefreshPlayerMaxedCardTrade();
  }
}

void MainHubViewController::UpdateShopViews() {
  if (_shopTab) _shopTab->UpdateCells();
}

void MainHubViewController::SubscribeCacheCallbacks() {
  loadedShopSubscription_ = deps_.shopClient.LoadedShop().Subscribe([this] { UpdateShopViews(); });
  _replaceSkinCallback = [this](const std::string& asset) { ReplaceSkin(asset); };
  // An observer left from an earlier call is removed first, so that subscribing twice does not
  // leave two behind and run the callback twice.
  if (inventoryObserver_) deps_.inventory.RemoveObserverCallback(inventoryObserver_);
  inventoryObserver_ =
      core::MakeCacheObserver<metagame::IInventoryCacheReadonly>([this](const auto&) { SetupCameraCharacter(); });
  deps_.inventory.AddCacheObserverCallback(inventoryObserver_);
  if (piggyBankObserver_) deps_.piggyBankCache.RemoveObserverCallback(piggyBankObserver_);
  piggyBankObserver_ =
      core::MakeCacheObserver<metagame::IPiggyBankCacheReadonly>([this](const auto&) { PiggyBankCacheChanged(); });
  deps_.piggyBankCache.AddCacheObserverCallback(piggyBankObserver_, true);
}

// Can be called repeatedly, because exchange empties each member as its observer is removed.
// Clearing _replaceSkinCallback makes a skin asset that arrives later go unused.
void MainHubViewController::UnsubscribeCacheCallbacks() {
  loadedShopSubscription_.Reset();
  _replaceSkinCallback = nullptr;
  if (inventoryObserver_) deps_.inventory.RemoveObserverCallback(std::exchange(inventoryObserver_, nullptr));
  if (piggyBankObserver_) deps_.piggyBankCache.RemoveObserverCallback(std::exchange(piggyBankObserver_, nullptr));
}

// Animates the slider from the state before the last addition to the current one: a bank that went
// from 0.4 to 0.55 fills between those two values. Nothing runs if the bank is not to be displayed
// or the view has no slider.
void MainHubViewController::PiggyBankCacheChanged() {
  const metagame::IPiggyBankCacheReadonly& piggy = deps_.piggyBankCache;
  MainHubView* view = TView();
  if (!piggy.ShouldDisplayPiggyBank() || !view || !view->PiggyBankSliderView()) return;
  view->PiggyBankSliderView()->AnimateFill(piggy.GetStateBeforeAdd(), piggy.GetState(),
                                           piggy.GetPercentageFullBeforeAdd(), piggy.GetPercentageFull(),
                                           WhileLive([this] { OnPiggyBankSliderAnimationFinished(); }));
}

void MainHubViewController::OnPiggyBankSliderAnimationFinished() {
  // The animation ends some time after the cache change, so whether a screen is on show is asked
  // now and not when it started.
  if (IsPresenting() || !deps_.mainHubPresentRequestPool) return;
  deps_.mainHubPresentRequestPool->PresentAny(presenter_, {MainHubTrigger::PiggyBank});
}

// ---- Friendly-match popup ----

void MainHubViewController::FriendlyMatchPopupSetupRequest(float delayTimer) {
  const std::shared_ptr<IFriendlyMatchPopupViewController> popup = _friendlyMatchPopupViewController;
  // One request is handled at a time. While the popup is open, or the tour selection screen is on
  // show, the request stays waiting for a later call.
  if (!popup || !popup->HasRequestsWaiting() || popup->IsOpen()) return;
  if (_tourSelectionViewController && _tourSelectionViewController->IsPresenting()) return;
  // The request is set up right away, and only the presentation waits for the delay. The pending
  // callback holds the popup, so it outlives a change of the member.
  popup->SetupRequest();
  // A popup closed or presented again meanwhile is left as it is.
  std::function<void()> present = WhileLive([this, popup] {
    if (popup->IsOpen()) PresentViewController(popup);
  });
  if (delayTimer > 0.0f) {
    deps_.routineHost.DispatchAsync(std::move(present), delayTimer);
  } else {
    present();
  }
}

void MainHubViewController::FriendlyMatchPopupClose() {
  const std::shared_ptr<IFriendlyMatchPopupViewController> popup = _friendlyMatchPopupViewController;
  if (!popup) return;
  popup->DismissViewController();
  // A further request follows after a pause, and since this method is the popup's close action,
  // the same happens on each close until none is waiting.
  if (popup->HasRequestsWaiting()) FriendlyMatchPopupSetupRequest(kFriendlyMatchNextRequestDelaySeconds);
}

void MainHubViewController::FriendlyMatchPopupSetupAndPlay(const std::string& opponentId) {
  const std::shared_ptr<IFriendlyMatchPopupViewController> popup = _friendlyMatchPopupViewController;
  if (const int32_t home = HomeTabIndex(); home >= 0) Show(home);
  if (!popup) return;
  popup->SetupPlay(opponentId);
  PresentViewController(popup);
}

void MainHubViewController::SetupConnectionMonitor() {
  const core::RemoteConfigPtr config = deps_.configuration.RemoteConfig();
  // The monitor stays null unless the remote config enables the check and the factory supplies a
  // client.
  if (!config || !config->MetagameHealthcheckEnabled() || !deps_.createHealthcheckClient) return;
  std::shared_ptr<networking::IHealthcheckClient> client = deps_.createHealthcheckClient();
  if (!client) return;
  _connectionMonitor = std::make_unique<shared::ConnectionMonitor>(
      world_, std::move(client), deps_.sceneWireframe.Window(),
      [&screens = deps_.screens] { return screens.CreateBadConnectionPopupView(); },
      config->MetagameHealthcheckPeriod(), config->MaxMetagameLagToleranceForWifiPopup());
}

// ---- Backdrop ----

std::string MainHubViewController::ChooseMainHubTourId() const {
  // The configured override counts only if its arena is known and needs no download, so the menu
  // does not have to wait for one. With no config, no usable override or a check that throws, the
  // player's highest affordable unlocked tour is taken.
  const core::RemoteConfigPtr config = deps_.configuration.RemoteConfig();
  const std::string override_id = config ? std::string(config->MainHub().MenuArenaOverrideId()) : "";
  if (!override_id.empty() && deps_.tourAssetsCollection.Contains(override_id)) {
    const std::shared_ptr<const assets::ArenaSceneCollection> arena =
        deps_.tourAssetsCollection.GetArenaAssetsById(override_id);
    try {
      if (arena && !arena->WillNeedDownload(deps_.assetBundleLibrary).NeedsDownload) return override_id;
    } catch (const std::exception& error) {
      Logger::LogError("Menu arena override {Id} does not read: {Error}", override_id, error.what());
    }
  }
  const metagame::IPlayerCacheReadonly& player = deps_.playerCache;
  return deps_.toursConfig.GetHighestAffordableUnlockedTour(player.InfoPerTour(), player.SoftCurrency()).TourId();
}

void MainHubViewController::CreateBackgroundScene() {
  // The view is created only if there is none, so SetupScenes can call this again to renew the
  // picture. A tour without a home image leaves the view showing what it had.
  if (!_backgroundSceneView) {
    if (framework::widgets::BackgroundSceneView* view = deps_.screens.CreateBackgroundSceneView()) {
      framework::MoveToRootScene(*view);
      _backgroundSceneView = view;
      if (_tourSelectionViewController) _tourSelectionViewController->SetBackgroundSceneView(view);
    }
  }
  framework::widgets::BackgroundSceneView* view = _backgroundSceneView.Get();
  const assets::TourCourtAssetsPtr tour = deps_.tourAssetsCollection.GetTourAssetsById(_tourId);
  if (view && tour && tour->tourHomeBg) view->SetupImage(*tour->tourHomeBg, true);
}

void MainHubViewController::DestroyBackgroundScene() {
  framework::widgets::BackgroundSceneView* view = _backgroundSceneView.Get();
  if (!view) return;
  view->Dismiss();
  world_.Destroy(&view->GetGameObject());
  _backgroundSceneView = nullptr;
}

// Changes the picture but not _tourId, so the next CreateBackgroundScene can put back the home
// image of the hub's own tour.
void MainHubViewController::SetTourImage(const std::string& tourId) {
  framework::widgets::BackgroundSceneView* view = _backgroundSceneView.Get();
  const assets::TourCourtAssetsPtr tour = deps_.tourAssetsCollection.GetTourAssetsById(tourId);
  if (view && tour && tour->tourSelectionBg) view->SetupImage(*tour->tourSelectionBg, true);
}

void MainHubViewController::SetupScenes() {
  CreateBackgroundScene();
  SetupTourScene(true);
}

// Loads the hub's arena and closes the loading views on completion or cancel. The waiting state
// starts only if the arena is not in place yet, so a plain tab switch does not bring up the
// backdrop. The completion holds a bare this and relies on LoadTourArena wrapping it in WhileLive.
void MainHubViewController::SetupTourScene(bool resetVisuals) {
  const std::shared_ptr<const assets::ArenaSceneCollection> arena =
      deps_.tourAssetsCollection.GetArenaAssetsById(_tourId);
  if (!deps_.scenePool.IsArenaAssetsAlreadyLoaded(arena)) StartLoadingTour();
  const auto closeLoadingViews = [&wireframe = deps_.sceneWireframe] {
    wireframe.DismissLoading(kMainMenuLoading, nullptr);
    wireframe.DismissLoading(kMainMenuOrRejoinLoading, nullptr);
  };
  LoadTourArena(
      _tourId,
      [this, closeLoadingViews, resetVisuals, arena] {
        closeLoadingViews();
        FinishLoadingTour();
        // Needed for an arena already in place, since the loading code below resets visuals by
        // itself only after a real load.
        if (resetVisuals && arena) ResetArenaVisuals(*arena);
      },
      closeLoadingViews, engine::ThreadPriority::kLow);
}

// The flag is set in either case, but the backdrop is left alone while the tour selection screen
// is on show, because that screen was given the same view. FinishLoadingTour makes the same
// exception.
void MainHubViewController::StartLoadingTour() {
  WaitingTourSceneLoad = true;
  if (_tourSelectionViewController && _tourSelectionViewController->IsPresenting()) return;
  if (framework::widgets::BackgroundSceneView* view = _backgroundSceneView.Get()) view->Present();
}

void MainHubViewController::FinishLoadingTour() {
  WaitingTourSceneLoad = false;
  if (_tourSelectionViewController && _tourSelectionViewController->IsPresenting()) return;
  if (framework::widgets::BackgroundSceneView* view = _backgroundSceneView.Get()) view->Dismiss();
}

void MainHubViewController::LoadTourArena(std::function<void()> completionCallback) {
  LoadTourArena(_tourId, std::move(completionCallback), nullptr, engine::ThreadPriority::kLow);
}

void MainHubViewController::LoadTourArena(const std::string& tourId, std::function<void()> completionCallback,
                                          std::function<void()> cancelCallback,
                                          std::optional<engine::ThreadPriority> threadPriority) {
  LoadTourArena(tourId, std::move(completionCallback), std::move(cancelCallback), threadPriority, false);
}

void MainHubViewController::LoadTourArenaBeforeMatch(const std::string& tourId,
                                                     std::function<void()> completionCallback,
                                                     std::function<void()> cancelCallback,
                                                     std::optional<engine::ThreadPriority> threadPriority) {
  LoadTourArena(tourId, std::move(completionCallback), std::move(cancelCallback), threadPriority, true);
}

// First stage of a load: gets the tour's bundles through TourLoader, then passes the arena to the
// overload that loads its scenes. The analytics loading state goes on here and off again in
// completion, cancel or the status branches.
void MainHubViewController::LoadTourArena(const std::string& tourId, std::function<void()> completionCallback,
                                          std::function<void()> cancelCallback,
                                          std::optional<engine::ThreadPriority> threadPriority,
                                          bool goOnWhenNothingToLoad) {
  const std::vector<std::string> bundles = deps_.tourAssetsCollection.GetSceneAssetBundleById(tourId);
  UpdateDeviceAnalyticsLoading(true);
  // Late answers reach a live hub only.
  auto completion = WhileLive([this, callback = std::move(completionCallback)] {
    if (callback) callback();
    UpdateDeviceAnalyticsLoading(false);
  });
  auto cancel = WhileLive([this, callback = std::move(cancelCallback)] {
    if (callback) callback();
    UpdateDeviceAnalyticsLoading(false);
  });
  std::string tourNameKey;
  // Looked up before the loader starts, since an unknown tour throws here; the caller then gets
  // its cancel callback instead of no answer.
  try {
    tourNameKey = deps_.toursConfig.GetTourNameKey(tourId);
  } catch (const std::exception& error) {
    Logger::LogError("Tour {Id} is unknown, no arena to load: {Error}", tourId, error.what());
    cancel();
    return;
  }
  auto status = [alive = std::weak_ptr<bool>(alive_), this, tourId, completion, cancel, threadPriority,
                 goOnWhenNothingToLoad](TourLoader::TourLoadCompletionStatus result) {
    if (!alive.lock() || !Live()) return;
    switch (result) {
      case TourLoader::TourLoadCompletionStatus::Succeeded:
        // The completion is handed on and not run yet: the bundles are there, but the scenes still
        // have to load.
        LoadTourArena(deps_.tourAssetsCollection.GetArenaAssetsById(tourId), completion, threadPriority);
        break;
      case TourLoader::TourLoadCompletionStatus::NoArenasToLoad:
        // A waiting match goes on: ending it here would leave its screen waiting for good.
        if (goOnWhenNothingToLoad) {
          completion();
        } else {
          cancel();
        }
        UpdateDeviceAnalyticsLoading(false);
        break;
      case TourLoader::TourLoadCompletionStatus::Failed:
        Logger::LogError("The arena of tour {Id} did not load", tourId);
        UpdateDeviceAnalyticsLoading(false);
        break;
    }
  };
  std::shared_ptr<RemoteDownloadPopupViewController> popup =
      TourLoader::Load(tourNameKey, bundles, deps_.assetBundleLibrary, deps_.viewControllerFactory, deps_.texts,
                       TourLoader::TourDownloadReason::Preview, std::move(status), cancel);
  if (popup) PresentViewController(std::move(popup));
}

// Second stage: loads one collection at a time and remembers at most one more. If B and then C are
// asked for while A loads, C replaces B together with its callback. When A is done, its completion
// runs and C is loaded next.
void MainHubViewController::LoadTourArena(std::shared_ptr<const assets::ArenaSceneCollection> arenaAssets,
                                          std::function<void()> completionCallback,
                                          std::optional<engine::ThreadPriority> threadPriority) {
  if (!arenaAssets) {
    Logger::LogError("A tour without an arena cannot load");
    return;
  }
  if (_loadingTourArenaCur) {
    _loadingTourArenaNext = std::move(arenaAssets);
    _loadingTourArenaNextCallback = std::move(completionCallback);
    return;
  }
  // Set before Load, because the pool may answer inside that call and onLoaded clears this member.
  // Set afterwards, it would stay occupied and later requests would only wait.
  _loadingTourArenaCur = arenaAssets;
  // The pool answers false exactly for the collection in place; asked first,
  // as the pool may call back inside Load.
  const bool realLoad = !deps_.scenePool.IsArenaAssetsAlreadyLoaded(arenaAssets);
  auto onLoaded = [alive = std::weak_ptr<bool>(alive_), this, arenaAssets, realLoad, threadPriority,
                   completion = std::move(completionCallback)] {
    if (!alive.lock()) return;
    // Cleared before the Live() test, so that a load ending on a hub that is not live does not
    // block later ones.
    _loadingTourArenaCur = nullptr;
    if (!Live()) return;
    // With another arena waiting, this one is about to be replaced, so activating its scene and
    // resetting its visuals are skipped.
    if (!_loadingTourArenaNext) {
      try {
        deps_.sceneWireframe.SetActiveScene(arenaAssets->ActiveSceneName());
      } catch (const std::exception& error) {
        Logger::LogError("Arena {Name} has no active scene: {Error}", arenaAssets->Name(), error.what());
      }
      if (realLoad) ResetArenaVisuals(*arenaAssets);
      if (completion) completion();
      deps_.analytics.LogDeviceMemory("MainMenu", arenaAssets->Name());
      return;
    }
    // The waiting slot is emptied before the completion runs, as the completion may itself request
    // an arena. If that one is still loading, the call at the end puts next back into the slot.
    std::shared_ptr<const assets::ArenaSceneCollection> next = std::move(_loadingTourArenaNext);
    std::function<void()> nextCompletion = std::move(_loadingTourArenaNextCallback);
    _loadingTourArenaNext = nullptr;
    _loadingTourArenaNextCallback = nullptr;
    if (completion) completion();
    LoadTourArena(std::move(next), std::move(nextCompletion), threadPriority);
  };
  deps_.scenePool.Load(arenaAssets, std::move(onLoaded), threadPriority);
}

void MainHubViewController::ResetArenaVisuals(const assets::ArenaSceneCollection& collection) {
  try {
    assets::ArenaSceneCollectionExtensions::ResetVisuals(world_, collection, true);
  } catch (const std::exception& error) {
    Logger::LogError("Arena {Name} visuals not reset: {Error}", collection.Name(), error.what());
  }
}

// ---- Menu character ----

const gameplay_data::Deck* MainHubViewController::ActiveDeck() const {
  try {
    // The exception becomes null, so that SetupCameraCharacter and ReplaceSkin simply leave the
    // current character as it is.
    return &deps_.inventory.ActiveDeck();
  } catch (const std::exception& error) {
    Logger::LogError("No active deck for the menu character: {Error}", error.what());
    return nullptr;
  }
}

void MainHubViewController::PlaceCharacter(engine::GameObject* character,
                                           const gameplay_data::ItemConfigPtr& config) const {
  MainHubCamera* camera = _mainHubCamera.Get();
  // Characters can arrive late, when the camera is already destroyed, and a deck may have no
  // config; then nothing is placed.
  if (!camera || !character || !config) return;
  try {
    camera->SetupCharacter(*character, *config);
  } catch (const std::exception& error) {
    Logger::LogError("Menu character not placed: {Error}", error.what());
  }
}

// Runs on each inventory change the observer reports, so an unchanged deck stops at the comparison
// with the ids and skin of the last request. Otherwise the new values are stored, the old loader
// is cancelled and a new character is requested.
void MainHubViewController::SetupCameraCharacter() {
  const gameplay_data::Deck* deck = ActiveDeck();
  if (!deck) return;
  std::vector<std::string> itemIds = ItemIdsOf(*deck);
  if (itemIds == _itemIds && deck->Skin() == _skinId) return;
  const gameplay_data::ItemConfigPtr config = CharacterConfigOf(*deck);
  _itemIds = std::move(itemIds);
  _skinId = deck->Skin();
  if (assets::ILoaderView* loader = _loaderView.Get()) loader->Cancel(true);
  const std::weak_ptr<bool> alive = alive_;
  // Numbers tell the requests apart: if request 4 is still loading when a deck change starts
  // request 5, a replacement asset from 4 finds characterRequest_ at 5 and is ignored. The config
  // is captured by value, so placing the character does not read the deck again.
  assets::ILoaderView* loader = deps_.itemAssetsFactory.GetMenuCharacter(
      _itemIds, _skinId,
      [alive, this, config](engine::GameObject* character, bool /*isLoading*/) {
        if (alive.lock()) PlaceCharacter(character, config);
      },
      // A superseded request's replacement is stale even when the skin is the same again.
      [alive, this, request = ++characterRequest_](const std::string& asset) {
        if (alive.lock() && request == characterRequest_ && _replaceSkinCallback) _replaceSkinCallback(asset);
      });
  _loaderView = loader;
  if (!loader) return;
  const int32_t home = HomeTabIndex();
  const int32_t lineup = GetViewControllerIndex<ILineupTabViewController>();
  // The home tab comes first, also when it has a screen of its own open, then the lineup tab. With
  // neither in focus the panel goes to the hub's own transform.
  if (home >= 0 && (ViewControllerAtIndex(home)->HasFocus() || HomeTab()->IsPresenting())) {
    SetDownloadingViewTransform(HomeTab()->GetDownloadingCharacterPanel());
  } else if (lineup >= 0 && ViewControllerAtIndex(lineup)->HasFocus()) {
    SetDownloadingViewTransform(LineupTab()->GetDownloadingCharacterPanel());
  } else if (MainHubView* view = TView()) {
    SetDownloadingViewTransform(&view->GetTransform());
  }
}

void MainHubViewController::ReplaceSkin(const std::string& replacement) {
  const gameplay_data::Deck* deck = ActiveDeck();
  // The asset belongs to _skinId, so it is dropped if the deck now has another skin. The item ids
  // are read again, as they may have changed while it loaded.
  if (!deck || _skinId != deck->Skin()) return;
  _itemIds = ItemIdsOf(*deck);
  PlaceCharacter(
      deps_.itemAssetsFactory.GetAssembleCustomizationCharacterFromAsset(replacement, _itemIds, _skinId, true),
      CharacterConfigOf(*deck));
}

void MainHubViewController::SetDownloadingViewTransform(engine::Transform* parent) {
  assets::ILoaderView* loader = _loaderView.Get();
  MainHubView* view = TView();
  if (loader && parent && view) view->SetDownloadingViewTransform(*loader, *parent);
}

// ---- Platform account check ----

void MainHubViewController::ScheduleEvaluateAccountConflicts() {
  // CreateSyncAccountConfirmationPopup uses this same delay to try again later. If the hub is not
  // live when the time is up, the check is dropped.
  deps_.routineHost.DispatchAsync(WhileLive([this] { CallEvaluateAccountConflicts(); }), kAccountCheckDelaySeconds);
}

void MainHubViewController::CallEvaluateAccountConflicts() {
  EvaluateAccountConflicts(metagame::SyncProviderType::GooglePlay);
  EvaluateAccountConflicts(metagame::SyncProviderType::GameCenter);
}

// Compares the account signed in on the platform with the id linked to this player. With no linked
// id it starts a sync, with the same id it only passes on the name, and with another id it fetches
// that account and may offer it in a popup.
void MainHubViewController::EvaluateAccountConflicts(metagame::SyncProviderType type) {
  const bool gameCenter = type == metagame::SyncProviderType::GameCenter;
  if (gameCenter && !_gamecenterSync.ShouldShowGamecenterSync()) return;
  // Each check has its own sync client and popup factory, kept by its answers.
  const std::shared_ptr<metagame::ISyncClient> client = deps_.createSyncClient ? deps_.createSyncClient() : nullptr;
  if (!client) return;
  std::shared_ptr<metagame::ISyncProvider> provider;
  try {
    provider = client->Get(type);
  } catch (const std::out_of_range&) {
    return;
  }
  if (!provider) return;
  const std::shared_ptr<IAccountSyncPopupFactory> popups =
      deps_.screens.CreateAccountSyncPopupFactory(deps_.restartAction, client);
  if (!popups) return;
  const std::weak_ptr<bool> alive = alive_;
  const auto live = [alive, this] { return alive.lock() && Live(); };
  const auto offer = [live, this, popups, provider, gameCenter](const metagame::PlayerRecoveryInfo& info) {
    if (!live()) return;
    std::function<void()> presented;
    if (gameCenter) presented = WhileLive([this] { _gamecenterSync.GamecenterSyncShown(); });
    CreateSyncAccountConfirmationPopup(*popups, provider, info, std::move(presented));
  };
  const auto offerIfOther = [offer, this](const metagame::PlayerRecoveryInfo& info) {
    // An answer without a player id, or with the id already in play, is no conflict: for player
    // p1, an answer of p1 is ignored and p2 is offered.
    if (!info.PlayerId().empty() && info.PlayerId() != deps_.playerCache.PlayerId()) offer(info);
  };
  const auto offerBoth = [offer](const metagame::PlayerRecoveryInfo& first,
                                 const metagame::PlayerRecoveryInfo& second) {
    offer(first);
    offer(second);
  };
  const auto takeName = [live, this](const std::string& name) {
    if (live()) CheckOverridePlayerName(name);
  };
  const auto takeNameOfLink = [takeName](const std::string& name, const std::vector<metagame::MatchBag>&) {
    takeName(name);
  };
  // Google Play reporting two accounts offers nothing: what it should offer is not settled.
  const metagame::ISyncClient::TwoAccounts two = gameCenter ? metagame::ISyncClient::TwoAccounts(offerBoth) : nullptr;

  if (!gameCenter) {
    if (!provider->IsEnabled() || provider->IsLogged() || deps_.playerCache.GooglePlayId().empty()) return;
    // Holds client and provider until the sign-in answers, as the local pointers are gone once
    // this method returns.
    auto signedIn = [live, this, client, provider, offer, offerIfOther, takeName, takeNameOfLink] {
      if (!live()) return;
      // Read again after the sign-in, because the linked id tested above may have changed by then.
      const std::string& linkedId = deps_.playerCache.GooglePlayId();
      if (linkedId.empty()) {
        client->SyncAccount(metagame::SyncProviderType::GooglePlay, false, offer, nullptr, takeName, takeNameOfLink,
                            nullptr);
      } else if (provider->GetLoggedId() == linkedId) {
        CheckOverridePlayerName(provider->GetUserName());
      } else {
        client->GetAccount(metagame::SyncProviderType::GooglePlay, offerIfOther, nullptr, nullptr, true);
      }
    };
    // Silently: the check must not raise the platform's sign-in screen over the hub.
    if (auto* googlePlay = dynamic_cast<metagame::SyncGooglePlayProvider*>(provider.get())) {
      googlePlay->Login(std::move(signedIn), nullptr, nullptr, true);
    } else {
      provider->Login(std::move(signedIn), nullptr, nullptr);
    }
    return;
  }
  // Unlike the Google Play branch, this one starts no sign-in: without a logged-in Game Center
  // account the check ends.
  if (!provider->IsEnabled() || !provider->IsLogged()) return;
  const std::string& linkedId = deps_.playerCache.GameCenterId();
  if (linkedId.empty()) {
    client->SyncAccount(type, false, offer, two, takeName, takeNameOfLink, nullptr);
  } else if (provider->GetLoggedId() == linkedId) {
    CheckOverridePlayerName(provider->GetUserName());
  } else {
    client->GetAccount(type, offerIfOther, two, nullptr, true);
  }
}

void MainHubViewController::CreateSyncAccountConfirmationPopup(IAccountSyncPopupFactory& popupFactory,
                                                               std::shared_ptr<metagame::ISyncProvider> provider,
                                                               const metagame::PlayerRecoveryInfo& recoverInfo,
                                                               std::function<void()> popupPresented) {
  // The popup appears only on the initial tab. Elsewhere this offer is dropped and both checks are
  // scheduled again, which repeats while a conflict remains and the player is on another tab. The
  // popupPresented callback does not run in that case.
  if (ShownIndex() != InitialIndex()) {
    ScheduleEvaluateAccountConflicts();
    return;
  }
  framework::ViewControllerPtr popup = popupFactory.CreateSyncAccountConfirmationPopup(
      std::move(provider), recoverInfo, nullptr, nullptr, std::move(popupPresented));
  if (popup) PresentViewController(std::move(popup));
}

void MainHubViewController::CheckOverridePlayerName(const std::string& nameOnProvider) {
  // The name is passed on without comparing it with the current one; a missing factory or client
  // ends the call quietly.
  if (!deps_.createPlayerClient) return;
  if (const std::shared_ptr<metagame::IPlayerClient> client = deps_.createPlayerClient()) {
    client->SetupPlayerName(nameOnProvider);
  }
}

}  // namespace main_hub
