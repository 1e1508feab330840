// The shop tab's purchase flows: one popup per tap over the hub, the gems
// checked first, the caches changed by the shop client at once, the gain
// flown in from the tapped cell, the analytics sent on the answer.

#include <string>
#include <utility>

#include "core/logging/logger.h"
#include "ui/screens/shared/purchase_broker.h"
#include "ui/screens/shop/shop_buy_rookie_consumable_limited_view_controller.h"
#include "ui/screens/shop/shop_confirm_buy_currency_view_controller.h"
#include "ui/screens/shop/shop_view_controller.h"

namespace shop {

namespace {

// A tap handler checks the tapped record against the shop cache or the catalogue, builds a popup,
// wires its callbacks and presents it over the hub. Buying hands a PurchaseBroker two lambdas: one
// changes the caches through the shop client, the other deals with missing gems. Callbacks keep a
// weak pointer to the popup and copies of the record and the cell's position, so the cell itself
// is not needed after the tap. The flows share the caches in _services and the sections in
// _sections. The client call has to come before a section refresh or a fly-in, because both read
// the balances and counts it has just changed.
template <typename TCell>
engine::Vector3 PositionOf(TCell* cell) {
  // A null cell gives a default vector, so a tap without a cell still runs the whole flow. The
  // position is read at the tap because refreshing a section later may replace its cells.
  return cell ? cell->GetTransform().Position() : engine::Vector3{};
}

// Scans the deals for the first one with this pack id and answers null when there is none. The
// callers look the deal up again for each tap or purchase instead of keeping the pointer, as a
// claim or a store update changes the deals.
const metagame::PlayerStoreDeal* FindDeal(const metagame::IShopCacheReadonly& shop, const std::string& packId) {
  for (const metagame::PlayerStoreDeal& deal : shop.ShopItems()) {
    if (deal.PackId() == packId) return &deal;
  }
  return nullptr;
}

}  // namespace

void ShopViewController::ShowMessage(const std::string& text) { _services.wireframe.ShowMessage(text, nullptr); }

// The error code becomes the argument of the generic text: with code ZET-503 the text is
// generic_error filled with ZET-503.
void ShopViewController::ShowUnexpectedError(const std::string& code) {
  ShowMessage(_services.texts.GetLocalizedString("generic_error", {code}));
}

// Closing twice, or closing with an empty pointer, does nothing, because the lock then fails.
// Flows without a screen rely on this when they share a failure handler with flows that have one.
void ShopViewController::ClosePopup(const std::weak_ptr<framework::IViewController>& popup) {
  // Held here: dismissing drops the parent's reference.
  if (const std::shared_ptr<framework::IViewController> held = popup.lock()) {
    held->DismissViewController();
    held->Destroy();
  }
}

// Used before a popup is built and again just before some purchases: the shop cache can be updated
// while the popup is open, and a pack that has gone must not be requested.
bool ShopViewController::HasPack(const metagame::PackMap& packs, const std::string& packId, const char* what) {
  if (packs.find(packId) != packs.end()) return true;
  core::Logger::LogWarning("The shop holds no {What} pack {PackId}: nothing bought", std::string(what), packId);
  return false;
}

// Call this after the gain has been credited. The counters start from the balance minus the gain,
// so with 12600 coins held after a gift of 100 the animation starts at 12500 and adds 100. Called
// before the credit, it would start 100 too low. A gain of zero still runs its animation with
// zero.
void ShopViewController::RunFlyIns(int64_t coins, int32_t gems, engine::Vector3 position) {
  shared::IWalletViewController* wallet = _services.wallet;
  if (!wallet) return;
  wallet->RunCoinsAnimation(_services.playerCache.SoftCurrency() - coins, static_cast<int32_t>(coins), position,
                            nullptr);
  wallet->RunGemsAnimation(_services.playerCache.HardCurrency() - gems, gems, position, nullptr);
}

// The promotion is presented by the popup that ran short, not by the hub, so that popup stays open
// beneath it and the player can try again after closing the promotion.
void ShopViewController::DisplayGemsPromotionPopup(framework::IViewController& host, int32_t gemsMissing,
                                                   const std::string& location) {
  const std::shared_ptr<main_hub::IGemsPromotionViewController> popup =
      _services.screens.CreateGemsPromotionViewController(_services.wallet);
  if (!popup) return;
  popup->SetupView(gemsMissing, location);
  const std::weak_ptr<framework::IViewController> weak = popup;
  // The popup stores this callback, so it captures a weak pointer. A shared one would make the
  // popup own itself and it would never be freed.
  popup->SetupCallbacks(Guarded([this, weak] { ClosePopup(weak); }), nullptr);
  host.PresentViewController(popup);
}

// ---- Coin pack ----

void ShopViewController::CoinsPackClickedCallback(const ShopCoinsInfo& info, ShopCoinsViewCell* cell) {
  if (!HasPack(_services.shopCache.ShopCoins(), info.cellId, "coins")) return;
  const std::shared_ptr<ShopConfirmBuyCurrencyViewController> popup =
      _services.screens.CreateShopBuyCoinsController(info, _services.wallet);
  if (!popup) return;
  const engine::Vector3 position = PositionOf(cell);
  const std::weak_ptr<framework::IViewController> weak = popup;
  // Both callbacks are set before the popup is presented, so it is never on screen with a button
  // that does nothing.
  popup->CloseFunction = Guarded([this, weak] { ClosePopup(weak); });
  popup->BuyFunction = Guarded([this, weak, info, position] {
    // The popup closes before the purchase, and the pack is looked up a second time because the
    // shop may have changed since the tap. The captured record still supplies the id, price and
    // reward.
    const auto buy = [this, weak, info, position] {
      ClosePopup(weak);
      if (!HasPack(_services.shopCache.ShopCoins(), info.cellId, "coins")) return;
      telemetry::IAnalytics& analytics = _services.analytics;
      // The answer handler captures the analytics and a copy of the record but not the tab, so the
      // purchase is still reported when the player has left the shop by the time the server
      // answers.
      _services.shopClient.BuyCoinsPackWithId(info.cellId, [&analytics, info] {
        analytics.BuyCoins(info.cellId, info.cellPrice, Location);
        analytics.CoinsVariation(info.cellReward, "CoinsPackReward");
        analytics.GemsVariation(-info.cellPrice, "CoinsPackOnShop");
      });
      if (_services.wallet) {
        // The client has already credited the coins here, before the server's answer, so
        // subtracting the reward gives the balance to count up from.
        _services.wallet->RunCoinsAnimation(_services.playerCache.SoftCurrency() - info.cellReward, info.cellReward,
                                            position, nullptr);
      }
    };
    // The cancel is reported even when the popup has gone; the promotion needs the popup as its
    // host and is skipped without it.
    const auto shortfall = [this, weak, info](int32_t gemsMissing) {
      _services.analytics.CancelBuyCoins(info.cellId, info.cellPrice, "NotEnoughGems", Location);
      if (const auto held = weak.lock()) DisplayGemsPromotionPopup(*held, gemsMissing, Location);
    };
    // The broker compares the price with the gems held and runs one of the two lambdas. A balance
    // equal to the price is enough; 20 gems short calls shortfall with 20.
    shared::PurchaseBroker(_services.playerCache, _services.shopCache)
        .ShopPurchaseWithHardCurrency(info.cellPrice, buy, shortfall);
  });
  _services.hub.PresentViewController(popup);
}

// ---- Bag ----

void ShopViewController::BagClickedCallback(const shared::ShopBagsInfo& info, ShopBagsViewCell* cell) {
  if (!HasPack(_services.shopCache.ShopBags(), info.cellId, "bag")) return;
  const std::shared_ptr<ShopBuyBagsPopupController> popup =
      _services.screens.CreateShopBuyBagsPopupController(info, _services.wallet);
  if (!popup) return;
  const engine::Vector3 position = PositionOf(cell);
  const std::weak_ptr<framework::IViewController> weak = popup;
  popup->CloseFunction = Guarded([this, weak] { ClosePopup(weak); });
  popup->BuyFunction = Guarded([this, weak, info, position] {
    // Nothing is bought at this point. The gems have been checked, but the purchase is sent when
    // the bag screen calls its open callback, so a bag screen that cannot be built costs nothing.
    const auto buy = [this, weak, info, position] {
      ClosePopup(weak);
      ShowBagOpen(info, position);
    };
    const auto shortfall = [this, weak, info](int32_t gemsMissing) {
      _services.analytics.CancelBuyBag(info.cellId, info.cellPrice, "NotEnoughGems", Location);
      if (const auto held = weak.lock()) DisplayGemsPromotionPopup(*held, gemsMissing, Location);
    };
    shared::PurchaseBroker(_services.playerCache, _services.shopCache)
        .ShopPurchaseWithHardCurrency(info.cellPrice, buy, shortfall);
  });
  _services.hub.PresentViewController(popup);
}

// Presents the bag screen and leaves the purchase to its open callback. A pack without a chest in
// its reward stops here, since the screen needs a bag type to show.
void ShopViewController::ShowBagOpen(const shared::ShopBagsInfo& info, engine::Vector3 position) {
  const metagame::PackMap& packs = _services.shopCache.ShopBags();
  const auto pack = packs.find(info.cellId);
  if (pack == packs.end() || pack->second.Reward().Chests().empty()) {
    core::Logger::LogWarning("The shop holds no bag pack {PackId} with a bag: nothing bought", info.cellId);
    return;
  }
  // The first chest of the reward names the bag; further chests in the same reward do not affect
  // what the screen shows.
  const std::string bagType = pack->second.Reward().Chests().begin()->first;
  const std::shared_ptr<main_hub::IBagOpenViewController> screen = _services.screens.CreateBagOpenViewController();
  if (!screen) return;
  const std::weak_ptr<main_hub::IBagOpenViewController> weak = screen;
  // The screen calls this when the player opens the bag. It sends the purchase and answers at once
  // with the bag to draw, while the prizes arrive later through success.
  const auto open = [this, weak, info, bagType, position] {
    telemetry::IAnalytics& analytics = _services.analytics;
    // This handler is not wrapped in Guarded, because the three reports must go out even after the
    // tab has gone. It therefore checks the alive token itself before using the tab to show the
    // prize.
    const auto success = [this, &analytics, weak, info, position, alive = std::weak_ptr<bool>(_alive)](
                             const metagame::BagPrize& prize, const std::string&) {
      // The spent gems and the purchase are reported before the opened bag, so the events read in
      // the order things happened.
      analytics.GemsVariation(-info.cellPrice, "BagOpenOnShop");
      analytics.BuyBag(info.cellId, info.cellPrice, Location);
      analytics.OpenPendingBag(prize, "ShopBag");
      if (!alive.expired()) ShowBagPrize(weak, prize, position);
    };
    // The bag screen cannot be left without prizes: a refusal takes it away.
    const auto failure = Guarded([this, weak](const std::string& code) {
      ShowUnexpectedError(code);
      ClosePopup(weak);
    });
    _services.shopClient.BuyBagPackWithId(info.cellId, success, failure);
    // The same type names the bag's art and the bag itself, and the zero allows no rerolls.
    return main_hub::BagData(bagType, bagType, 0);
  };
  metagame::IBagsClient& bags = _services.bagsClient;
  // The second callback credits the prizes and captures just the bags client, so it does not
  // depend on the tab still being there.
  screen->Setup(
      open, [&bags](const metagame::BagPrize& prize) { bags.ApplyOpeningChestRewards(prize, nullptr); }, nullptr);
  _services.hub.PresentViewController(screen);
}

// Shows prizes on a bag screen that is already presented; if the screen has gone, nothing is
// shown. Purchased bags and gift bags both end here.
void ShopViewController::ShowBagPrize(const std::weak_ptr<main_hub::IBagOpenViewController>& screen,
                                      const metagame::BagPrize& prize, engine::Vector3 position) {
  const std::shared_ptr<main_hub::IBagOpenViewController> held = screen.lock();
  if (!held) return;
  // When the player leaves the prizes, the coins and gems fly in first and the screen closes after
  // them. The prize is copied into the callback because the caller's reference ends with the
  // answer.
  held->ShowDrawnPrizes(prize, Guarded([this, screen, prize, position] {
                          RunFlyIns(prize.SoftCurrency(), prize.HardCurrency(), position);
                          ClosePopup(screen);
                        }));
}

// ---- Free gift ----

void ShopViewController::GiftCardsClickedCallback(const ShopCardsInfo& info, ShopDealCardsViewCell* cell) {
  // The deal is read from the cache and not from the tapped record, so the claim count below is
  // the current one even if the cell was drawn earlier.
  const metagame::PlayerStoreDeal* deal = FindDeal(_services.shopCache, info.packId);
  if (!deal) {
    core::Logger::LogWarning("The shop holds no deal {PackId}: nothing claimed", info.packId);
    return;
  }
  // A limit of 1 with a count of 1 is already claimed, and so is any count above the limit.
  if (deal->PurchaseCount() >= deal->PurchaseLimit()) {
    ShowMessage(Text("shop_item_claimed_message"));
    return;
  }
  const engine::Vector3 position = PositionOf(cell);
  // Copied: the claim changes the deal.
  const metagame::PackReward reward = deal->Reward();
  // Chests are tried first, then items, then plain currency, and one branch runs. A gift of 100
  // coins and a chest takes the chest branch, which is told about the coins and handles them with
  // the same single request.
  const auto claim = [this, info, reward, position] {
    // One claim per tap: a second one would credit the gift again.
    if (reward.HasChests()) {
      // The bag the server opens; a mixed gift's record may not name it.
      ShopCardsInfo bagGift = info;
      bagGift.chestType = reward.ChestReward().first.value_or(info.chestType);
      ClaimGiftChests(bagGift, position, reward.HasCurrency());
    } else if (reward.HasItems()) {
      ClaimGiftItems(info, reward, position);
    } else if (reward.HasCurrency()) {
      ClaimGiftCurrencies(info, position);
    }
    // The section is redrawn after the claim has changed the deal. For a chest gift the request
    // waits for the bag to open, so this redraw can still show the gift unclaimed.
    if (_sections.deals) _sections.deals->ResetCells();
  };
  // A gift goes through the broker like a paid purchase, at the deal's price for a card not owned.
  // The shortfall lambda is empty: no cancel is reported and no promotion shown.
  shared::PurchaseBroker(_services.playerCache, _services.shopCache)
      .ShopPurchaseWithHardCurrency(deal->ItemCost(false), claim, [](int32_t) {});
}

// Gems and coins are reported apart, each with a claim event and a balance event, and an amount of
// zero sends neither. A gift of 100 coins and no gems therefore sends two events, both about
// coins.
void ShopViewController::SendGiftCurrencies(const ShopCardsInfo& info) {
  if (info.gems > 0) {
    _services.analytics.ClaimFreeGift(0, info.gems, "", "");
    _services.analytics.GemsVariation(info.gems, "ShopFreeGift");
  }
  if (info.coins >= 1) {
    _services.analytics.ClaimFreeGift(info.coins, 0, "", "");
    _services.analytics.CoinsVariation(info.coins, "ShopFreeGift");
  }
}

// Builds the failure handler shared by the three kinds of gift. The currency and item claims pass
// an empty pointer, which makes the close a no-op; the chest claim passes its bag screen so that a
// refusal removes it.
metagame::IShopClient::CodeFailure ShopViewController::GiftRefused(std::weak_ptr<framework::IViewController> screen) {
  // The client gave the gift back: it shows to be claimed again.
  return Guarded([this, screen = std::move(screen)](const std::string& code) {
    ShowUnexpectedError(code);
    ClosePopup(screen);
    if (_sections.deals) _sections.deals->ResetCells();
  });
}

// The request is sent first and the fly-in starts without waiting for the answer, because the
// client credits the balance at once. The analytics wait for the answer.
void ShopViewController::ClaimGiftCurrencies(const ShopCardsInfo& info, engine::Vector3 position) {
  _services.shopClient.BuyGiftPackWithId(
      info.packId, Guarded([this, info](const std::optional<metagame::BagPrize>&) { SendGiftCurrencies(info); }),
      GiftRefused({}));
  RunFlyIns(info.coins, info.gems, position);
}

// The reward screen opens straight away while the request is under way. On the answer, the
// inventory is read afresh so that the report lists the cards as they stand after the claim.
void ShopViewController::ClaimGiftItems(const ShopCardsInfo& info, const metagame::PackReward& reward,
                                        engine::Vector3 position) {
  _services.shopClient.BuyGiftPackWithId(info.packId, Guarded([this, info](const std::optional<metagame::BagPrize>&) {
                                           const std::string itemId = info.itemId.value_or("");
                                           _services.analytics.ClaimFreeGift(0, 0, itemId, "");
                                           std::vector<gameplay_data::PlayerItemInfo> items;
                                           for (const auto& [id, item] : _services.inventoryCache.Inventory()) {
                                             // Inventory entries can be null and are skipped
                                             // before being dereferenced.
                                             if (item) items.push_back(*item);
                                           }
                                           _services.analytics.GiftCardVar(items, itemId, info.giftQuantity);
                                         }),
                                         GiftRefused({}));
  ShowGiftRewardOpen(reward, position);
}

// Reuses the bag screen without its bag, going directly to the final prizes. The claim has already
// been sent, so if no screen can be built the gift is still claimed and merely not shown.
void ShopViewController::ShowGiftRewardOpen(const metagame::PackReward& reward, engine::Vector3 position) {
  const std::shared_ptr<main_hub::IBagOpenViewController> screen = _services.screens.CreateBagOpenViewController();
  if (!screen) return;
  const std::weak_ptr<main_hub::IBagOpenViewController> weak = screen;
  const metagame::BagPrize prize = reward.AsBagPrize();
  screen->SetupWithoutBag();
  screen->ShowFinalPrizes(prize, Guarded([this, weak, prize, position] {
                            RunFlyIns(prize.SoftCurrency(), prize.HardCurrency(), position);
                            ClosePopup(weak);
                          }));
  _services.hub.PresentViewController(screen);
}

// Presents the bag screen first and sends the claim from its open callback. If no screen can be
// built, nothing is claimed and the gift stays available.
void ShopViewController::ClaimGiftChests(const ShopCardsInfo& info, engine::Vector3 position, bool withCurrency) {
  const std::shared_ptr<main_hub::IBagOpenViewController> screen = _services.screens.CreateBagOpenViewController();
  if (!screen) return;
  const std::weak_ptr<main_hub::IBagOpenViewController> weak = screen;
  const std::string bagType = info.chestType;
  const auto open = [this, weak, info, bagType, position, withCurrency] {
    _services.shopClient.BuyGiftPackWithId(
        info.packId,
        Guarded([this, weak, info, bagType, position, withCurrency](const std::optional<metagame::BagPrize>& prize) {
          // The chest is reported as one claim and the currency of a mixed gift as another, both
          // before the check for a prize, since the claim itself has succeeded either way.
          _services.analytics.ClaimFreeGift(0, 0, "", bagType);
          if (withCurrency) SendGiftCurrencies(info);
          if (!prize) {
            // No bag opened: nothing to show, and the screen cannot be left without prizes.
            ClosePopup(weak);
            return;
          }
          _services.analytics.OpenPendingBag(*prize, "ShopFreeGift");
          ShowBagPrize(weak, *prize, position);
        }),
        GiftRefused(weak));
    // The gift's coins and gems were credited with the claim.
    if (withCurrency) RunFlyIns(info.coins, info.gems, position);
    return main_hub::BagData(bagType, bagType, 0);
  };
  metagame::IBagsClient& bags = _services.bagsClient;
  screen->Setup(
      open, [&bags](const metagame::BagPrize& prize) { bags.ApplyOpeningChestRewards(prize, nullptr); }, nullptr);
  _services.hub.PresentViewController(screen);
}

// ---- Deal card ----

void ShopViewController::ItemCardsClickedCallback(const ShopCardsInfo& info, ShopDealCardsViewCell* /*cell*/) {
  const metagame::IToursConfig& tours = _services.toursConfig;
  const std::optional<metagame::TourConfig> highest = _services.playerCache.HighestUnlockedTour(tours);
  // An empty minimum tour means no lock, and a player without any unlocked tour on record is let
  // through as well. Otherwise the deal is locked while the highest unlocked tour ranks below the
  // minimum, and the message gives that tour's number.
  if (!info.minTour.empty() && highest && tours.IsTourLowerThan(highest->TourId(), info.minTour)) {
    ShowMessage(
        _services.texts.GetLocalizedString("shop_item_locked_message", {tours.GetTourById(info.minTour).TourNumber()}));
    return;
  }
  // The catalogue entry is checked before a popup is built, because filling the popup in needs it.
  if (!info.itemId || !_services.itemConfigs.GetItemConfig(*info.itemId)) {
    core::Logger::LogWarning("Deal {PackId} names no item of the catalogue: no popup", info.packId);
    return;
  }
  const std::shared_ptr<ShopBuyCardViewController> popup =
      info.cellType == gameplay_data::ItemType::Character
          ? _services.screens.CreateShopBuyCharacterViewController(_services.wallet)
          : _services.screens.CreateShopBuyCardViewController(_services.wallet);
  if (!popup) return;
  SetupItemCardInfoView(popup, info);
  _services.hub.PresentViewController(popup);
}

// Fills the popup from the current inventory each time it runs: on opening, after a purchase and
// after a refusal. Each run also replaces the buy callback, so the next tap is priced by whether
// the card is owned now.
void ShopViewController::SetupItemCardInfoView(const std::weak_ptr<ShopBuyCardViewController>& popup,
                                               const ShopCardsInfo& info) {
  const std::shared_ptr<ShopBuyCardViewController> held = popup.lock();
  const gameplay_data::ItemConfigPtr entry = info.itemId ? _services.itemConfigs.GetItemConfig(*info.itemId) : nullptr;
  if (!held || !entry) return;
  const std::string& itemId = *info.itemId;
  const metagame::IInventoryCacheReadonly& inventory = _services.inventoryCache;
  const bool ownedAtTap = inventory.HasItem(itemId);
  // A card the player does not own is shown from this blank record; for an owned one the
  // inventory's record replaces it.
  gameplay_data::PlayerItemInfo copy(itemId, 0, 0, false, true);
  if (const gameplay_data::PlayerItemInfoPtr owned = inventory.GetPlayerItemInfo(itemId)) copy = *owned;
  const gameplay_data::PlayerItemInfoPtr equippedItem = inventory.GetEquippedItem(entry->MetagameInfo().Type());
  const bool equipped = equippedItem && equippedItem->ItemId() == itemId;
  const auto now = _services.itemAttributes.GetItemRelevantAttributes(*entry, copy.Level());
  const auto top = _services.itemAttributes.GetItemRelevantAttributes(*entry, entry->GetMaxLevel());
  held->SetupCard(info.title, info.price, info.sprite, info.cellRarity, entry->GetDisplayLevel(copy.Level()),
                  entry->GetDisplayMaxLevel(), copy.CopiesOwned(),
                  entry->MetagameInfo().GetCopiesForNextLevel(copy.Level()), info.cardsAvailableToPurchase, !ownedAtTap,
                  equipped, !info.purchaseLimitReached, now);
  held->SetupAttributes(now, top);
  // The popup keeps both callbacks, so they hold it weakly. The ownership is captured by value,
  // which fixes the price and the new-card report for the coming tap.
  held->SetCallbacks(Guarded([this, popup] { ClosePopup(popup); }),
                     Guarded([this, popup, info, ownedAtTap] { PurchaseDealCard(popup, info, ownedAtTap); }));
}

// Looks up the deal and the catalogue entry again, as either may have gone since the popup was
// filled. The popup stays open after a purchase so the player can buy another copy.
void ShopViewController::PurchaseDealCard(const std::weak_ptr<ShopBuyCardViewController>& popup,
                                          const ShopCardsInfo& info, bool ownedAtTap) {
  const metagame::PlayerStoreDeal* deal = FindDeal(_services.shopCache, info.packId);
  const gameplay_data::ItemConfigPtr entry = info.itemId ? _services.itemConfigs.GetItemConfig(*info.itemId) : nullptr;
  if (!deal || !entry) {
    core::Logger::LogWarning("The shop holds no deal {PackId}: nothing bought", info.packId);
    return;
  }
  const std::string itemId = *info.itemId;
  // The price of the card as it was when the popup opened.
  const int32_t cost = deal->ItemCost(ownedAtTap);
  const auto buy = [this, popup, info, itemId, cost, ownedAtTap, entry] {
    telemetry::IAnalytics& analytics = _services.analytics;
    _services.shopClient.BuyCardWithId(
        info.packId,
        [&analytics, itemId, cost, ownedAtTap] {
          analytics.BuyCard(itemId, cost, Location, !ownedAtTap);
          analytics.GemsVariation(-cost, "BuyCardOnShop");
          analytics.StoreContents();
        },
        // The client took the card back: the popup and the deal show it to be bought again.
        Guarded([this, popup, info, itemId](const std::string& code) {
          ShowUnexpectedError(code);
          if (!_sections.deals) return;
          const ShopCardsInfo again = _sections.deals->GetCellInfo(itemId);
          SetupItemCardInfoView(popup, again.itemId ? again : info);
          _sections.deals->ResetCells();
        }));
    // The reveal is for a first copy. On a second purchase from the refilled popup ownedAtTap is
    // true and it is skipped.
    if (!ownedAtTap) _services.cardReveal.UnlockCard(*entry, 0);
    if (_sections.deals) {
      // Read after the client call, so that the remaining copies and the purchase limit already
      // count this purchase.
      const ShopCardsInfo next = _sections.deals->GetCellInfo(itemId);
      if (const std::shared_ptr<ShopBuyCardViewController> held = popup.lock()) {
        held->SetupCardPrice(cost, next.cardsAvailableToPurchase, !next.purchaseLimitReached);
        held->PlayBuyAnimation(nullptr);
      }
      // The next tap sees the card owned and its new price.
      SetupItemCardInfoView(popup, next.itemId ? next : info);
      _sections.deals->ResetCells();
    }
  };
  const auto shortfall = [this, popup, itemId, cost](int32_t gemsMissing) {
    _services.analytics.CancelBuyCard(itemId, cost, "NotEnoughGems", Location);
    if (const auto held = popup.lock()) DisplayGemsPromotionPopup(*held, gemsMissing, Location);
  };
  shared::PurchaseBroker(_services.playerCache, _services.shopCache).ShopPurchaseWithHardCurrency(cost, buy, shortfall);
}

// ---- Strings ----

void ShopViewController::ConsumableClickedCallback(const economy::ShopConsumableInfo& info) {
  const gameplay_data::ItemConfigPtr entry = _services.itemConfigs.GetItemConfig(info.cellId);
  if (!entry) {
    core::Logger::LogWarning("String {ItemId} is not in the catalogue: no popup", info.cellId);
    return;
  }
  const metagame::IInventoryCacheReadonly& inventory = _services.inventoryCache;
  const bool ownedAtTap = inventory.HasItem(info.cellId);
  if (info.IsRookie()) {
    const std::shared_ptr<ShopBuyRookieConsumableLimitedViewController> popup =
        _services.screens.CreateShopBuyRookieConsumableLimitedViewController(_services.wallet);
    if (!popup) return;
    const std::weak_ptr<ShopBuyRookieConsumableLimitedViewController> weak = popup;
    popup->Setup(info.cellRewardedQuantity, info.cellPrice, Guarded([this, weak, info, ownedAtTap] {
                   const std::shared_ptr<ShopBuyRookieConsumableLimitedViewController> held = weak.lock();
                   if (!held) return;
                   // The rookie's record is both the pack bought and the string reported, so it is
                   // passed twice. The last argument plays the animation, and the popup closes
                   // when that ends.
                   PurchaseString(weak, *held, info, info, ownedAtTap, Guarded([this, weak] {
                                    if (const auto shown = weak.lock()) {
                                      shown->PlayBuyAnimation(Guarded([this, weak] { ClosePopup(weak); }));
                                    }
                                  }));
                 }),
                 Guarded([this, weak] { ClosePopup(weak); }));
    _services.hub.PresentViewController(popup);
    return;
  }
  const std::shared_ptr<economy::ConsumableInfoViewController> popup =
      _services.screens.CreateConsumableInfoViewController(_services.wallet, false);
  if (!popup) return;
  const std::weak_ptr<economy::ConsumableInfoViewController> weak = popup;
  popup->SetupAttributes(_services.itemAttributes.GetConsumableRelevantAttributes(*entry));
  const gameplay_data::PlayerItemInfoPtr active = inventory.ActiveString();
  const bool equipped = active && active->ItemId() == info.cellId;
  // Here the two records differ: pack is the cell tapped inside the popup and sets what is
  // charged, info is the string the popup was opened for.
  const economy::ShopConsumableCellAction buyMore =
      Guarded([this, weak, info, ownedAtTap](const economy::ShopConsumableInfo& pack) {
        if (const auto held = weak.lock()) PurchaseString(weak, *held, pack, info, ownedAtTap, nullptr);
      });
  popup->SetupConsumable(info.cellTitle, _services.itemAssets.GetStringDescription(info.cellId),
                         inventory.GetCopiesOwned(info.cellId), info.cellId, _services.itemAssets, inventory,
                         GetConsumablesInfo(info), buyMore, false, equipped, false);
  popup->SetCallbacks(Guarded([this, weak] { ClosePopup(weak); }), nullptr);
  _services.hub.PresentViewController(popup);
}

// Collects the shop's packs whose first reward item is this string. Each cell starts as a copy of
// the tapped record, keeping its title and look, and takes its id, quantity and price from the
// pack: a pack of 10 for 40 gems becomes a cell of quantity 10 and price 40.
std::vector<economy::ShopConsumableInfo> ShopViewController::GetConsumablesInfo(
    const economy::ShopConsumableInfo& info) {
  std::vector<economy::ShopConsumableInfo> packs;
  for (const auto& [id, pack] : _services.shopCache.ShopConsumables()) {
    const auto& items = pack.Reward().Items();
    if (items.empty() || items.begin()->first != info.cellId) continue;
    economy::ShopConsumableInfo cell = info;
    cell.packId = id;
    cell.cellQuantity = items.begin()->second;
    cell.cellRewardedQuantity = items.begin()->second;
    cell.cellPrice = pack.BuyInfo().HardCurrency();
    packs.push_back(std::move(cell));
  }
  return packs;
}

// popup and buyer are the same object seen through two interfaces. buyer is a plain reference, so
// the caller must hold the popup's shared pointer while the purchase runs; both callers do.
void ShopViewController::PurchaseString(const std::weak_ptr<framework::IViewController>& popup,
                                        economy::IShopConsumableBuy& buyer, const economy::ShopConsumableInfo& bought,
                                        const economy::ShopConsumableInfo& string, bool ownedAtTap,
                                        std::function<void()> onComplete) {
  const auto buy = [this, &buyer, bought, string, ownedAtTap, onComplete] {
    if (!HasPack(_services.shopCache.ShopConsumables(), bought.packId, "string")) return;
    telemetry::IAnalytics& analytics = _services.analytics;
    // The rookie popup sells a pack of its rewarded quantity.
    const int32_t amount = bought.IsRookie() ? bought.cellRewardedQuantity : bought.cellQuantity;
    _services.shopClient.BuyConsumableWithId(
        bought.packId,
        [&analytics, bought, string, ownedAtTap, amount] {
          // The report carries the price of the string's shop record, while the gem variation
          // carries what was charged. Opening from a 15-gem record and buying a 40-gem pack
          // reports 15 here and -40 below.
          analytics.BuyConsumable(string.cellId, amount, string.cellPrice, Location, !ownedAtTap);
          analytics.GemsVariation(-bought.cellPrice, "ConsumablePackOnShop");
        },
        // The client took the strings back: the section shows the count held again.
        Guarded([this] {
          if (_sections.strings) _sections.strings->UpdateCells();
        }));
    if (_sections.strings) _sections.strings->UpdateCells();
    // The count held is read after the client has added the strings, so the popup shows the new
    // total.
    buyer.UpdateInformation(bought.cellQuantity, _services.inventoryCache.GetCopiesOwned(string.cellId), true);
    if (onComplete) onComplete();
  };
  const auto shortfall = [this, popup, string](int32_t gemsMissing) {
    _services.analytics.CancelBuyConsumable(string.cellId, string.cellPrice, "NotEnoughGems", Location);
    if (const auto held = popup.lock()) DisplayGemsPromotionPopup(*held, gemsMissing, Location);
  };
  shared::PurchaseBroker(_services.playerCache, _services.shopCache)
      .ShopPurchaseWithHardCurrency(bought.cellPrice, buy, shortfall);
}

// ---- Skin ----

void ShopViewController::SkinCardsClickedCallback(const std::string& skinId) {
  const framework::ViewControllerPtr screen = _services.screens.CreateSkinPreviewViewController(
      skinId, true, Guarded([this] {
        // The camera reference is weak, so the hub's camera may have gone by the time the preview
        // closes. It is turned to the shop and then switched off, as the shop page keeps it off
        // while shown.
        if (main_hub::MainHubCamera* camera = _services.camera.Get()) {
          camera->ShowShopCamera();
          camera->SetCameraActive(false);
        }
        // The cells are refreshed before the view because UpdateView drops a skins section with no
        // cards left, and the refresh is what brings that state up to date.
        UpdateCells();
        UpdateView();
      }));
  if (screen) _services.hub.PresentViewController(screen);
}

}  // namespace shop
