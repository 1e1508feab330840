#include "metagame/clients/shop_client.h"

#include <cassert>
#include <memory>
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

// What a purchase changed in the wallet at the call. A refusal gives exactly
// that back once; an answer that still comes (the queue sent the purchase
// again) applies it once more.
class WalletChange {
 public:
  // Made before the purchase changes the wallet; Measure once it has.
  explicit WalletChange(const PlayerCache& cache) : coins_(cache.SoftCurrency()), gems_(cache.HardCurrency()) {}

  void Measure(const PlayerCache& cache) {
    coins_ = cache.SoftCurrency() - coins_;
    gems_ = cache.HardCurrency() - gems_;
  }
  void Undo(PlayerCache& cache) {
    if (!applied_) return;
    applied_ = false;
    cache.AddSoftCurrency(-coins_);
    cache.AddHardCurrency(-gems_);
  }
  void Redo(PlayerCache& cache) {
    if (applied_) return;
    applied_ = true;
    cache.AddSoftCurrency(coins_);
    cache.AddHardCurrency(gems_);
  }

 private:
  int64_t coins_;
  int32_t gems_;
  bool applied_ = true;
};

// The failure of a purchase that `change` made: the refusal is logged, the
// wallet put back, then `then` (may be empty) runs with the code.
core::QueueFailure UndoOnRefusal(const ClientLife& life, PlayerCache& cache, std::shared_ptr<WalletChange> change,
                                 std::function<void(const std::string&)> then) {
  return life.Guard(
      [&cache, change = std::move(change), then = std::move(then)](const std::string& code, const core::Json& data) {
        LogRefused(code, FailureMessage(data));
        change->Undo(cache);
        if (then) then(code);
      });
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
  auto change = std::make_shared<WalletChange>(_playerCache);
  const std::optional<ShopCache::Payment> paid = _shopCache.Pay(offer.BuyInfo(), use_gems);
  if (!paid) {
    // Nothing was charged, so nothing is granted or bought.
    core::Logger::LogError("Remote offer {offerId} could not be paid", offer.Id());
    return;
  }
  const ClaimedReward claimed = _rewardClaimer.ClaimOfferReward(offer);
  change->Measure(_playerCache);
  // A refusal puts back the price and the reward's currencies; its goods stay until the next refresh.
  _queue.Request(kBuyRemotePackRoute,
                 BodyOf({{"offerID", offer.Id()}, {"packID", offer.Pack().Id()}, {"forceGems", use_gems}}),
                 life_.Guard([this, change](const core::Json&) { change->Redo(_playerCache); }),
                 UndoOnRefusal(life_, _playerCache, change, nullptr));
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
  auto change = std::make_shared<WalletChange>(_playerCache);
  _playerCache.RemoveHardCurrency(pack.BuyInfo().HardCurrency());
  change->Measure(_playerCache);
  QueueBuyPack(id, life_.Guard([this, bag_type, change, success = std::move(success)](const core::Json&) {
    change->Redo(_playerCache);
    OpenBoughtBag(bag_type, success);
  }),
               // Nothing was bought: the gems taken go back.
               UndoOnRefusal(life_, _playerCache, change, std::move(failure)));
}

void ShopClient::BuyCoinsPackWithId(const std::string& id, Action success) {
  const PurchasePackData& pack = PackOf(_shopCache.ShopCoins(), id);
  auto change = std::make_shared<WalletChange>(_playerCache);
  _playerCache.AddSoftCurrency(pack.Reward().SoftCurrency());
  _playerCache.RemoveHardCurrency(pack.BuyInfo().HardCurrency());
  change->Measure(_playerCache);
  QueueBuyPack(id, life_.Guard([this, change, success = std::move(success)](const core::Json&) {
    change->Redo(_playerCache);
    Call(success);
  }),
               UndoOnRefusal(life_, _playerCache, change, nullptr));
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

void ShopClient::BuyTemporaryPack(const std::string& id, TemporaryPackSuccess success, CodeFailure failure) {
  const networking::MatchEndOfferMessage offer = _oneTimeOfferCache.GetOffer();
  if (id != offer.Id) {
    throw std::logic_error("trying to buy a one time offer " + id + " that is different from current offer " +
                           offer.Id);
  }
  if (buying_temporary_pack_) {
    // The offer stays in the cache until the first purchase is answered: a second one would pay twice.
    core::Logger::LogWarning("One time offer {offerId} is being bought already: not bought again", id);
    return;
  }
  auto change = std::make_shared<WalletChange>(_playerCache);
  _playerCache.AddSoftCurrency(offer.SoftCurrencyReward);
  _playerCache.AddHardCurrency(offer.HardCurrencyReward);
  _playerCache.RemoveSoftCurrency(offer.SoftCurrencyCost);
  _playerCache.RemoveHardCurrency(offer.HardCurrencyCost);
  change->Measure(_playerCache);
  buying_temporary_pack_ = true;
  _queue.Request(
      kBuyTemporaryPackRoute, BodyOf({{"itemID", id}}),
      life_.Guard([this, change, success = std::move(success)](const core::Json& answer) {
        buying_temporary_pack_ = false;
        change->Redo(_playerCache);
        const auto read = TryRead(kBuyTemporaryPackRoute, [&] {
          const core::Json& pack = core::Get<core::Json>(answer, "pack");
          return std::make_pair(BuyInfo(core::Get<core::Json>(pack, "buyInfo")),
                                PackReward(core::Get<core::Json>(pack, "reward")));
        });
        if (!read || !success) return;
        success(read->first.SoftCurrency(), read->first.HardCurrency(), read->second.SoftCurrency(),
                read->second.HardCurrency());
      }),
      // Refused: the wallet is put back; the offer stays to be bought again.
      UndoOnRefusal(life_, _playerCache, change, [this, failure = std::move(failure)](const std::string& code) {
        buying_temporary_pack_ = false;
        if (failure) failure(code);
      }));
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
