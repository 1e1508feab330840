/*
 * Runs the screen that lists the cards of one item category and lets the player open, equip or
 * upgrade one. Setup turns a deck slot into a category, then a cell is created and filled for each
 * sorted item. Tapping an owned cell opens one info popup, kept in _cardInfoVc, whose callbacks
 * lead to equipping or upgrading. An upgrade is paid in coins, or through a second popup with gems
 * for the missing coins; both ways show the result view and then send the request. Callbacks that
 * reach the controller are wrapped by Guarded, because popups and effects may call back later.
 */
#include "ui/screens/team/equip_card_view_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/caches/metagame_cache_utils.h"
#include "metagame/models/int_range.h"
#include "platform/ui/tween_shortcuts.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/ui_extensions.h"

namespace team {

namespace {

// Runs an optional callback. Calling an empty std::function throws, and many hooks here may be
// left unset or passed as nullptr.
void Call(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

// ---- EquipCardView ----

void EquipCardView::Awake() {
  if (auto* button = _closeButton.Get()) {
    // Reads _close at the moment of the tap, so the handler may be set or replaced after the view
    // has woken.
    button->AddListener([this] { Call(_close); });
  }
}

// Stops the running pop-in, whose tweens act on the cards' transforms.
void EquipCardView::OnDestroy() { _popIn.Kill(); }

// Gives null when the view has no container or the world lacks the card template, so callers must
// check. A new card is also appended to _cards as a weak handle; its position in that list is its
// grid position for the pop-in, so cards must be created in display order.
economy::ItemCardView* EquipCardView::CreateCard() {
  engine::GameObject* container = _cardContainer.Get();
  if (!container || !GetWorld().HasTemplate(_cardTemplate)) return nullptr;
  auto* card = GetWorld().Instantiate<economy::ItemCardView>(_cardTemplate, container);
  if (card) _cards.emplace_back(card);
  return card;
}

void EquipCardView::SetHeader(const std::string& categoryName, const std::string& completion) {
  economy::SetText(_categoryName, categoryName);
  economy::SetText(_completionLabel, completion);
}

// The content starts a third of the way into the frame's own transition: with a 0.9 s transition
// it waits 0.3 s. Without an enter transition it starts at once. contentEntered goes to the
// content effect, or is called immediately when there is none, so work that waits on it still
// happens.
void EquipCardView::PlayEnter(Action contentEntered) {
  framework::effects::FxActionPlayer* enter = _enterTransition.Get();
  if (enter) enter->Play(0.0);
  const double contentDelay = enter ? enter->GetDuration() / 3.0 : 0.0;
  if (auto* content = _contentEnterTransition.Get()) {
    content->Play(contentDelay, std::move(contentEntered));
  } else {
    Call(contentEntered);
  }
}

// Leaves by playing the enter transition backwards. With no transition the completion runs at
// once, so closing doesn't depend on the template having the effect.
void EquipCardView::PlayExit(Action completion) {
  if (auto* enter = _enterTransition.Get()) {
    enter->PlayReverse(0.0, std::move(completion));
  } else {
    Call(completion);
  }
}

void EquipCardView::PlayCardsPopUpAnimation(float initialDelay) {
  // Ends a pop-in still under way, so that two sequences don't scale the same cards.
  _popIn.Kill();
  _popIn = ui::Sequence::Create(GetWorld());
  for (size_t index = 0; index < _cards.size(); ++index) {
    economy::ItemCardView* card = _cards[index].Get();
    // A destroyed or hidden card is skipped but keeps its index, so the cards after it still start
    // by their true place in the grid.
    if (!card || !card->GetGameObject().ActiveInHierarchy()) continue;
    const auto row = static_cast<float>(index / kGridColumns);
    const auto column = static_cast<float>(index % kGridColumns);
    engine::Transform& transform = card->GetGameObject().GetTransform();
    // Shrinks the card now, not when its tween starts; otherwise it would show at full size until
    // its delay had passed.
    transform.SetLocalScale(engine::Vector3::Zero());
    // The delay grows with the distance from the top left cell, so the cards appear in a wave. The
    // first cell starts at initialDelay, the one at row 1, column 1 about 1.41 steps later, and
    // the one at row 0, column 2 two steps later.
    _popIn.Insert(initialDelay + kCardPopStepSeconds * std::hypot(row, column),
                  ui::TweenScale(transform, 1.0f, kCardPopSeconds));
  }
  _popIn.SetLink(GetGameObject());
}

// ---- Sort ----

bool ComesBefore(const EquipCardSortKey& a, const EquipCardSortKey& b) {
  // Earlier tours come first whatever the rarity; within a tour the lower rarity value comes
  // first, and characters that still tie follow their own order.
  if (a.tourNumber != b.tourNumber) return a.tourNumber < b.tourNumber;
  if (a.rarity != b.rarity) return a.rarity < b.rarity;
  if (a.isCharacter && b.isCharacter) return a.characterOrder < b.characterOrder;
  // Ties must answer false both ways, as a sort needs a strict order. The stable sort then leaves
  // such items as the config listed them.
  return false;
}

// An item without an unlock tour counts as tour 0 and so sorts before the items of later tours.
// The same number is used for sorting, for the locked card and for its message.
int32_t UnlockTourNumber(const metagame::IToursConfig& tours, const gameplay_data::ItemConfig& config) {
  const std::optional<std::string>& tourId = config.MetagameInfo().UnlockTourId();
  if (!tourId) return 0;
  // The index is checked first so that GetTourById is asked only for a tour the config has.
  if (tours.GetTourIndex(*tourId) < 0) {
    core::Logger::LogError("Item {item} unlocks in tour {tour}, which no tour has: counted as tour 0", config.Id(),
                           *tourId);
    return 0;
  }
  return tours.GetTourById(*tourId).TourNumber();
}

// ---- EquipCardViewController ----

EquipCardViewController::EquipCardViewController(engine::World& world, const std::string& viewTemplate,
                                                 EquipCardServices services)
    : ViewControllerImplementation(world, viewTemplate), _services(std::move(services)) {
  if (EquipCardView* view = TView())
    view->SetCloseHandler(Guarded([](EquipCardViewController& self) { self.Close(); }));
}

// Wraps an action so that it does nothing once this controller is gone. The wrapper holds only a
// weak handle to _alive, so it doesn't keep the controller alive, and it checks that handle before
// touching the raw pointer. Use it for any callback that may outlive this object.
EquipCardViewController::Action EquipCardViewController::Guarded(std::function<void(EquipCardViewController&)> action) {
  return [this, alive = std::weak_ptr<bool>(_alive), action = std::move(action)] {
    if (!alive.expired()) action(*this);
  };
}

void EquipCardViewController::Setup(gameplay_data::ItemType itemType, Action closeAction) {
  _closeCallback = std::move(closeAction);
  // Falls back to the slot's own type; an equipped item that the config knows replaces it with the
  // item's type.
  gameplay_data::ItemType category = itemType;
  const gameplay_data::PlayerItemInfoPtr slot = _services.inventoryCache.ActiveDeck().TryGetItemInfo(itemType);
  // The order of the tests matters: the slot may be null and its item id may be empty, and either
  // must be ruled out before the id is looked up.
  if (slot && slot->ItemId() && _services.itemConfigs->HasItem(*slot->ItemId())) {
    category = _services.itemConfigs->GetItemConfig(*slot->ItemId())->MetagameInfo().Type();
  } else {
    core::Logger::LogWarning("The active deck holds no known item in slot {slot}: listing that slot's type",
                             gameplay_data::ItemTypeName(itemType));
  }
  SetupAllCards(category);
}

void EquipCardViewController::SetupAllCards(gameplay_data::ItemType category) {
  EquipCardView* view = TView();
  if (!view) return;
  struct Entry {
    EquipCardSortKey key;
    ItemConfigPtr config;
  };
  // Each entry keeps its sort key, so tours and character order are looked up once per item and
  // not again in every comparison.
  std::vector<Entry> entries;
  for (const auto& [id, config] : _services.itemConfigs->GetAllItemsOfType(category)) {
    const bool isCharacter = config->IsCharacter();
    // Only characters have an order to look up; other items get 0, which ComesBefore doesn't read
    // for them.
    entries.push_back({{UnlockTourNumber(_services.toursConfig, *config), config->MetagameInfo().Rarity(), isCharacter,
                        isCharacter ? _services.itemAssets.GetCharacterOrder(id) : 0},
                       config});
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return ComesBefore(a.key, b.key); });

  int32_t owned = 0;
  for (const Entry& entry : entries) {
    economy::ItemCardView* card = view->CreateCard();
    if (!card) continue;
    const std::string& id = entry.config->Id();
    if (_services.inventoryCache.HasItem(id)) {
      ++owned;
      SetupOwnedCard(*card, entry.config, _services.inventoryCache.GetPlayerItemInfo(id));
      // Only owned cells are kept here, as they are the ones whose equipped mark EquipCardClicked
      // has to clear.
      _itemIdToCell[id] = card;
    } else {
      SetLockedCard(*card, entry.config);
    }
  }
  // Completion counts owned cards against the whole category: 3 owned of 12 gives "3/12".
  view->SetHeader(_services.texts.GetLocalizedString(shared::UIExtensions::GetString(category), {}),
                  std::to_string(owned) + "/" + std::to_string(entries.size()));
}

bool EquipCardViewController::IsEquipped(const std::string& itemId) const {
  const auto ids = _services.inventoryCache.ActiveDeck().EquippedItemsIds();
  // The deck's ids are optional, so the id is wrapped to compare like with like; a slot without an
  // item never matches.
  return std::find(ids.begin(), ids.end(), std::optional<std::string>(itemId)) != ids.end();
}

// Fills a cell from the item's current record and sets its tap action. It serves both the first
// listing and the refresh after an upgrade, so everything that depends on the level is worked out
// again here.
void EquipCardViewController::SetupOwnedCard(economy::ItemCardView& card, const ItemConfigPtr& config,
                                             const ItemPtr& item) {
  const std::string& id = config->Id();
  const int level = item->Level();
  card.SetupDeckInternalCard(config->MetagameInfo().Rarity(), _services.itemAssets.GetItemSprite(id), item->IsNew(),
                             IsEquipped(id), _services.itemAssets.GetItemName(id),
                             _services.itemAttributes.GetItemRelevantAttributes(*config, level),
                             config->GetDisplayLevel(level), config->IsMaxLevel(level), item->CopiesOwned(),
                             config->MetagameInfo().GetCopiesForNextLevel(level));
  // Captures the config and a weak handle to the cell, but not the record: the record is fetched
  // again at the tap, since the level, copies and new mark may have changed since the cell was
  // filled.
  card.SetupClickCallback(
      Guarded([config, target = engine::Weak<economy::ItemCardView>(&card)](EquipCardViewController& self) {
        if (economy::ItemCardView* live = target.Get()) {
          self.CardClicked(config, self._services.inventoryCache.GetPlayerItemInfo(config->Id()), live);
        }
      }));
}

// A card the player doesn't own opens no popup; a tap only shows a message with the tour number
// that unlocks it.
void EquipCardViewController::SetLockedCard(economy::ItemCardView& card, const ItemConfigPtr& config) {
  const int32_t tourNumber = UnlockTourNumber(_services.toursConfig, *config);
  card.SetupDeckInternalLockedCard(config->MetagameInfo().Rarity(), _services.itemAssets.GetItemSprite(config->Id()),
                                   tourNumber);
  card.SetupClickCallback(Guarded([tourNumber](EquipCardViewController& self) {
    self._services.wireframe.ShowMessage(
        self._services.texts.GetLocalizedString(kLockedCardKey, {services::LocalizationArgument(tourNumber)}), nullptr);
  }));
}

void EquipCardViewController::CardClicked(const ItemConfigPtr& config, const ItemPtr& item,
                                          economy::ItemCardView* card) {
  // The popup is filled before the item is marked as seen, because its setup reads the new mark
  // from the record.
  DisplayCardInfoView(config, card);
  if (item->IsNew()) {
    _services.playerClient->MarkItemAsSeen(config->Id(), nullptr);
    card->SetAsNotNew();
  }
}

void EquipCardViewController::DisplayCardInfoView(const ItemConfigPtr& config, economy::ItemCardView* card) {
  // One popup at a time: a second tap in the same frame opens none.
  if (_cardInfoVc) return;
  auto popup = config->IsCharacter() ? _services.screens.CreateUpgradeCharacterViewController(&_services.wallet)
                                     : _services.screens.CreateUpgradeCardViewController(&_services.wallet);
  _cardInfoVc = popup;
  // The popup stores the callbacks below. A strong pointer to it inside them would make it own
  // itself and never be freed, so they hold weak ones.
  const std::weak_ptr<UpgradeCardViewController> weakPopup = popup;
  const engine::Weak<economy::ItemCardView> weakCard(card);
  popup->SetCallbacks(Guarded([weakPopup](EquipCardViewController& self) {
                        if (auto open = weakPopup.lock()) open->SelfDismiss();
                        // Clearing the field is what allows the next tap to open a popup; the
                        // equip callback does the same.
                        self._cardInfoVc = nullptr;
                      }),
                      // The record as it stands now: an earlier upgrade from this popup changed it.
                      Guarded([weakPopup, config, weakCard](EquipCardViewController& self) {
                        if (auto open = weakPopup.lock()) {
                          self.UpgradeCardClicked(open, config,
                                                  self._services.inventoryCache.GetPlayerItemInfo(config->Id()),
                                                  weakCard.Get(), nullptr, nullptr);
                        }
                      }),
                      Guarded([weakPopup, config, weakCard](EquipCardViewController& self) {
                        // Equips first, so the cells show the new choice by the time the popup
                        // goes away.
                        self.EquipCardClicked(config, weakCard.Get());
                        Call(self._cardInfoViewClose);
                        if (auto open = weakPopup.lock()) open->SelfDismiss();
                        self._cardInfoVc = nullptr;
                      }));
  // Tells the owner when the popup begins to close, apart from the callback above that dismisses
  // it.
  popup->SetStartCloseCallback(Guarded([](EquipCardViewController& self) { Call(self._cardInfoViewClose); }));
  UpdateUpgradeCardViewController(*popup, config);
  Call(_cardInfoViewOpen);
  PresentViewController(popup);
}

// Fills the popup from the record in the cache, both before it is shown and again after an upgrade
// request. The item must be owned, since its record is used without a check.
void EquipCardViewController::UpdateUpgradeCardViewController(UpgradeCardViewController& popup,
                                                              const ItemConfigPtr& config) {
  const std::string& id = config->Id();
  const ItemPtr item = _services.inventoryCache.GetPlayerItemInfo(id);
  const int level = item->Level();
  const gameplay_data::ItemInfo& info = config->MetagameInfo();
  const auto current = _services.itemAttributes.GetItemRelevantAttributes(*config, level);
  const auto next = _services.itemAttributes.GetItemRelevantAttributes(*config, config->GetNextLevel(level));
  const auto max = _services.itemAttributes.GetItemRelevantAttributes(*config, config->GetMaxLevel());
  const bool equipped = IsEquipped(id);
  popup.SetupCard(_services.itemAssets.GetItemName(id), info.GetMetagameItemUpgradeInfo(level).SoftCurrencyCost,
                  _services.itemAssets.GetItemSprite(id), info.Rarity(), config->GetDisplayLevel(level),
                  config->GetDisplayMaxLevel(), item->CopiesOwned(), info.GetCopiesForNextLevel(level), item->IsNew(),
                  equipped, current);
  // The next level's values are passed only when the upgrade can be made with the copies owned.
  // Otherwise the current values stand in for them, so the popup previews no gain.
  popup.SetupAttributes(current, config->IsUpgradeAvailable(level, item->CopiesOwned()) ? next : current, max);
  popup.UpdateEquippedState(equipped);
}

void EquipCardViewController::EquipCardClicked(const ItemConfigPtr& config, economy::ItemCardView* card) {
  _services.playerClient->EquipItem(config->Id(), _services.inventoryCache.ActiveDeckId(), kLocation, nullptr, false);
  // Clears the mark on all live owned cells before setting the new one. The chosen cell is among
  // them, so the other order would wipe its mark again.
  for (const auto& [id, cell] : _itemIdToCell) {
    if (economy::ItemCardView* live = cell.Get()) live->UpdateEquippedState(false);
  }
  if (card) card->UpdateEquippedState(true);
}

// Pays with coins when there are enough, else offers to cover the gap with gems. openPopup and
// closePopup are optional hooks around that offer; the info popup passes none.
void EquipCardViewController::UpgradeCardClicked(const std::shared_ptr<UpgradeCardViewController>& popup,
                                                 const ItemConfigPtr& config, const ItemPtr& item,
                                                 economy::ItemCardView* card, Action openPopup, Action closePopup) {
  const std::string id = config->Id();
  const int32_t cost = config->MetagameInfo().GetMetagameItemUpgradeInfo(item->Level()).SoftCurrencyCost;
  const int64_t coins = _services.playerCache.SoftCurrency();
  metagame::IPlayerClient& client = *_services.playerClient;
  // Having exactly the price is enough.
  if (coins >= cost) {
    // The result view works out its before and after from the item's current level, so it is
    // presented before the request can change the record.
    PresentUpgradeView(*popup, item, config);
    RequestUpgradeCard(
        config, card, popup, [&client](const std::string& itemId, Action done) { client.UpgradeItem(itemId, done); },
        cost, 0);
    return;
  }
  // With a cost of 500 and 380 coins, 120 are missing, and only those 120 are converted to a gem
  // price.
  const int64_t missing = cost - coins;
  const std::optional<int32_t> gems =
      metagame::MetagameCacheUtils::ConvertSoftCurrencyToHardCurrency(_services.shopCache, missing);
  // Without a rate there is no price to show, so the upgrade stops here with nothing sent.
  if (!gems) {
    core::Logger::LogError("No coin rate prices {missing} missing coins: upgrade of {item} not offered", missing, id);
    return;
  }
  const int32_t gemPrice = *gems;
  auto buyCoins = _services.screens.CreateBuyCoinsPopupViewController(&_services.wallet);
  const std::weak_ptr<economy::BuyCoinsPopUpViewController> weakBuy = buyCoins;
  const std::weak_ptr<UpgradeCardViewController> weakPopup = popup;
  const engine::Weak<economy::ItemCardView> weakCard(card);
  buyCoins->SetupView(metagame::ClampToInt32(missing), gemPrice);
  buyCoins->SetupCallbacks(
      Guarded([weakBuy, weakPopup, weakCard, config, item, id, coins, gemPrice, closePopup,
               &client](EquipCardViewController& self) {
        if (auto open = weakBuy.lock()) open->SelfDismiss();
        auto cardPopup = weakPopup.lock();
        // If the card popup has gone in the meantime there is nothing to present on, and the
        // upgrade is not requested.
        if (!cardPopup) return;
        telemetry::IAnalytics& analytics = self._services.analytics;
        // The gem balance is read when the player confirms, while the price and the coin amount
        // stay as they were when the offer opened.
        if (self._services.playerCache.HardCurrency() < gemPrice) {
          analytics.CancelBuyUpgrade(id, metagame::ClampToInt32(coins), gemPrice, kNotEnoughGems, kUpgradeLocation);
          analytics.CancelUpgradeCard(id, metagame::ClampToInt32(coins), gemPrice, kNotEnoughGems);
          auto promotion = self._services.screens.CreateGemsPromotionViewController(&self._services.wallet);
          const std::weak_ptr<economy::GemsPromotionViewController> weakPromotion = promotion;
          promotion->SetupView(gemPrice, kUpgradeLocation);
          // Needs no Guarded: it uses only the captured hook and the weak popup, not the
          // controller.
          promotion->SetupCallbacks(
              [closePopup, weakPromotion] {
                Call(closePopup);
                if (auto open = weakPromotion.lock()) open->SelfDismiss();
              },
              nullptr);
          cardPopup->PresentViewController(promotion);
          return;
        }
        self.PresentUpgradeView(*cardPopup, item, config);
        // Reports the coins held plus the gem price as the cost. In the example above that is 380
        // coins and the gems for the other 120.
        self.RequestUpgradeCard(
            config, weakCard.Get(), cardPopup,
            [&client](const std::string& itemId, Action done) { client.UpgradeItemWithGems(itemId, done); },
            metagame::ClampToInt32(coins), gemPrice);
      }),
      Guarded([weakBuy, id, coins, gemPrice, closePopup](EquipCardViewController& self) {
        Call(closePopup);
        if (auto open = weakBuy.lock()) open->SelfDismiss();
        self._services.analytics.CancelBuyUpgrade(id, metagame::ClampToInt32(coins), gemPrice, kRejectBuyWithGems,
                                                  kUpgradeLocation);
        self._services.analytics.CancelUpgradeCard(id, metagame::ClampToInt32(coins), gemPrice, kRejectBuyWithGems);
      }),
      [openPopup] { Call(openPopup); });
  popup->PresentViewController(buyCoins);
}

// Shows the step from the item's current level to the next one. It takes the parent as an
// argument, and callers pass the info popup, so the result appears on top of it.
void EquipCardViewController::PresentUpgradeView(framework::ViewController& parent, const ItemPtr& item,
                                                 const ItemConfigPtr& config) {
  Call(_upgradeViewOpen);
  const std::string& id = config->Id();
  const int level = item->Level();
  const int nextLevel = config->GetNextLevel(level);
  const gameplay_data::ItemInfo& info = config->MetagameInfo();
  auto result = _services.screens.CreateUpgradeItemViewController(&_services.wallet);
  result->Setup(_services.itemAssets.GetItemName(id), _services.itemAssets.GetItemSprite(id), info.Rarity(),
                config->GetDisplayLevel(level), config->GetDisplayMaxLevel(), item->CopiesOwned(),
                info.GetCopiesForNextLevel(level), info.GetCopiesForNextLevel(nextLevel),
                _services.itemAttributes.GetItemRelevantAttributes(*config, level),
                _services.itemAttributes.GetItemRelevantAttributes(*config, nextLevel));
  const std::weak_ptr<economy::UpgradeItemViewController> weakResult = result;
  result->SetDismissCallback(Guarded([weakResult](EquipCardViewController& self) {
    Call(self._upgradeViewClose);
    if (auto open = weakResult.lock()) open->SelfDismiss();
  }));
  parent.PresentViewController(result);
}

// Sends the upgrade through the given request, which decides between coins and gems, then
// refreshes the cell and the popup. The analytics wait for the client's done callback; the refresh
// doesn't, and reads the record as the cache holds it when the request call returns.
void EquipCardViewController::RequestUpgradeCard(const ItemConfigPtr& config, economy::ItemCardView* card,
                                                 const std::shared_ptr<UpgradeCardViewController>& popup,
                                                 const RequestAction& request, int32_t coinCost, int32_t gemCost) {
  const std::string id = config->Id();
  telemetry::IAnalytics& analytics = _services.analytics;
  // This callback captures the analytics and plain values, not the controller, so an upgrade
  // confirmed after the screen has closed is still reported. The analytics object must therefore
  // outlive the request.
  request(id, [&analytics, id, coinCost, gemCost] {
    analytics.BuyUpgrade(id, coinCost, gemCost, kUpgradeLocation);
    analytics.UpgradeCard(id, coinCost, gemCost);
    // Spending is logged as a negative change, and a currency that wasn't used is left out: an
    // upgrade paid fully in coins logs no gem change.
    if (coinCost > 0) analytics.CoinsVariation(-static_cast<int64_t>(coinCost), kVariationKind);
    if (gemCost > 0) analytics.GemsVariation(-gemCost, kVariationKind);
  });
  if (card) SetupOwnedCard(*card, config, _services.inventoryCache.GetPlayerItemInfo(id));
  if (popup) UpdateUpgradeCardViewController(*popup, config);
}

// Replaces all four hooks at once; an empty one is skipped when its moment comes. They are read
// when called, so popups opened earlier use the new ones too.
void EquipCardViewController::UpgradeCallbackSetup(Action upgradeViewOpen, Action upgradeViewClose,
                                                   Action cardInfoViewOpen, Action cardInfoViewClose) {
  _upgradeViewOpen = std::move(upgradeViewOpen);
  _upgradeViewClose = std::move(upgradeViewClose);
  _cardInfoViewOpen = std::move(cardInfoViewOpen);
  _cardInfoViewClose = std::move(cardInfoViewClose);
}

void EquipCardViewController::CloseCardInfoViewIfAlive() {
  // Only asks the popup to close. The field is cleared in the callbacks set by
  // DisplayCardInfoView.
  if (_cardInfoVc) _cardInfoVc->Close();
}

void EquipCardViewController::Present() {
  EquipCardView* view = TView();
  if (!view) return;
  _services.wallet.AddOnView(*view);
  // The camera is turned off only after the content has entered, so the scene behind stays drawn
  // while the screen is still moving in.
  view->PlayEnter(Guarded([](EquipCardViewController& self) {
    if (auto* camera = self._services.camera.Get()) camera->SetCameraActive(false);
  }));
}

void EquipCardViewController::Close() {
  // Turned on before the exit plays, so the scene is there again as the screen moves away. The
  // close callback waits for the end of the exit.
  if (auto* camera = _services.camera.Get()) camera->SetCameraActive(true);
  EquipCardView* view = TView();
  if (!view) return;
  view->PlayExit(Guarded([](EquipCardViewController& self) { Call(self._closeCallback); }));
}

void EquipCardViewController::Dismiss() {
  // Repeats what Close does for the camera, as a dismissal may come without Close and would
  // otherwise leave the camera off.
  if (auto* camera = _services.camera.Get()) camera->SetCameraActive(true);
  if (EquipCardView* view = TView()) _services.wallet.RemoveFromView(*view);
}

}  // namespace team
