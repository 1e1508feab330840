/*
 * Turns button presses, cache changes and frame ticks into calls on the battle pass view and its
 * tabs; whenever the season is needed it is read afresh through `_services.season`. The
 * constructor binds the view's events and the bar's callbacks, AddTab then fills the tab bar, and
 * Present starts what Dismiss stops: the season look's registration, the two cache observers and
 * the wallet bar. `_pendingSeason` steers the back key and the enter transition. Tab cells, the
 * look's callback and the popup's buttons hold the hub weakly, so they do nothing once it is gone.
 */
#include "ui/screens/progression/battle_pass_view_controller.h"

#include <cassert>
#include <utility>

#include "metagame/models/metagame_utils.h"
#include "ui/framework/generic_popup_factory.h"
#include "ui/screens/progression/ranking_tab_support.h"

namespace progression {

// `services` is moved into `_services` by the initializer list, so the body must read the member,
// never the parameter. The observers built here capture `this` but are registered only in Present.
BattlePassViewController::BattlePassViewController(engine::World& world, const std::string& view_template,
                                                   BattlePassServices services, TabOption initial_tab)
    : main_hub::TabBarViewController<BattlePassView>(world, view_template),
      _services(std::move(services)),
      _initialTab(initial_tab),
      _seasonObserver(core::MakeCacheObserver<metagame::ISeasonCacheReadonly>([this](const auto&) {
        // The observer's argument is ignored: both refreshes read through `_services`, so Present
        // can call the same functions without a cache event.
        UpdateView();
        UpdateTabs();
      })),
      _questsObserver(core::MakeCacheObserver<metagame::IQuestsCacheReadonly>([this](const auto&) { UpdateTabs(); })) {
  SetupPendingSeason(false);
  BattlePassView* view = TView();
  if (!view) return;
  if (BattlePassProgressBarView* bar = view->_progressBar.Get()) {
    bar->SetOnAnimationFinishedCallback([this] { ProgressBarAnimationFinished(); });
    if (const auto& audio = _services.audioPlayer) {
      // The sound callbacks share ownership of the player and hold nothing of the hub, which is
      // why the destructor clears only the finished callback.
      bar->SetPlayProgressSound([audio] { audio->PlayBattlePassToastProgress(); });
      bar->SetPlayBadgeChangeSound([audio] { audio->PlayBattlePassLevelUp(); });
    }
  }
  _clickedClose = view->ClickedClose.Subscribe([this] { Close(); });
  _clickedSkip = view->ClickedSkip.Subscribe([this] { Skip(); });
  _updated = view->Updated.Subscribe([this] { HandleUpdate(); });
}

BattlePassViewController::~BattlePassViewController() {
  // The view may outlive the hub: its bar must not call back into it.
  if (BattlePassView* view = TView()) {
    if (BattlePassProgressBarView* bar = view->_progressBar.Get()) bar->SetOnAnimationFinishedCallback(nullptr);
  }
  // Still set only when the hub is destroyed without a Dismiss after its last Present; Dismiss
  // resets the flag and empties `_unregisterAssetPromise`, so neither is undone twice.
  if (_observing) {
    _services.seasonCache.RemoveObserverCallback(_seasonObserver);
    _services.questsCache.RemoveObserverCallback(_questsObserver);
  }
  if (_unregisterAssetPromise) _unregisterAssetPromise();
}

void BattlePassViewController::AddTab(std::shared_ptr<IBattlePassTabBarItemViewController> tab,
                                      std::function<void()> on_show) {
  assert(tab);
  // Taken before the tab is added, so the first tab gets 0 and the second 1. Cells are appended in
  // the same order, which keeps a cell's index equal to its tab's. Without a view or a tab bar the
  // tab still takes its index but gets no cell.
  const auto index = static_cast<int32_t>(GetViewControllers().size());
  AddViewController(tab);
  BattlePassView* view = TView();
  if (!view) return;
  if (framework::View* tab_view = tab->View(); tab_view && view->_tabContentHolder.Get()) {
    tab_view->GetTransform().SetParent(&view->_tabContentHolder.Get()->GetTransform(), false);
  }
  BattlePassTabView* bar = view->_battlePassTab.Get();
  if (!bar) return;
  const std::weak_ptr<framework::ViewController> self = shared_from_this();
  // The press keeps the index by value and locks the hub for its whole run, so `on_show` may drop
  // other owners of the hub and Show still has a live object.
  BattlePassTabCellView* cell = bar->AddCell(tab->GetName(), [self, index, on_show = std::move(on_show)] {
    auto hub = std::static_pointer_cast<BattlePassViewController>(self.lock());
    if (!hub) return;
    if (BattlePassView* v = hub->TView()) v->SelectTab(index);
    if (on_show) on_show();
    hub->Show(index);
  });
  // Null when the cell template builds nothing, so a tab must be ready for a null cell.
  tab->SetTab(cell);
}

void BattlePassViewController::SetupPendingSeason(bool pending) {
  _pendingSeason = pending;
  if (BattlePassView* view = TView()) view->SetupPendingSeason(pending);
}

void BattlePassViewController::Present() {
  BattlePassView* view = TView();
  // A non-empty `_unregisterAssetPromise` doubles as the "already registered" flag: a second
  // Present without a Dismiss between does not register the look again.
  if (const auto& promise = _services.seasonAssetsPromise; promise && !_unregisterAssetPromise) {
    const std::weak_ptr<framework::ViewController> self = shared_from_this();
    using Look = std::shared_ptr<const assets::SeasonAssets>;
    _unregisterAssetPromise =
        assets::AssetPromiseExtensionMethods::ApplyToCallback<Look>(promise, [self](const Look& season) {
          if (auto hub = std::static_pointer_cast<BattlePassViewController>(self.lock())) hub->Customize(season);
        });
  }
  if (!_pendingSeason && view) view->TransitionEnter();
  // Guards against adding the same observers twice when Present is repeated.
  if (!_observing) {
    _observing = true;
    _services.seasonCache.AddCacheObserverCallback(_seasonObserver, true);
    _services.questsCache.AddCacheObserverCallback(_questsObserver, true);
  }
  // The option's value is used directly as a tab index: Challenges is 1 and opens the second tab
  // added, so the order of AddTab calls must match TabOption.
  ShowInitial(static_cast<int32_t>(_initialTab));
  if (_services.wallet && view) _services.wallet->AddOnView(*view);
  UpdateTabs();
  UpdateView();
}

void BattlePassViewController::Dismiss() {
  main_hub::TabBarViewController<BattlePassView>::Dismiss();
  if (_services.wallet && TView()) _services.wallet->RemoveFromView(*TView());
  // Emptied before it is run, so that a later Present can register again and the destructor finds
  // nothing left to undo.
  if (const assets::UnregisterAssetPromise unregister = std::exchange(_unregisterAssetPromise, nullptr)) unregister();
  if (_observing) {
    _observing = false;
    _services.seasonCache.RemoveObserverCallback(_seasonObserver);
    _services.questsCache.RemoveObserverCallback(_questsObserver);
  }
}

void BattlePassViewController::OnApplicationBackKeyPressed() {
  // Asked first so that, with the skip popup open in pending mode, another back press goes to the
  // popup instead of opening a second one.
  if (const framework::ViewControllerPtr presented = PresentedViewController()) {
    presented->OnApplicationBackKeyPressed();
  } else if (_pendingSeason) {
    Skip();
  } else {
    Close();
  }
}

void BattlePassViewController::ProgressBarAnimationStarted() {
  if (BattlePassView* view = TView(); view && view->_progressBar.Get()) {
    view->_progressBar.Get()->ProgressBarAnimationStarted();
  }
}

void BattlePassViewController::ProgressBarAnimation(float step) {
  if (BattlePassView* view = TView(); view && view->_progressBar.Get()) {
    view->_progressBar.Get()->ProgressBarAnimation(step);
  }
}

void BattlePassViewController::ProgressBarAnimationCompleted() {
  BattlePassView* view = TView();
  metagame::PlayerSeason* season = _services.season();
  if (!view || !view->_progressBar.Get() || !season) return;
  view->_progressBar.Get()->ProgressBarAnimationCompleted(_services.stateHandler.GetCurrentState(*season));
}

void BattlePassViewController::Customize(const std::shared_ptr<const assets::SeasonAssets>& season) {
  BattlePassView* view = TView();
  if (!view || !season) return;
  metagame::IMetagameLocalization& texts = _services.texts;
  // The fallback key is localized first and upper-cased after, since the casing applies to the
  // translated text, not to the key.
  view->Customization(*season, metagame::LocalizationExtensions::ToUpperLocalized(
                                   texts, Localized(texts, season->Logo().fallbackTextKey)));
}

void BattlePassViewController::ProgressBarAnimationFinished() { _services.stateHandler.SeenState(_services.season()); }

void BattlePassViewController::Close() {
  // Marked here too, so leaving before the bar's animation has finished still counts the progress
  // as shown. It must come before the close action, after which the hub may be gone.
  _services.stateHandler.SeenState(_services.season());
  // A copy: the presenter's action destroys the hub.
  const std::function<void()> close = _closeCallback;
  // Has to stay the last statement: no member may be read after it.
  if (close) close();
}

// Builds a two-button popup and presents it over the hub. "No" and the close button only dismiss
// it; the confirm button dismisses it, gives up the milestones and closes the hub. With no season
// there is no popup and the hub stays open.
void BattlePassViewController::Skip() {
  metagame::PlayerSeason* season = _services.season();
  if (!season) return;
  metagame::IMetagameLocalization& texts = _services.texts;
  std::shared_ptr<framework::IGenericPopupViewController> popup = _services.popups.CreateGenericPopupViewController();
  const std::weak_ptr<framework::ViewController> self = shared_from_this();
  // The popup is handed buttons that contain this pointer; a shared one would make the popup keep
  // itself alive.
  const std::weak_ptr<framework::IGenericPopupViewController> weak_popup = popup;
  // Dismisses and destroys the popup; true while the hub still exists.
  auto close_popup = [self, weak_popup] {
    auto hub = std::static_pointer_cast<BattlePassViewController>(self.lock());
    if (auto shown = weak_popup.lock(); shown && hub) {
      hub->DismissViewController(std::dynamic_pointer_cast<framework::ViewController>(shown));
      shown->Destroy();
    }
    return hub;
  };
  using framework::GenericPopupButtonStyle;
  using framework::GenericPopupFactory;
  auto style = GenericPopupFactory::CreatePopupStyle<framework::GenericPopupStyle>(
      Localized(texts, "season_ended"),
      texts.GetLocalizedString("last_chance_to_claim_rewards", {season->Season().Numeration()}));
  auto no = GenericPopupFactory::CreateCancelButton(Localized(texts, "popup_button_no"), close_popup,
                                                    GenericPopupButtonStyle::kRed, assets::ButtonSoundType::kCancel);
  auto skip = GenericPopupFactory::CreateConfirmButton(
      Localized(texts, "replay_skip_button"),
      [close_popup] {
        // The returned shared pointer keeps the hub alive to the end of this handler, even though
        // Close lets the presenter destroy it.
        auto hub = close_popup();
        if (!hub) return;
        // Local state counts the milestones claimed at once; the request's failures are the queue's.
        if (metagame::PlayerSeason* shown = hub->_services.season()) {
          hub->_services.seasonClient.SkipPendingMilestones(*shown, nullptr);
        }
        hub->Close();
      },
      GenericPopupButtonStyle::kBlue, assets::ButtonSoundType::kConfirm);
  auto close = GenericPopupFactory::CreateCloseButton(close_popup, assets::ButtonSoundType::kBack);
  popup->SetupTwoButtons(std::move(style), std::move(no), std::move(skip), std::move(close));
  PresentViewController(std::dynamic_pointer_cast<framework::ViewController>(popup));
}

void BattlePassViewController::UpdateView() {
  BattlePassView* view = TView();
  metagame::PlayerSeason* season = _services.season();
  if (!view || !season) return;
  view->Setup(_services.stateHandler.GetCurrentState(*season),
              _services.texts.GetLocalizedString("season_number", {season->Season().Numeration()}));
}

void BattlePassViewController::UpdateTabs() {
  for (const main_hub::TabBarItemViewControllerPtr& tab : GetViewControllers()) {
    // IBattlePassTabBarItemViewController inherits its tab interface virtually, and a static_cast
    // cannot go down from a virtual base.
    if (auto* item = dynamic_cast<IBattlePassTabBarItemViewController*>(tab.get())) item->UpdateCount();
  }
}

// Runs on every view update, so the countdown follows the clock without a timer of its own.
void BattlePassViewController::HandleUpdate() {
  BattlePassView* view = TView();
  metagame::PlayerSeason* season = _services.season();
  if (!view || !season) return;
  const int64_t seconds = season->Season().RemainingTime();
  metagame::IMetagameLocalization& texts = _services.texts;
  // A duration is formatted only while time is left: 90 seconds goes through
  // PrettyStringFromSeconds, 0 or a negative value does not. Both label texts are passed each time
  // and the view picks between them.
  view->RemainingTime(seconds, seconds > 0 ? metagame::MetagameUtils::PrettyStringFromSeconds(texts, seconds) : "",
                      Localized(texts, "ends_in"), Localized(texts, "season_ended"));
}

}  // namespace progression
