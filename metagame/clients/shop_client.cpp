#include "metagame/clients/shop_client.h"

#include <cassert>
#include <stdexcept>

#include "core/logging/logger.h"
#include "metagame/clients/client_request.h"
#include "metagame/models/buy_info.h"
#include "metagame/models/int_range.h"
#include "metagame/models/pack_reward.h"

namespace metagame {
namespace {

void Call(const std::function<void()>& action) {
  if (action) action();
}

// The pack of that id in `packs`. Throws std::out_of_range for an id not held.
const PurchasePackData& PackOf(const PackMap& packs, const std::string& id) {
  const auto found = packs.find(id);
  if (found == packs.end()) throw std::out_of_range("The shop holds no pack " + id);
  return found->second;
}

// The reward's first bag type. Throws std::logic_error for a reward without bags.
std::string FirstBagType(const PackReward& reward, const std::string& id) {
  const std::optional<std::string> bag_type = reward.ChestReward().first;
  if (!bag_type) throw std::logic_error("The pack " + id + " holds no bag");
  return *bag_type;
}

core::Json PlayerParameters(const std::string& player_id, const std::string& access_token) {
  core::Json parameters = core::Json::object();
  if (!player_id.empty()) parameters["playerId"] = player_id;
  if (!access_token.empty()) parameters["accessToken"] = access_token;
  return parameters;
}

}  // namespace

ShopClient::ShopClient(const Player& player, std::shared_ptr<core::IMetagameClient> client,
                       core::IMetagameClientQueue& queue, PlayerCache& player_cache, ShopCache& shop_cache,
                       OneTimeOfferCache& one_time_offer_cache, InventoryCache& inventory_cache, BagCache& bag_cache,
                       telemetry::IAnalytics& /*analytics*/,
                       const core::IRuntimeConfiguration& /*runtime_configuration*/)
    : player_(player),
      _client(std::move(client)),
      _queue(queue),
      _playerCache(player_cache),
      _shopCache(shop_cache),
      _oneTimeOfferCache(one_time_offer_cache),
      _inventoryCache(inventory_cache),
      _rewardClaimer(player_cache, bag_cache, inventory_cache) {
  assert(_client != nullptr);
}

void ShopClient::BuyRemoteOfferWithCurrency(RemoteOffer& offer, bool use_gems, RemoteOfferSuccess success) {
  const std::optional<ShopCache::Payment> paid = _shopCache.Pay(offer.BuyInfo(), use_gems);
  if (!paid) {
    // Nothing was charged, so nothing is granted or bought.
    core::Logger::LogError("Remote offer {offerId} could not be paid", offer.Id());
    return;
  }
  const ClaimedReward claimed = _rewardClaimer.ClaimOfferReward(offer);
  _queue.Request(kBuyRemotePackRoute,
                 BodyOf({{"offerID", offer.Id()}, {"packID", offer.Pack().Id()}, {"forceGems", use_gems}}), nullptr,
                 nullptr);
  if (success) success(claimed, ClampToInt32(paid->SoftCurrency), paid->HardCurrency);
  transaction_finished_.Raise();
}

void ShopClient::UpdateShop(UpdateSuccess success, UpdateFailure failure) {
  _client->Request(
      kGetPlayerStoreRoute, PlayerParameters(player_.Id(), player_.AccessToken()),
      life_.Guard([success = std::move(success)](const core::Json& answer) {
        if (success) success(answer);
      }),
      life_.Guard([failure = std::move(failure)](const std::string&, const std::string& code, const core::Json& data) {
        if (failure) failure(data, code);
      }));
}

void ShopClient::RefreshShop() {
  UpdateShop([this](const core::Json& answer) { ApplyRefresh(answer); }, nullptr);
}

void ShopClient::TryRefreshShop() {
  loading_shop_.Raise();
  waiting_for_refresh_ = true;
  core::IMetagameClientQueue::RequestOptions options;
  options.MaxRetries = kRefreshMaxRetries;
  _queue.Request(kGetPlayerStoreRoute, options,
                 BodyOf(PlayerParameters(player_.Id(), _playerCache.PlayerAccessToken())),
                 life_.Guard([this](const core::Json& answer) {
                   const bool applied = ApplyRefresh(answer);
                   waiting_for_refresh_ = false;
                   if (applied) loaded_shop_.Raise();
                 }),
                 // A reload that failed for good lets the next expiry check ask again.
                 life_.Guard([this](const std::string&, const core::Json&) { waiting_for_refresh_ = false; }));
}

bool ShopClient::ApplyRefresh(const core::Json& answer) {
  return TryRead(kGetPlayerStoreRoute,
                 [&] {
                   _shopCache.RefreshCache(answer);
                   return true;
                 })
      .has_value();
}

void ShopClient::BuySkinWithId(const std::string& pack_id, Action success, Action failure) {
  const PurchasePackData& pack = PackOf(_shopCache.ShopSkins(), pack_id);
  const std::optional<std::string> skin = pack.Reward().SkinReward();
  if (!skin) throw std::logic_error("The pack " + pack_id + " holds no skin");
  _playerCache.RemoveHardCurrency(pack.BuyInfo().HardCurrency());
  _inventoryCache.EarnSkin(*skin);
  QueueBuyPack(
      pack_id, [success = std::move(success)](const core::Json&) { Call(success); },
      [failure = std::move(failure)](const std::string&, const core::Json&) { Call(failure); });
  transaction_finished_.Raise();
}

void ShopClient::BuyCardWithId(const std::string& pack_id, Action success) {
  const PlayerStoreDeal deal = _shopCache.GetStoreItem(pack_id);
  const std::optional<std::string> card = deal.Reward().ItemReward().first;
  if (!card) throw std::logic_error("The deal " + pack_id + " holds no card");
  // Read before the card is earned: the price of a card owned grows per purchase.
  const bool owned = !deal.IsGift() && _inventoryCache.HasItem(*card);
  _playerCache.RemoveHardCurrency(deal.ItemCost(owned));
  _inventoryCache.EarnItem(*card, 1);
  _shopCache.UpdateBoughtStoreItem(pack_id);
  QueueBuyPack(pack_id, [success = std::move(success)](const core::Json&) { Call(success); });
  transaction_finished_.Raise();
}

void ShopClient::BuyConsumableWithId(const std::string& pack_id, Action success, Action failure) {
  const PurchasePackData& pack = PackOf(_shopCache.ShopConsumables(), pack_id);
  _playerCache.RemoveHardCurrency(pack.BuyInfo().HardCurrency());
  _inventoryCache.EarnItems(pack.Reward().Items());
  QueueBuyPack(
      pack_id, [success = std::move(success)](const core::Json&) { Call(success); },
      [failure = std::move(failure)](const std::string& code, const core::Json& data) {
        // The caches already hold the pack: a refused or unreadable answer must leave a trace.
        LogRefused(code, FailureMessage(data));
        Call(failure);
      });
  transaction_finished_.Raise();
}

void ShopClient::BuyBagPackWithId(const std::string& id, BagSuccess success, CodeFailure failure) {
  const PurchasePackData& pack = PackOf(_shopCache.ShopBags(), id);
  const std::string bag_type = FirstBagType(pack.Reward(), id);
  _playerCache.RemoveHardCurrency(pack.BuyInfo().HardCurrency());
  QueueBuyPack(id, life_.Guard([this, bag_type, success = std::move(success)](const core::Json&) {
    OpenBoughtBag(bag_type, success);
  }),
               [failure = std::move(failure)](const std::string& code, const core::Json&) {
                 if (failure) failure(code);
               });
}

void ShopClient::BuyCoinsPackWithId(const std::string& id, Action success) {
  const PurchasePackData& pack = PackOf(_shopCache.ShopCoins(), id);
  _playerCache.AddSoftCurrency(pack.Reward().SoftCurrency());
  _playerCache.RemoveHardCurrency(pack.BuyInfo().HardCurrency());
  QueueBuyPack(id, [success = std::move(success)](const core::Json&) { Call(success); });
  transaction_finished_.Raise();
}

void ShopClient::BuyGiftPackWithId(const std::string& pack_id, GiftSuccess success) {
  const PlayerStoreDeal deal = _shopCache.GetStoreItem(pack_id);
  const std::optional<std::string> bag_type = deal.Reward().ChestReward().first;
  _shopCache.UpdateBoughtStoreItem(pack_id);
  _inventoryCache.EarnItems(deal.Reward().Items());
  _playerCache.AddReward(deal.Reward());
  QueueBuyPack(pack_id, life_.Guard([this, bag_type, success = std::move(success)](const core::Json&) {
    if (!bag_type) {
      if (success) success(std::nullopt);
      return;
    }
    // Only the first bag type is opened.
    OpenBoughtBag(*bag_type, [success](const BagPrize& prize, const std::string&) {
      if (success) success(prize);
    });
  }));
  transaction_finished_.Raise();
}

void ShopClient::BuyTemporaryPack(const std::string& id, TemporaryPackSuccess success) {
  const networking::MatchEndOfferMessage offer = _oneTimeOfferCache.GetOffer();
  if (id != offer.Id) {
    throw std::logic_error("trying to buy a one time offer " + id + " that is different from current offer " +
                           offer.Id);
  }
  _playerCache.AddSoftCurrency(offer.SoftCurrencyReward);
  _playerCache.AddHardCurrency(offer.HardCurrencyReward);
  _playerCache.RemoveSoftCurrency(offer.SoftCurrencyCost);
  _playerCache.RemoveHardCurrency(offer.HardCurrencyCost);
  _queue.Request(
      kBuyTemporaryPackRoute, BodyOf({{"itemID", id}}),
      [success = std::move(success)](const core::Json& answer) {
        const auto read = TryRead(kBuyTemporaryPackRoute, [&] {
          const core::Json& pack = core::Get<core::Json>(answer, "pack");
          return std::make_pair(BuyInfo(core::Get<core::Json>(pack, "buyInfo")),
                                PackReward(core::Get<core::Json>(pack, "reward")));
        });
        if (!read || !success) return;
        success(read->first.SoftCurrency(), read->first.HardCurrency(), read->second.SoftCurrency(),
                read->second.HardCurrency());
      },
      nullptr);
  transaction_finished_.Raise();
}

void ShopClient::ConvertGemsToPayCoins(int32_t coins, Action success) {
  // Paying the whole amount with gems allowed leaves the coins at 0 and the
  // lacking part paid in gems; giving the amount back tops the balance up.
  if (_shopCache.Pay(coins, 0, true)) {
    _playerCache.AddSoftCurrency(coins);
  } else {
    core::Logger::LogError("{coins} coins could not be bought with gems", coins);
  }
  _queue.Request(
      kConvertGemsToPayCoinsRoute, BodyOf({{"coins", coins}}),
      [success = std::move(success)](const core::Json&) { Call(success); }, nullptr);
  transaction_finished_.Raise();
}

void ShopClient::OpenBoughtBag(const std::string& bag_type, BagSuccess success) {
  core::IMetagameClientQueue::RequestOptions options;
  options.ErrorHandlingStrategy = core::MetagameErrorHandlingStrategy::Recover;
  _queue.Request(kOpenPendingChestRoute, options, BodyOf(core::Json::object()),
                 life_.Guard([this, bag_type, success = std::move(success)](const core::Json& answer) {
                   const std::optional<BagPrize> prize =
                       TryRead(kOpenPendingChestRoute, [&] { return BagPrize(answer); });
                   if (!prize) return;
                   if (success) success(*prize, bag_type);
                   transaction_finished_.Raise();
                 }),
                 nullptr);
}

void ShopClient::QueueBuyPack(const std::string& id, core::QueueSuccess success, core::QueueFailure failure) {
  _queue.Request(kBuyPackRoute, BodyOf({{"itemID", id}}), std::move(success), std::move(failure));
}

}  // namespace metagame
