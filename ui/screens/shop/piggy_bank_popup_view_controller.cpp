/*
 * Connects the piggy-bank cache to the popup view: it draws the bank once on presenting, refreshes
 * the countdown each frame, and rewrites the summary amounts when the max-rewards switch is used.
 * Presenting records which priority slots got a cell, and later rewrites depend on that record.
 * Closing runs in stages: OnClose starts the exit effect, its completion calls SelfDismiss,
 * Dismiss releases the wallet bar, and Destroy ends the subscriptions. Callbacks that may outlast
 * the controller check _alive first.
 */
#include "ui/screens/shop/piggy_bank_popup_view_controller.h"

#include <algorithm>
#include <utility>

#include "metagame/models/metagame_utils.h"

namespace shop {

namespace {

using Rewards = std::vector<metagame::PiggyBankReward>;

// Takes the first reward of `type` out of `rewards`.
std::optional<metagame::PiggyBankReward> TakeFirst(Rewards& rewards, const std::string& type) {
  // Searching from the front lets repeated calls walk through duplicates in list order: with two
  // "string" rewards the first call takes the first, the next call the second.
  const auto found = std::find_if(rewards.begin(), rewards.end(), [&](const auto& r) { return r.Type == type; });
  if (found == rewards.end()) return std::nullopt;
  // Copied before the erase, which invalidates the iterator.
  metagame::PiggyBankReward taken = *found;
  rewards.erase(found);
  return taken;
}

}  // namespace

PiggyBankPopupViewController::PiggyBankPopupViewController(engine::World& world, const std::string& viewTemplate,
                                                           PiggyBankPopupServices services, std::string location,
                                                           PiggyBankPopupView::Mode mode)
    : ViewControllerImplementation(world, viewTemplate),
      _services(services),
      _location(std::move(location)),
      _mode(mode) {
  PiggyBankPopupView* view = TView();
  if (_services.assets) {
    view->_piggyBankAssets = _services.assets;
    if (PiggyBankRewardsSummaryView* summary = view->RewardsSummary()) summary->_piggyBankAssets = _services.assets;
  }
  // The lambdas hold a raw this with a weak reference to _alive, which dies with the controller.
  // They test it before touching this, and being weak it does not prolong the controller's life.
  const std::weak_ptr<bool> alive = _alive;
  const auto guarded = [this, alive](void (PiggyBankPopupViewController::*method)()) {
    return [this, alive, method] {
      if (!alive.expired()) (this->*method)();
    };
  };
  view->OnClose = guarded(&PiggyBankPopupViewController::OnClose);
  view->OnShowMaxRewards = guarded(&PiggyBankPopupViewController::OnShowMaxRewards);
  view->OnHideMaxRewards = guarded(&PiggyBankPopupViewController::OnHideMaxRewards);
  view->OnUpdate = guarded(&PiggyBankPopupViewController::OnUpdate);
  if (BuyButtonView* button = view->BuyButton())
    _buyClicked = button->OnClick.Subscribe(guarded(&PiggyBankPopupViewController::OnBuy));
  // Expired, reset or opened elsewhere: whatever changed, what the popup shows is stale.
  _cacheObserver = core::MakeCacheObserver<metagame::IPiggyBankCacheReadonly>(
      [this, alive](const metagame::IPiggyBankCacheReadonly&) {
        if (!alive.expired()) OnClose();
      });
  _services.piggyBankCache.AddCacheObserverCallback(_cacheObserver, true);
}

// Covers a popup released without Destroy; after Destroy the call finds no observer and does
// nothing.
PiggyBankPopupViewController::~PiggyBankPopupViewController() { StopObserving(); }

void PiggyBankPopupViewController::StopObserving() {
  if (_cacheObserver) _services.piggyBankCache.RemoveObserverCallback(_cacheObserver);
  _cacheObserver.reset();
}

void PiggyBankPopupViewController::SetCallbacks(main_hub::PopupAction presented,
                                                main_hub::PopupAction finishedPresenting,
                                                main_hub::PopupAction purchased) {
  // Old subscriptions go first, so the list holds those of the latest call alone.
  _callbacks.clear();
  for (auto [event, action] :
       {std::pair{&Presented, std::move(presented)}, std::pair{&FinishedPresenting, std::move(finishedPresenting)},
        std::pair{&Purchased, std::move(purchased)}}) {
    // Each pair is a copy, since initializer list elements are const, and the move takes from that
    // copy. An empty action gets no subscription.
    if (action) _callbacks.push_back(event->Subscribe(std::move(action)));
  }
}

void PiggyBankPopupViewController::Present() {
  PiggyBankPopupView* view = TView();
  if (!view) return;
  metagame::IPiggyBankCacheReadonly& bank = _services.piggyBankCache;
  // Cleared here because OnClose ignores every call while the flag is set.
  _closing = false;
  _services.wallet.AddOnView(*view);
  _services.analytics.PiggyBankShow(kAnalyticsType, _location);
  view->SetState(bank.GetState());
  // Fills the countdown now, so the first picture does not wait for the view's first update.
  OnUpdate();
  if (PiggyBankMiniatureView* miniature = view->MiniatureView()) {
    miniature->SetLevel(bank.Level());
    miniature->SetPercentageFull(bank.GetPercentageFull());
  }
  if (bank.IsFull()) view->SetAnimateFull(true);
  // Passes both lists by value, as filling the summary uses them up.
  PopulateRewards(bank.GetCurrentRewards(), bank.GetMaxRewards());
  const std::weak_ptr<bool> alive = _alive;
  view->TransitionEnter(0.0, [this, alive] {
    if (!alive.expired()) _services.piggyBankCache.SeenOfferPopup();
  });
  if (BuyButtonView* button = view->BuyButton()) {
    button->SetType(metagame::BuyInfo::CurrencyType::Hard);
    button->SetCurrencyCost(bank.GetCostToOpen());
  }
  view->SetLayoutMode();
  Presented.Raise();
}

void PiggyBankPopupViewController::OnUpdate() {
  if (PiggyBankPopupView* view = TView()) {
    view->SetRemainingTime(metagame::MetagameUtils::PrettyStringFromSecondsFull(
        _services.texts, _services.piggyBankCache.GetRemainingTimeToExpire()));
  }
}

void PiggyBankPopupViewController::PopulateRewards(Rewards current, Rewards max) {
  PiggyBankPopupView* view = TView();
  PiggyBankRewardsSummaryView* summary = view ? view->RewardsSummary() : nullptr;
  if (!summary) return;
  _placedSlots.clear();
  for (size_t slot = 0; slot < FullLayoutPriority.size(); ++slot) {
    // Stops when the summary is full or no maximum is left; a current reward with no matching
    // maximum gets no cell.
    if (summary->ElementsCount() >= summary->MaxElements() || max.empty()) break;
    const std::string type = FullLayoutPriority[slot];
    // Both lists lose their entry before the zero check, which keeps duplicates paired: if the
    // first string's maximum is 0, the second string slot still gets the second string from each
    // list. The pairing is by type and position, so both lists need the same order within a type.
    const std::optional<metagame::PiggyBankReward> most = TakeFirst(max, type);
    const std::optional<metagame::PiggyBankReward> now = TakeFirst(current, type);
    if (!most || most->Amount == 0) continue;
    const int32_t before = summary->ElementsCount();
    // A type with a maximum but no current entry is shown with amount 0.
    AddReward(now ? *now : metagame::PiggyBankReward{type, most->SubType, 0});
    // Recorded only if a cell was really added, so that index n in _placedSlots stays the index of
    // cell n.
    if (summary->ElementsCount() > before) _placedSlots.push_back(slot);
  }
}

void PiggyBankPopupViewController::AddReward(const metagame::PiggyBankReward& reward) {
  // Uses the view and summary unchecked; PopulateRewards, its caller, has already tested both.
  PiggyBankRewardsSummaryView* summary = TView()->RewardsSummary();
  if (reward.Type == PiggyBankRewardType::String && reward.SubType) {
    summary->AddRewardOfType(reward.Type, reward.SubType, reward.Amount,
                             _services.itemAssets.GetItemSprite(*reward.SubType),
                             _services.itemAssets.GetItemNameKey(*reward.SubType));
  } else {
    summary->AddRewardOfType(reward.Type, reward.SubType, reward.Amount);
  }
}

void PiggyBankPopupViewController::UpdateRewards(Rewards rewards, bool highlight) {
  PiggyBankPopupView* view = TView();
  PiggyBankRewardsSummaryView* summary = view ? view->RewardsSummary() : nullptr;
  if (!summary) return;
  // Only the slots that got a cell are written, so a skipped reward (a
  // maximum of 0) never shifts the later amounts into the wrong cells.
  for (size_t slot = 0, cell = 0; slot < FullLayoutPriority.size() && cell < _placedSlots.size(); ++slot) {
    if (rewards.empty()) break;
    const std::string type = FullLayoutPriority[slot];
    // Taken even for a slot without a cell, so its reward is not handed to a later slot of the
    // same type. With epic 0, rare 6 and hard 50, _placedSlots is {3, 7}: slot 1 discards the
    // epic, slot 3 writes 6 to cell 0 and slot 7 writes 50 to cell 1.
    const std::optional<metagame::PiggyBankReward> reward = TakeFirst(rewards, type);
    if (_placedSlots[cell] != slot) continue;
    const bool currency = type == PiggyBankRewardType::Soft || type == PiggyBankRewardType::Hard;
    // With no matching reward the cell keeps its earlier amount, and the cell index still moves
    // on.
    if (reward) summary->SetRewardAmount(static_cast<int32_t>(cell), reward->Amount, !currency, highlight);
    ++cell;
  }
}

void PiggyBankPopupViewController::OnClose() {
  PiggyBankPopupView* view = TView();
  // The cache stays observed during the exit effect, so further changes can arrive; the flag keeps
  // them from starting a second exit.
  if (_closing || !view) return;
  _closing = true;
  const std::weak_ptr<bool> alive = _alive;
  view->TransitionExit(0.0, [this, alive] {
    if (!alive.expired()) SelfDismiss();
  });
}

void PiggyBankPopupViewController::Dismiss() {
  // The wallet bar comes off before the event, so listeners find it already released.
  if (PiggyBankPopupView* view = TView()) _services.wallet.RemoveFromView(*view);
  FinishedPresenting.Raise();
}

void PiggyBankPopupViewController::Destroy() {
  ViewControllerImplementation::Destroy();
  StopObserving();
  _buyClicked.Reset();
}

}  // namespace shop
