/*
 * Runs the opening of a bag from the open callback to the close callback. Present quiets the hub
 * and builds the bag's scene, ShowPrizes turns the prize into sorted cards and hands them to the
 * view, and the end of that run calls Close. A reroll goes from the presenter to the bags client
 * and back, and replaces the item in the kept prize, so Close reports the prize as it finally
 * stands. Callbacks given to the presenter and the client hold the controller weakly and lock it
 * before use.
 */
#include "ui/screens/economy/bag_open_view_controller.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/logging/logger.h"
#include "ui/screens/economy/card_parts.h"

namespace economy {

BagOpenViewController::BagOpenViewController(engine::World& world, const std::string& view_template,
                                             BagOpenServices services)
    : framework::ViewControllerImplementation<BagOpenView>(world, view_template), _services(std::move(services)) {}

// The open and close callbacks are used up by their first call, while the post-present callback
// stays and runs on each Present.
void BagOpenViewController::Setup(OpenCallback openCallback, CloseCallback closeCallback, Action postPresentCallback) {
  _openCallback = std::move(openCallback);
  _closeCallback = std::move(closeCallback);
  _postPresentCallback = std::move(postPresentCallback);
}

main_hub::MainHubCamera* BagOpenViewController::MainCamera() {
  // The flag is set by the first call, even when no camera is found, so the scene is searched at
  // most once. The result is held weakly and reads as null once the camera is destroyed.
  if (!std::exchange(_mainCameraLookedUp, true)) {
    if (BagOpenView* view = TView()) _mainCamera = view->GetWorld().FindObjectOfType<main_hub::MainHubCamera>(true);
  }
  return _mainCamera.Get();
}

void BagOpenViewController::Present() {
  if (main_hub::MainHubCamera* camera = MainCamera()) {
    // Read before switching off, so that Dismiss leaves a camera that was already off in that
    // state.
    _mainCameraOriginalState = camera->GetCameraActive();
    camera->SetCameraActive(false);
  }
  // Both behaviours replaced here are restored in Dismiss, so each Present needs its matching
  // Dismiss.
  _services.bannerHandler.SetNotificationClickBehaviour(std::make_shared<main_hub::NullNotificationClickBehaviour>());
  _services.bannerHandler.SetNotificationEnqueueBehaviour(
      std::make_shared<main_hub::NotificationEnqueueOnlyBehaviour>());
  // Taking the callback out makes a second Present skip the set-up and keep the scene already
  // built.
  if (OpenCallback open = std::exchange(_openCallback, nullptr)) {
    const BagData bag = open();
    SetupBag(bag.AssetBagType());
    _metagameBagType = bag.MetagameBagType();
    // Must follow SetupBag: the count goes to the presenter built there and would be lost without
    // one.
    if (BagOpenView* view = TView()) view->SetupRerollsLeft(bag.MaxNumberOfRerolls());
  }
  if (_postPresentCallback) _postPresentCallback();
}

void BagOpenViewController::Dismiss() {
  if (main_hub::MainHubCamera* camera = MainCamera()) camera->SetCameraActive(_mainCameraOriginalState);
  _services.bannerHandler.RestorePreviousNotificationClickBehaviour();
  _services.bannerHandler.RestorePreviousNotificationEnqueueBehaviour();
}

// A look without a timeline template counts as missing, because no scene can be built from it. The
// fallback may be null as well, so the caller checks the result.
assets::BagAssetsPtr BagOpenViewController::LookOf(const std::string& bagType) const {
  assets::BagAssetsPtr look = _services.bagAssetsFactory.GetBagAssetsByType(bagType);
  if (look && look->bagTimelineTemplate) return look;
  core::Logger::LogError("Bag type {bagType} has no look in the bag art table: shown as {look}", bagType,
                         kWithoutBagLook);
  return _services.bagAssetsFactory.GetBagAssetsByType(kWithoutBagLook);
}

void BagOpenViewController::SetupBag(const std::string& bagType) {
  BagOpenView* view = TView();
  if (!view) return;
  const assets::BagAssetsPtr look = LookOf(bagType);
  view->Setup(look ? look->bagTimelineTemplate.value_or("") : "", look ? look->bagMaterialOverride : nullptr,
              _services.audioPlayer, &_services.itemAssetsFactory, &_services.inventoryCache, RerollRequest());
}

void BagOpenViewController::SetupWithoutBag() {
  BagOpenView* view = TView();
  if (!view) return;
  const assets::BagAssetsPtr look = _services.bagAssetsFactory.GetBagAssetsByType(kWithoutBagLook);
  view->SetupWithoutBag(look ? look->bagTimelineTemplate.value_or("") : "", look ? look->bagMaterialOverride : nullptr,
                        _services.audioPlayer, &_services.itemAssetsFactory, &_services.inventoryCache,
                        RerollRequest());
}

// Building a card can mark its item as seen, so a second call for the same new item reports it as
// not new.
std::optional<BagItemPrizeData> BagOpenViewController::PrizeData(const std::string& itemId, int32_t quantity,
                                                                 bool updatedCache) {
  return BagItemPrizeData::CreatePrizeData(itemId, quantity, _services.playerCache.LifetimeEvents(),
                                           _services.itemsConfig, _services.inventoryCache, _services.itemAssetsFactory,
                                           _services.itemAttributeFactory, updatedCache);
}

void BagOpenViewController::ShowPrizes(metagame::BagPrize prize, Action dismiss, bool updatedCache) {
  // Kept because rerolls and Close read it later. Items skipped below get no card but stay in this
  // prize, so Close still reports them.
  _bagPrize = std::move(prize);
  _dismissAction = std::move(dismiss);
  std::vector<BagItemPrizeData> cards;
  for (const metagame::BagItemPrize& item : _bagPrize->Items()) {
    if (!item.Key()) {
      core::Logger::LogError("A bag prize without item id is left out");
      continue;
    }
    if (std::optional<BagItemPrizeData> card = PrizeData(*item.Key(), item.Quantity(), updatedCache)) {
      cards.push_back(std::move(*card));
    }
  }
  SortPrizes(cards);
  ShowLeagueLine();
  if (BagOpenView* view = TView()) {
    // The presenter keeps the callback, so a shared pointer in it would hold the controller alive.
    // The lock inside keeps the controller alive only while Close runs.
    const std::weak_ptr<ViewController> self = weak_from_this();
    view->SetupPrizeAndRun(_bagPrize->SoftCurrency(), _bagPrize->HardCurrency(), std::move(cards), [this, self] {
      if (const auto keep = self.lock()) Close();
    });
  }
}

void BagOpenViewController::ShowLeagueLine() {
  BagOpenView* view = TView();
  if (!view) return;
  int32_t bonus = 0;
  std::string leagueName;
  try {
    const metagame::LeagueInfoHolder& league = _services.leaguesConfig.GetLeagueInfo(_services.leagueCache.Type());
    bonus = league.RewardBonusPercentage();
    leagueName = Localized(view->GetWorld(), _services.leagueCache.NameKey());
  } catch (const std::out_of_range&) {
    // A league the configuration lacks carries no bonus.
    core::Logger::LogWarning("League {Type} is not in the leagues config: no bonus line", _services.leagueCache.Type());
  }
  // A bonus of 10 shows the line if league rewards are enabled; a bonus of 0, which is also what
  // an unknown league leaves, hides it.
  if (bonus > 0 && _showLeagueRewards) {
    view->SetupLeague(Localized(view->GetWorld(), "league_division_perk", bonus, leagueName));
  } else {
    view->HideLeague();
  }
}

BagPresenter::RerollAction BagOpenViewController::RerollRequest() {
  // The presenter may outlive a controller that was dropped without Destroy.
  return [this, self = weak_from_this()](const std::string& itemId) {
    if (const auto keep = self.lock()) RerollItem(itemId);
  };
}

void BagOpenViewController::RerollItem(const std::string& itemId) {
  // The answer may arrive after the controller is gone; both handlers then do nothing.
  const std::weak_ptr<ViewController> self = weak_from_this();
  _services.bagsClient->RerollItem(
      _bagPrize ? _bagPrize->Id() : std::string(), itemId, Location,
      [this, self](const std::string& oldItemId, const std::string& newItemId, int32_t quantity) {
        if (const auto keep = self.lock()) UpdateRerolledItem(oldItemId, newItemId, quantity);
      },
      [this, self](const std::string& code) {
        if (const auto keep = self.lock()) RerollFailed(code);
      });
}

void BagOpenViewController::UpdateRerolledItem(const std::string& oldItemId, const std::string& newItemId,
                                               int32_t quantity) {
  if (!_bagPrize) return;
  // The view finds the card to replace by its name, not by its item id.
  const std::string oldName = _services.itemAssetsFactory.GetItemName(oldItemId);
  std::vector<metagame::BagItemPrize> items = _bagPrize->Items();
  // Removes only the first match, so a second entry with the same id stays. Entries without an id
  // never match.
  if (auto old = std::find_if(items.begin(), items.end(),
                              [&](const metagame::BagItemPrize& item) { return item.Key() == oldItemId; });
      old != items.end()) {
    items.erase(old);
  }
  items.emplace_back(newItemId, quantity);
  // Rebuilt before the view is checked, so Close reports the new item even if the view is gone.
  // The new item goes last: a, b with a rerolled to c becomes b, c.
  _bagPrize =
      metagame::BagPrize(_bagPrize->Id(), _bagPrize->SoftCurrency(), _bagPrize->HardCurrency(), std::move(items));
  BagOpenView* view = TView();
  if (!view) return;
  // False treats the new copies as not yet credited, so the card shows the whole cached count as
  // owned.
  if (std::optional<BagItemPrizeData> card = PrizeData(newItemId, quantity, false)) {
    view->UpdateRerolledCard(oldName, *card);
  } else {
    // Left out as unreadable: the phase goes on without a new card.
    view->RerollFailed();
  }
}

void BagOpenViewController::RerollFailed(const std::string& code) {
  core::Logger::LogError("Reroll of a bag card failed with {code}: the reroll is given back", code);
  if (BagOpenView* view = TView()) view->RerollFailed();
}

void BagOpenViewController::Close() {
  // Holds the controller through the callbacks, which may drop the last other reference to it; the
  // lines after them still use its members.
  const auto keep = shared_from_this();
  // The callback is emptied before it is called, so a nested or repeated Close cannot report the
  // prize twice.
  if (CloseCallback close = std::exchange(_closeCallback, nullptr); close && _bagPrize) close(*_bagPrize);
  if (Action dismiss = std::exchange(_dismissAction, nullptr)) dismiss();
  // A bag without an economy type earns no piggy bank points, and analytics counts only when
  // AddPoints returns true.
  if (_metagameBagType && _services.piggyBankCache.AddPoints(*_metagameBagType)) {
    _services.analytics.IncrementPiggyBank();
  }
}

}  // namespace economy
