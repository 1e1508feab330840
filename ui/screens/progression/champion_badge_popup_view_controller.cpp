/*
 * Fills the popup from the badge cache and turns the view's events into claims, analytics and
 * navigation. Setup paints through SetupView, which runs SetupBadge, SetupState and
 * RefreshRemainingTime in that order; each frame OnUpdate then refreshes the countdown or, for an
 * expired badge, goes through CheckLastChance. A claim runs from OnClaimFree to ClaimSucceeded,
 * whose upgrade animation calls SetupView again for the level the cache now holds. Flags such as
 * _isLastChance, _freeBadgeClaimed and _wasDismissed carry state between these paths. Present
 * reads the _isLastChance and _presenterLocation that Setup stores, so Setup comes first.
 */
#include "ui/screens/progression/champion_badge_popup_view_controller.h"

#include <utility>

#include "metagame/models/metagame_utils.h"
#include "ui/screens/progression/ranking_tab_support.h"

namespace progression {

ChampionBadgePopupViewController::ChampionBadgePopupViewController(engine::World& world,
                                                                   const std::string& viewTemplate,
                                                                   ChampionBadgePopupServices services)
    : ViewControllerImplementation(world, viewTemplate), _services(std::move(services)) {
  // The handlers below capture `this`, so their subscriptions are held as members and last no
  // longer than the controller.
  ChampionBadgePopupView* view = TView();
  _closed = view->Closed.Subscribe([this] { Close(); });
  _info = view->InfoClicked.Subscribe([this] { ShowInfo(); });
  _claim = view->ClaimClicked.Subscribe([this] { OnClaimFree(); });
  _disabledClaim = view->DisabledClaimClicked.Subscribe([this] {
    _services.wireframe.ShowMessage(_services.texts.GetLocalizedString("champion_badge_disabled_button", {}), nullptr);
  });
  _updated = view->Updated.Subscribe([this] { OnUpdate(); });
}

// The player cache outlives the popup and its observer captures `this`, so the observer has to be
// removed here even if Dismiss never ran.
ChampionBadgePopupViewController::~ChampionBadgePopupViewController() { StopObservingPlayer(); }

void ChampionBadgePopupViewController::Setup(std::function<void()> close, const std::string& location) {
  _closeCallback = std::move(close);
  _presenterLocation = location;
  CheckLastChance();
  // CheckLastChance returns early for a live badge or one whose chance is used, and in those cases
  // this call is the one that fills the view.
  SetupView();
}

void ChampionBadgePopupViewController::CheckLastChance() {
  metagame::IChampionBadgeCacheReadonly& badge = _services.championBadgeCache;
  // OnUpdate comes here on every expired frame, so this test is what keeps the request and the
  // report to one. It relies on UsedLastChance() turning true before the next frame, without
  // waiting for the server's answer.
  if (!badge.IsExpired() || badge.UsedLastChance()) return;
  _services.championBadgeClient.UseLastChance(nullptr, nullptr);
  _services.analytics.ChampionBadgeLastChanceSeen(badge.Level(), badge.Group(), badge.TourId());
  SetupView();
}

std::string ChampionBadgePopupViewController::LevelName(const assets::ChampionBadgeAssetsPtr& art) {
  // Missing art or an empty key gives an empty name, and the claim line is still written with it.
  if (!art || art->nameKey.empty()) return "";
  return _services.texts.GetLocalizedString(art->nameKey, {});
}

void ChampionBadgePopupViewController::SetupView() {
  const metagame::IChampionBadgeCacheReadonly& badge = _services.championBadgeCache;
  ChampionBadgePopupView* view = TView();
  // Set before the early return below, because Present and Close read it even when there is no
  // current badge to paint.
  _isLastChance = badge.IsExpired();
  const metagame::ChampionBadge* current = badge.CurrentBadge();
  if (!view || !current) return;
  // Without a next badge the current one stands in for it, so the level comparisons here and in
  // SetupBadge come out equal and select the top-level texts and the hidden upgrade section.
  const metagame::ChampionBadge& next = badge.NextBadge() ? *badge.NextBadge() : *current;
  const assets::ChampionBadgeAssetsFactory& art = _services.championBadgeAssetsFactory;
  // Kept as a member because ShowInfo passes it to the info popup; painting again after a claim
  // moves it to the new level.
  _currentBadgeAssets = art.GetChampionBadgeAssetsByLevel(current->Level());
  const assets::ChampionBadgeAssetsPtr nextArt = art.GetChampionBadgeAssetsByLevel(next.Level());
  SetupBadge(*current, next, _currentBadgeAssets, nextArt);

  metagame::IMetagameLocalization& texts = _services.texts;
  const int32_t gems = badge.HardCurrency();
  const bool belowMinimum = gems < current->MinHardCurrency();
  // Below the minimum the line promises the maximum instead of the gems held. With a minimum of 1
  // and a maximum of 10, 0 gems shows 10 while 4 gems shows 4.
  const int32_t shown = belowMinimum ? current->MaxHardCurrency() : gems;
  const std::string currentName = LevelName(_currentBadgeAssets);
  if (next.Level() == current->Level()) {
    view->SetText(view->_buyingWillGiveYouText,
                  texts.GetLocalizedString(belowMinimum ? "champion_badge_popup_buying_give_you_before_milestone"
                                                        : "champion_badge_popup_buying_give_you",
                                           {currentName, shown}));
  } else {
    view->SetText(
        view->_buyingWillGiveYouText,
        texts.GetLocalizedString(belowMinimum ? "champion_badge_popup_getting_give_you_upgrade_before_milestone"
                                              : "champion_badge_popup_getting_give_you_upgrade",
                                 {currentName, shown, LevelName(nextArt)}));
  }
  view->SetText(view->_stillPayTipText,
                texts.GetLocalizedString("champion_badge_popup_tip_waitforget", {current->MaxHardCurrency()}));
  view->SetText(view->_maxGemsIncreaseText,
                texts.GetLocalizedString("champion_badge_popup_max_gems_increase", {next.MaxHardCurrency()}));
  view->SetText(
      view->_gemsPerPointIncreaseText,
      texts.GetLocalizedString("champion_badge_popup_gems_per_point_increase", {next.HardCurrencyPerPoint()}));
  // RefreshRemainingTime writes only while the countdown text is shown, and SetupState decides
  // that, so the two calls can't be swapped.
  SetupState(*current);
  RefreshRemainingTime();
}

void ChampionBadgePopupViewController::SetupBadge(const metagame::ChampionBadge& current,
                                                  const metagame::ChampionBadge& next,
                                                  const assets::ChampionBadgeAssetsPtr& currentArt,
                                                  const assets::ChampionBadgeAssetsPtr& nextArt) {
  ChampionBadgePopupView* view = TView();
  const shared::ViewAssetsFactory& sprites = _services.viewAssetsFactory;
  const std::string& name = _services.playerCache.Name();
  // Paints one badge view with its sprites and the player's name. A missing view or missing art
  // skips that badge only, which leaves it as it was.
  const auto setup = [&](const engine::Weak<match_flow::ChampionBadgeView>& target,
                         const assets::ChampionBadgeAssetsPtr& art) {
    match_flow::ChampionBadgeView* badgeView = target.Get();
    if (!badgeView || !art) return;
    badgeView->Setup(*art, sprites.GetChampionBadgeSprite(art->badgeBaseSpriteName),
                     sprites.GetChampionBadgeSprite(art->badgeWhitesSpriteName), &_services.texts);
    badgeView->SetupName(name);
  };
  setup(view->_currentBadge, currentArt);
  setup(view->_upgradeBadge, nextArt);
  view->SetShown(view->_upgradeSectionHolder, next.Level() != current.Level());
  if (ChampionBadgeProgressBarView* bar = view->_championBadgeProgressBarView.Get()) {
    bar->Setup(_services.championBadgeCache.HardCurrency(), current.MinHardCurrency(), current.MaxHardCurrency());
  }
}

void ChampionBadgePopupViewController::SetupState(const metagame::ChampionBadge& current) {
  ChampionBadgePopupView* view = TView();
  // The branches below only switch things on, apart from the background button, so whatever an
  // earlier state showed must be cleared first.
  view->ResetState();
  const int32_t gems = _services.championBadgeCache.HardCurrency();
  // Tested before the gems, so an expired badge gets this state even when it is full. Otherwise
  // the bounds are inclusive: with 1 to 10 gems, 0 is disabled, 1 to 9 can be claimed, and 10 adds
  // the countdown.
  if (_isLastChance) {
    view->SetShown(view->_enabledClaimFreeButton, true);
    view->SetShown(view->_giveUpButtonHolder, true);
    view->SetShown(view->_lastChanceTitleHolder, true);
    view->SetShown(view->_lastChanceTipHolder, true);
    if (ui::Button* background = view->_backgroundCloseButton.Get()) background->SetInteractable(false);
  } else if (gems < current.MinHardCurrency()) {
    view->SetShown(view->_disabledClaimFreeButton, true);
    view->SetShown(view->_stillPayTipText, true);
  } else if (gems < current.MaxHardCurrency()) {
    view->SetShown(view->_enabledClaimFreeButton, true);
    view->SetShown(view->_stillPayTipText, true);
  } else {
    view->SetShown(view->_enabledClaimFreeButton, true);
    view->SetShown(view->_offerEndsTipHolder, true);
    view->SetShown(view->_timeRemainingText, true);
  }
}

void ChampionBadgePopupViewController::RefreshRemainingTime() {
  ChampionBadgePopupView* view = TView();
  // The countdown text is shown in the full state alone, so the other states skip the formatting
  // on each frame.
  if (!view || !view->IsShown(view->_timeRemainingText)) return;
  const int64_t seconds = _services.championBadgeCache.ExpiresAt() - _services.clock.Now();
  view->SetTimeRemaining(seconds, metagame::MetagameUtils::PrettyStringFromSeconds(_services.texts, seconds));
}

void ChampionBadgePopupViewController::OnUpdate() {
  if (_services.championBadgeCache.IsExpired()) {
    CheckLastChance();
  } else {
    RefreshRemainingTime();
  }
}

void ChampionBadgePopupViewController::Present() {
  // Drops an earlier observer first, so presenting twice doesn't leave two of them registered.
  StopObservingPlayer();
  _playerObserver = core::MakeCacheObserver<metagame::IPlayerCacheReadonly>(
      [this](const metagame::IPlayerCacheReadonly& player) { PlayerCacheChanged(player); });
  _services.playerCache.AddCacheObserverCallback(_playerObserver, false);
  metagame::IChampionBadgeCacheReadonly& badge = _services.championBadgeCache;
  _services.analytics.ChampionBadgePopupOpened(badge.Level(), badge.Group(), badge.TourId(), _presenterLocation);
  ChampionBadgePopupView* view = TView();
  if (shared::IWalletViewController* wallet = _services.walletVc; wallet && view) {
    // Last chance uses the static placement. The choice is made once, here, and a badge that
    // expires while the popup is open doesn't change it.
    _isLastChance ? wallet->AddStaticOnView(*view) : wallet->AddOnView(*view);
  }
  if (view) view->TransitionEnter(false, nullptr);
  const metagame::ChampionBadge* current = badge.CurrentBadge();
  // Only a badge holding exactly its maximum is marked as seen.
  if (current && badge.HardCurrency() == current->MaxHardCurrency()) badge.SetCurrentBadgeFullAsSeen();
}

void ChampionBadgePopupViewController::PlayerCacheChanged(const metagame::IPlayerCacheReadonly& player) {
  ChampionBadgePopupView* view = TView();
  if (!view) return;
  RequestPicture(_services.pictureClient, _requestCanceler, player.ProviderUserPicUrl(), &view->GetGameObject(),
                 [self = engine::Weak<ChampionBadgePopupView>(view)](const engine::Sprite& sprite) {
                   ChampionBadgePopupView* live = self.Get();
                   if (!live) return;
                   for (const auto* badge : {&live->_currentBadge, &live->_upgradeBadge}) {
                     if (match_flow::ChampionBadgeView* shown = badge->Get()) shown->SetupPicture(sprite);
                   }
                 });
}

void ChampionBadgePopupViewController::OnClaimFree() {
  // The flag is cleared by a failure, by a success after dismissal, or at the end of the upgrade,
  // so presses during the animation are ignored as well.
  if (_waitingForFreeClaimResponse) return;
  _waitingForFreeClaimResponse = true;
  // Read before sending, because a successful claim moves the cache on to the next badge and the
  // claimed amount could no longer be read from it.
  _gemsAcquired = _services.championBadgeCache.HardCurrency();
  const std::weak_ptr<framework::ViewController> weak = shared_from_this();
  _services.championBadgeClient.ClaimFreeChampionBadge(
      [weak, this] {
        if (!weak.expired()) ClaimSucceeded();
      },
      [weak, this] {
        if (!weak.expired()) _waitingForFreeClaimResponse = false;
      });
}

void ChampionBadgePopupViewController::ClaimSucceeded() {
  _freeBadgeClaimed = true;
  metagame::IChampionBadgeCacheReadonly& badge = _services.championBadgeCache;
  // The cache has already moved on, so the level reported is the one after the claim: claiming at
  // level 1 reports 2.
  _services.analytics.ChampionBadgeClaimedFree(badge.Level(), badge.Group(), badge.TourId(), _isLastChance);
  _services.analytics.GemsVariation(_gemsAcquired, kGemsVariationKind);
  const auto flyGems = [this](engine::Vector3 origin) {
    if (shared::IWalletViewController* wallet = _services.walletVc) {
      // The player's balance already includes the claim, so the amount is subtracted to get the
      // starting figure. A balance of 104 after claiming 4 passes 100 and 4.
      wallet->RunGemsAnimation(_services.playerCache.HardCurrency() - _gemsAcquired, _gemsAcquired, origin, nullptr);
    }
  };
  ChampionBadgePopupView* view = TView();
  // With no popup left to animate, the gems fly at once from the zero position and the upgrade is
  // skipped.
  if (_wasDismissed || !view) {
    _waitingForFreeClaimResponse = false;
    flyGems(engine::Vector3{});
    return;
  }
  view->SetClaimButtonsInteractable(false);
  const std::weak_ptr<framework::ViewController> weak = shared_from_this();
  view->PlayUpgrade(
      [weak, this, flyGems] {
        if (weak.expired()) return;
        if (ChampionBadgePopupView* shown = TView()) flyGems(shown->GemsOrigin());
      },
      [weak, this] {
        // Runs partway through the animation, so the new level is painted before the buttons are
        // enabled again by the last callback.
        if (!weak.expired()) SetupView();
      },
      [weak, this] {
        if (weak.expired()) return;
        if (ChampionBadgePopupView* shown = TView()) shown->SetClaimButtonsInteractable(true);
        _waitingForFreeClaimResponse = false;
      });
}

void ChampionBadgePopupViewController::ShowInfo() {
  if (!_services.createInfoPopup || !_currentBadgeAssets) return;
  const std::shared_ptr<ChampionBadgeInfoPopupViewController> info = _services.createInfoPopup();
  if (!info) return;
  info->Setup(_services.playerCache.Name(), *_currentBadgeAssets,
              [weak = std::weak_ptr<ChampionBadgeInfoPopupViewController>(info)] {
                if (const auto shown = weak.lock()) {
                  shown->DismissViewController();
                  shown->Destroy();
                }
              });
  PresentViewController(info);
}

void ChampionBadgePopupViewController::Close() {
  if (_isLastChance && !_freeBadgeClaimed && !_lastChanceLostSent) {
    // Set before reporting, so a second Close while the popup is still leaving sends nothing more.
    _lastChanceLostSent = true;
    metagame::IChampionBadgeCacheReadonly& badge = _services.championBadgeCache;
    _services.analytics.ChampionBadgeLastChanceLost(badge.Level(), badge.Group(), badge.TourId());
  }
  // Copies the presenter's action, so the transition's callback doesn't read the member later.
  auto close = [action = _closeCallback] {
    if (action) action();
  };
  ChampionBadgePopupView* view = TView();
  if (!view) {
    close();
    return;
  }
  // The presenter's action runs at the end of the reversed effect, and only if the controller
  // still exists by then.
  view->TransitionEnter(true, [weak = std::weak_ptr<framework::ViewController>(shared_from_this()), close] {
    if (!weak.expired()) close();
  });
}

void ChampionBadgePopupViewController::Dismiss() {
  // Tells a claim still in flight to skip the upgrade when its answer arrives.
  _wasDismissed = true;
  StopObservingPlayer();
  if (shared::IWalletViewController* wallet = _services.walletVc) {
    if (ChampionBadgePopupView* view = TView()) wallet->RemoveFromView(*view);
  }
}

void ChampionBadgePopupViewController::SetWalletVisibility(bool visible) {
  if (shared::IWalletViewController* wallet = _services.walletVc) wallet->SetVisible(visible);
}

void ChampionBadgePopupViewController::StopObservingPlayer() {
  // The exchange empties the member as it hands the observer over, so repeated calls from Present,
  // Dismiss and the destructor remove it once.
  if (_playerObserver) _services.playerCache.RemoveObserverCallback(std::exchange(_playerObserver, nullptr));
  _requestCanceler.CancelRequests();
  // A new canceler takes the place of the cancelled one, so pictures requested after a later
  // Present start with a fresh one.
  _requestCanceler = core::RequestCanceler();
}

}  // namespace progression
