/*
 * Applies purchases to the local caches first and sends them to the backend afterwards. A buying
 * method looks up and checks its pack, creates a LocalChange, moves currency and goods, calls
 * Measure, queues its route and raises transaction_finished_; a bag pack raises it only once its
 * prize has been read. The LocalChange is shared by the two callbacks of the request, so the
 * answer can accept it or a refusal can undo it. Reloads reach the shop cache through
 * ApplyRefresh, either straight from the connection or through the queue, and only the queued one
 * drives the waiting flag and the loading events.
 */
#include "metagame/clients/shop_client.h"

#include <cassert>
#include <memory>
#include <stdexcept>

#include "core/logging/logger.h"
#include "metagame/clients/client_request.h"
#include "metagame/clients/local_change.h"
#include "metagame/models/buy_info.h"
#include "metagame/models/int_range.h"
#include "metagame/models/pack_reward.h"

namespace metagame {
namespace {

// Invoking an empty std::function throws std::bad_function_call, so optional callbacks go through
// this test.
void Call(const std::function<void()>& action) {
  if (action) action();
}

// The pack of that id in `packs`. Throws std::out_of_range for an id not held.
const PurchasePackData& PackOf(const PackMap& packs, const std::string& id) {
  const auto found = packs.find(id);
  if (found == packs.end()) throw std::out_of_range("The shop holds no pack " + id);
  // The reference points into the map passed in, not to a copy. Callbacks that run later should
  // therefore capture the strings they need, as the bag purchase does with its bag type, and not
  // the pack.
  return found->second;
}

// The reward's first bag type. Throws std::logic_error for a reward without bags.
std::string FirstBagType(const PackReward& reward, const std::string& id) {
  const std::optional<std::string> bag_type = reward.ChestReward().first;
  if (!bag_type) throw std::logic_error("The pack " + id + " holds no bag");
  return *bag_type;
}

// An empty value leaves its key out instead of sending an empty string: id "p1" with no token
// gives {"playerId": "p1"}, and two empty values give an object without keys.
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
  // Tests the member because the parameter has been moved from by now and is null. With NDEBUG
  // defined the check is compiled out.
  assert(_client != nullptr);
}

void ShopClient::BuyRemoteOfferWithCurrency(RemoteOffer& offer, bool use_gems, RemoteOfferSuccess success) {
  auto change = std::make_shared<LocalChange>(_playerCache);
  const std::optional<ShopCache::Payment> paid = _shopCache.Pay(offer.BuyInfo(), use_gems);
  if (!paid) {
    // Nothing was charged, so nothing is granted or bought.
    core::Logger::LogError("Remote offer {offerId} could not be paid", offer.Id());
    return;
  }
  // Claimed between the creation of the change and Measure, so that the currencies of the reward
  // are part of what a refusal takes back.
  const ClaimedReward claimed = _rewardClaimer.ClaimOfferReward(offer);
  change->Measure();
  // A refusal puts back the price and the reward's currencies; its goods stay until the next refresh.
  _queue.Request(kBuyRemotePackRoute,
                 BodyOf({{"offerID", offer.Id()}, {"packID", offer.Pack().Id()}, {"forceGems", use_gems}}),
                 Confirming(change, nullptr), UndoOnRefusal(life_, change, nullptr));
  // Reports what Pay really charged, which can differ from the offer's listed price when gems
  // stand in for lacking coins. The coin amount is clamped because the callback takes an int32_t.
  if (success) success(claimed, ClampToInt32(paid->SoftCurrency), paid->HardCurrency);
  transaction_finished_.Raise();
}

// Bypasses the queue, so none of its retry options apply. The connection's failure order (string,
// code, data) is turned into (data, code) for the caller, and the first string is dropped.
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

// Capturing a bare `this` relies on UpdateShop wrapping the callback in life_.Guard. No event is
// raised and WaitingForRefresh stays as it is; a failed request or an unreadable answer leaves the
// cache as it was, without telling the caller.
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
                   // Cleared before loaded_shop_ is raised, so a listener that asks
                   // WaitingForRefresh already gets false. It is cleared for an unreadable answer
                   // too, which raises no event.
                   waiting_for_refresh_ = false;
                   if (applied) loaded_shop_.Raise();
                 }),
                 // A reload that failed for good lets the next expiry check ask again.
                 life_.Guard([this](const std::string&, const core::Json&) { waiting_for_refresh_ = false; }));
}

bool ShopClient::ApplyRefresh(const core::Json& answer) {
  // The lambda returns true only to give TryRead a value to hold; whether that value is present
  // tells if the answer could be read.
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
  if (_inventoryCache.HasSkin(*skin)) {
    // Paid again, it would be charged twice for one skin.
    core::Logger::LogWarning("Skin pack {packId} not bought: the skin is owned already", pack_id);
    return;
  }
  auto change = std::make_shared<LocalChange>(_playerCache);
  // Leaving here drops the change before anything was earned or queued, so there is nothing to
  // undo.
  if (!PayGems(pack_id, pack.BuyInfo().HardCurrency())) return;
  change->EarnSkin(_inventoryCache, *skin);
  change->Measure();
  // UndoOnRefusal hands over the refusal's code, but this method's `failure` takes no argument, so
  // the lambda discards the code.
  QueueBuyPack(pack_id, Confirming(change, std::move(success)),
               UndoOnRefusal(life_, change, [failure = std::move(failure)](const std::string&) { Call(failure); }));
  // Raised when the purchase is queued, not when it is confirmed: listeners see the new balance
  // while a refusal is still possible.
  transaction_finished_.Raise();
}

void ShopClient::BuyCardWithId(const std::string& pack_id, Action success, CodeFailure failure) {
  const PlayerStoreDeal deal = _shopCache.GetStoreItem(pack_id);
  const std::optional<std::string> card = deal.Reward().ItemReward().first;
  if (!card) throw std::logic_error("The deal " + pack_id + " holds no card");
  // Has to come before PayGems: an exception thrown after the charge would leave the gems taken
  // with no request queued to settle them.
  CheckGoods(pack_id, deal.Reward().Items());
  // Read before the card is earned: the price of a card owned grows per purchase.
  const bool owned = !deal.IsGift() && _inventoryCache.HasItem(*card);
  auto change = std::make_shared<LocalChange>(_playerCache);
  if (!PayGems(pack_id, deal.ItemCost(owned))) return;
  change->EarnItem(_inventoryCache, *card, 1);
  // Counted only after the payment went through, so an unaffordable card does not use up a
  // purchase of the deal.
  BuyDeal(*change, pack_id);
  change->Measure();
  QueueBuyPack(pack_id, Confirming(change, std::move(success)), UndoOnRefusal(life_, change, std::move(failure)));
  transaction_finished_.Raise();
}

void ShopClient::BuyConsumableWithId(const std::string& pack_id, Action success, Action failure) {
  const PurchasePackData& pack = PackOf(_shopCache.ShopConsumables(), pack_id);
  CheckGoods(pack_id, pack.Reward().Items());
  auto change = std::make_shared<LocalChange>(_playerCache);
  if (!PayGems(pack_id, pack.BuyInfo().HardCurrency())) return;
  // Goes through the change and not straight to the inventory, so that a refusal can take the
  // goods back along with the gems.
  change->EarnItems(_inventoryCache, pack.Reward().Items());
  change->Measure();
  QueueBuyPack(pack_id, Confirming(change, std::move(success)),
               UndoOnRefusal(life_, change, [failure = std::move(failure)](const std::string&) { Call(failure); }));
  transaction_finished_.Raise();
}

// Runs in two steps: the first answer confirms the purchase, and only then is the bag opened
// through a second route. `failure` covers the first step alone; if the opening fails, neither
// callback runs.
void ShopClient::BuyBagPackWithId(const std::string& id, BagSuccess success, CodeFailure failure) {
  const PurchasePackData& pack = PackOf(_shopCache.ShopBags(), id);
  const std::string bag_type = FirstBagType(pack.Reward(), id);
  auto change = std::make_shared<LocalChange>(_playerCache);
  if (!PayGems(id, pack.BuyInfo().HardCurrency())) return;
  change->Measure();
  QueueBuyPack(id, life_.Guard([this, bag_type, change, success = std::move(success)](const core::Json&) {
    // Accepted before the opening is queued, because the purchase stands whatever becomes of the
    // bag.
    change->Accept();
    OpenBoughtBag(bag_type, success);
  }),
               // Nothing was bought: the gems taken go back.
               UndoOnRefusal(life_, change, std::move(failure)));
}

void ShopClient::BuyCoinsPackWithId(const std::string& id, Action success) {
  const PurchasePackData& pack = PackOf(_shopCache.ShopCoins(), id);
  auto change = std::make_shared<LocalChange>(_playerCache);
  // Both currency moves sit between the creation of the change and Measure, so a refusal reverses
  // the coins and the gems together. The caller is not told of it, as this method takes no
  // `failure`.
  _playerCache.AddSoftCurrency(pack.Reward().SoftCurrency());
  _playerCache.RemoveHardCurrency(pack.BuyInfo().HardCurrency());
  change->Measure();
  QueueBuyPack(id, Confirming(change, std::move(success)), UndoOnRefusal(life_, change, nullptr));
  transaction_finished_.Raise();
}

void ShopClient::BuyGiftPackWithId(const std::string& pack_id, GiftSuccess success, CodeFailure failure) {
  const PlayerStoreDeal deal = _shopCache.GetStoreItem(pack_id);
  if (!deal.IsAvailable()) {
    // Claimed already, or its claim is on its way: a second claim would grant it twice.
    core::Logger::LogWarning("Gift {packId} is claimed already: not claimed again", pack_id);
    return;
  }
  CheckGoods(pack_id, deal.Reward().Items());
  const std::optional<std::string> bag_type = deal.Reward().ChestReward().first;
  auto change = std::make_shared<LocalChange>(_playerCache);
  // Uses up the claim at once, so that a second call made before the answer stops at the
  // IsAvailable check above.
  BuyDeal(*change, pack_id);
  change->EarnItems(_inventoryCache, deal.Reward().Items());
  _playerCache.AddReward(deal.Reward());
  change->Measure();
  QueueBuyPack(pack_id, life_.Guard([this, bag_type, change, success = std::move(success)](const core::Json&) {
    change->Accept();
    // A gift without a bag finishes here with an empty prize. One with a bag finishes in
    // OpenBoughtBag, which raises transaction_finished_ a second time after the prize is read.
    if (!bag_type) {
      if (success) success(std::nullopt);
      return;
    }
    // Only the first bag type is opened.
    OpenBoughtBag(*bag_type, [success](const BagPrize& prize, const std::string&) {
      if (success) success(prize);
    });
  }),
               // Not claimed: the gift is there to be claimed again.
               UndoOnRefusal(life_, change, std::move(failure)));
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
  auto change = std::make_shared<LocalChange>(_playerCache);
  _playerCache.AddSoftCurrency(offer.SoftCurrencyReward);
  _playerCache.AddHardCurrency(offer.HardCurrencyReward);
  _playerCache.RemoveSoftCurrency(offer.SoftCurrencyCost);
  _playerCache.RemoveHardCurrency(offer.HardCurrencyCost);
  change->Measure();
  // Set before the request is queued, so that both the answer and the refusal find it set and
  // clear it.
  buying_temporary_pack_ = true;
  _queue.Request(kBuyTemporaryPackRoute, BodyOf({{"itemID", id}}),
                 life_.Guard([this, change, success = std::move(success)](const core::Json& answer) {
                   buying_temporary_pack_ = false;
                   change->Accept();
                   const auto read = TryRead(kBuyTemporaryPackRoute, [&] {
                     const core::Json& pack = core::Get<core::Json>(answer, "pack");
                     return std::make_pair(BuyInfo(core::Get<core::Json>(pack, "buyInfo")),
                                           PackReward(core::Get<core::Json>(pack, "reward")));
                   });
                   // An unreadable answer still counts as a purchase: the change is accepted and
                   // the flag cleared by now, and only `success` is left out.
                   if (!read || !success) return;
                   success(read->first.SoftCurrency(), read->first.HardCurrency(), read->second.SoftCurrency(),
                           read->second.HardCurrency());
                 }),
                 // Refused: the wallet is put back; the offer stays to be bought again.
                 UndoOnRefusal(life_, change, [this, failure = std::move(failure)](const std::string& code) {
                   // Cleared before `failure` runs, so that callback may start the purchase again
                   // at once.
                   buying_temporary_pack_ = false;
                   if (failure) failure(code);
                 }));
  transaction_finished_.Raise();
}

void ShopClient::ConvertGemsToPayCoins(int32_t coins, Action success) {
  auto change = std::make_shared<LocalChange>(_playerCache);
  // Paying the whole amount with gems allowed leaves the coins at 0 and the
  // lacking part paid in gems; giving the amount back tops the balance up.
  if (_shopCache.Pay(coins, 0, true)) {
    // For 100 coins with 60 held, Pay takes the 60 and charges gems for the other 40, and adding
    // 100 brings the balance from 0 to 100. With 150 held, it takes 100 and leaves 50, so the
    // balance returns to 150 and no gems are spent.
    _playerCache.AddSoftCurrency(coins);
  } else {
    core::Logger::LogError("{coins} coins could not be bought with gems", coins);
  }
  change->Measure();
  _queue.Request(kConvertGemsToPayCoinsRoute, BodyOf({{"coins", coins}}), Confirming(change, std::move(success)),
                 UndoOnRefusal(life_, change, nullptr));
  transaction_finished_.Raise();
}

void ShopClient::OpenBoughtBag(const std::string& bag_type, BagSuccess success) {
  core::IMetagameClientQueue::RequestOptions options;
  options.ErrorHandlingStrategy = core::MetagameErrorHandlingStrategy::Recover;
  // The request body is empty: `bag_type` is not sent and serves only to tell `success` which bag
  // was opened.
  _queue.Request(kOpenPendingChestRoute, options, BodyOf(core::Json::object()),
                 life_.Guard([this, bag_type, success = std::move(success)](const core::Json& answer) {
                   const std::optional<BagPrize> prize =
                       TryRead(kOpenPendingChestRoute, [&] { return BagPrize(answer); });
                   // Returns before the event as well, so listeners of TransactionFinished hear
                   // only of bags whose prize was read.
                   if (!prize) return;
                   if (success) success(*prize, bag_type);
                   transaction_finished_.Raise();
                 }),
                 nullptr);
}

// The callback holds the shared change, keeping it alive until the answer arrives. Accept runs
// before `success`, so the caller's code sees the caches with the purchase applied.
core::QueueSuccess ShopClient::Confirming(const std::shared_ptr<LocalChange>& change, Action success) const {
  return life_.Guard([change, success = std::move(success)](const core::Json&) {
    change->Accept();
    Call(success);
  });
}

// Registers an undo and a redo with the change. A count of 0 goes to 1 here, back to 0 on a
// refusal, and to 1 again if the purchase is answered after all. Both lambdas copy `pack_id`,
// since they can run after this call has returned.
void ShopClient::BuyDeal(LocalChange& change, const std::string& pack_id) {
  _shopCache.UpdateBoughtStoreItem(pack_id);
  change.Add([this, pack_id] { _shopCache.TakeBackBoughtStoreItem(pack_id); },
             [this, pack_id] {
               try {
                 _shopCache.UpdateBoughtStoreItem(pack_id);
               } catch (const std::out_of_range&) {
                 // The store was reloaded meanwhile: it counts the purchase itself.
               }
             });
}

bool ShopClient::PayGems(const std::string& pack_id, int32_t gems) {
  // The price is passed as gems alone: 0 coins, and no permission to replace coins with gems.
  if (_shopCache.Pay(0, gems, false)) return true;
  core::Logger::LogError("Pack {packId} not bought: its {gems} gems are not held", pack_id, gems);
  return false;
}

// Looks at the ids, not the counts, and throws at the first unknown one. A reward without items
// passes.
void ShopClient::CheckGoods(const std::string& pack_id, const PackReward::Counts& items) const {
  for (const auto& [id, count] : items) {
    if (!_inventoryCache.IsKnownItem(id)) {
      throw std::logic_error("The pack " + pack_id + " holds the card " + id + " the catalogue does not know");
    }
  }
}

// Adds no life_.Guard of its own, so callers must pass callbacks already tied to the client's
// life, as Confirming and UndoOnRefusal are given life_ to do.
void ShopClient::QueueBuyPack(const std::string& id, core::QueueSuccess success, core::QueueFailure failure) {
  _queue.Request(kBuyPackRoute, BodyOf({{"itemID", id}}), std::move(success), std::move(failure));
}

}  // namespace metagame
