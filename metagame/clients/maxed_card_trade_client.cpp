/*
 * Sends the trade's requests and keeps the caches in step with them. Opening the bag, confirming
 * and unlocking pass through QueueUpdate, whose answer goes to Apply and replaces the offer in the
 * trade cache. Confirming and unlocking also change the caches without waiting: each prepares its
 * way back first, then queues the request, and only then predicts, so a refusal can restore what
 * was there. The connection and queue callbacks are wrapped by life_.Guard, because they may
 * arrive after the client is destroyed.
 */
#include "metagame/clients/maxed_card_trade_client.h"

#include <cassert>
#include <memory>
#include <stdexcept>

#include "core/logging/logger.h"
#include "metagame/clients/client_request.h"
#include "metagame/clients/local_change.h"
#include "server/protocol/veskel_codes.h"

namespace metagame {
namespace {

using OptionType = PlayerMaxedCardTradeOption::PlayerMaxedCardTradeOptionType;

// Given to `failure` when the server accepted a request but its answer could not be read; there is
// no refusal code to hand on in that case.
const std::string kMalformedCode(protocol::VeskelCodes::Internal);

}  // namespace

MaxedCardTradeClient::MaxedCardTradeClient(std::shared_ptr<core::IMetagameClient> client,
                                           core::IMetagameClientQueue& queue,
                                           MaxedCardTradeCache* maxed_card_trade_cache, InventoryCache* inventory_cache,
                                           PlayerCache* player_cache)
    : _client(std::move(client)),
      _clientQueue(queue),
      _maxedCardTradeCache(maxed_card_trade_cache),
      _inventoryCache(inventory_cache),
      _playerCache(player_cache) {
  assert(_client != nullptr);
  // All three or none, because later code tests only _maxedCardTradeCache and then uses the other
  // two as well.
  assert((_maxedCardTradeCache == nullptr) == (_inventoryCache == nullptr) &&
         (_inventoryCache == nullptr) == (_playerCache == nullptr));
}

// Without caches there is nothing to read, which counts as success so that the loader's callback
// still gets the answer. The lambda's `true` only gives TryRead a value to hold; an empty result
// means the answer did not read.
bool MaxedCardTradeClient::Apply(const char* route, const core::Json& answer) {
  if (_maxedCardTradeCache == nullptr) return true;
  return TryRead(route,
                 [&] {
                   _maxedCardTradeCache->UpdateCache(answer);
                   return true;
                 })
      .has_value();
}

// Goes straight to the connection, not through the queue, and leaves waiting_for_refresh_ alone.
// Both callbacks copy `failure`, because an unreadable answer and a refusal each report through
// it; moving it into one could leave the other with an empty function.
void MaxedCardTradeClient::UpdatePlayerMaxedCardTrade(
    std::function<void(const core::Json& answer)> success,
    std::function<void(const std::string& code, const core::Json& answer)> failure) {
  _client->Request(kGetRoute, core::Json::object(),
                   life_.Guard([this, success = std::move(success), failure](const core::Json& answer) {
                     if (!Apply(kGetRoute, answer)) {
                       if (failure) failure(kMalformedCode, core::Json());
                       return;
                     }
                     if (success) success(answer);
                   }),
                   life_.Guard([failure](const std::string&, const std::string& code, const core::Json& data) {
                     if (failure) failure(code, data);
                   }));
}

// Sets the flag without testing it, so each call queues a reload; a caller that wants one at a
// time asks WaitingForRefresh first.
void MaxedCardTradeClient::TryRefreshPlayerMaxedCardTrade() {
  waiting_for_refresh_ = true;
  _clientQueue.Request(kGetRoute, BodyOf(core::Json::object()), life_.Guard([this](const core::Json& answer) {
    // Cleared first: the trade cache's observers see no reload pending.
    waiting_for_refresh_ = false;
    // The result is dropped, as this call has no callback to tell: after an unreadable answer the
    // old offer stays and the flag is already cleared.
    Apply(kGetRoute, answer);
  }),
                       // A reload that failed for good lets the next expiry check ask again.
                       life_.Guard([this](const std::string&, const core::Json&) { waiting_for_refresh_ = false; }));
}

// `accepted` runs before the answer is applied, because a prediction made again must look for its
// option before the answer replaces the offer. An answer that does not read ends in `failure` but
// not in `refused`: the server accepted the request, so the prediction stands. `refused` may run
// more than once for one request, when the queue sends it again.
void MaxedCardTradeClient::QueueUpdate(const char* route, core::Json body, Action success, CodeFailure failure,
                                       Action refused, Action accepted) {
  _clientQueue.Request(route, BodyOf(std::move(body)),
                       life_.Guard([this, route, success = std::move(success), failure,
                                    accepted = std::move(accepted)](const core::Json& answer) {
                         if (accepted) accepted();
                         if (!Apply(route, answer)) {
                           if (failure) failure(kMalformedCode);
                           return;
                         }
                         if (success) success();
                       }),
                       life_.Guard([failure, refused = std::move(refused)](const std::string& code, const core::Json&) {
                         if (refused) refused();
                         if (failure) failure(code);
                       }));
}

// Predicts nothing: the caches stay as they are until the answer brings the new offer.
void MaxedCardTradeClient::OpenPlayerMaxedCardTradeBag(Action success, CodeFailure failure) {
  QueueUpdate(kOpenBagRoute, core::Json::object(), std::move(success), std::move(failure));
}

void MaxedCardTradeClient::ConfirmPlayerMaxedCardTradeOption(const std::string& trade_option_id, Action success,
                                                             CodeFailure failure) {
  assert(_maxedCardTradeCache != nullptr);
  // Called for its throw alone, so a bad option id leaves here before a request is queued or a
  // cache changed.
  CheckedOption(*_maxedCardTradeCache, trade_option_id, *_inventoryCache);
  // Taken back once per refusal; a refused choice the queue sends again and the backend accepts is applied again.
  auto undone = std::make_shared<bool>(false);
  // UndoConfirmTrade runs here, while the caches still hold the state before the prediction; made
  // later, it would record the offer as already claimed. The shared flag links the two callbacks:
  // a first refusal sets it and undoes, a second finds it set and returns, an acceptance clears it
  // and predicts again.
  Action refused = [undone, undo = UndoConfirmTrade(trade_option_id)] {
    if (*undone) return;
    *undone = true;
    undo();
  };
  // On a plain first acceptance the flag is false and the prediction already stands, so nothing is
  // applied a second time.
  Action accepted = [this, undone, trade_option_id] {
    if (!*undone) return;
    *undone = false;
    // CheckedOption throws before PredictConfirmTrade changes anything, so a caught error leaves
    // the caches whole and the answer is still applied afterwards.
    try {
      PredictConfirmTrade(*_maxedCardTradeCache, trade_option_id, *_inventoryCache);
    } catch (const std::logic_error& error) {
      // A reload replaced the offer meanwhile: the answer's offer and the next load hold the trade.
      core::Logger::LogWarning("Maxed card trade option {optionId} not applied again: {reason}", trade_option_id,
                               std::string(error.what()));
    }
  };
  QueueUpdate(kConfirmRoute, {{"tradeOptionID", trade_option_id}}, std::move(success), std::move(failure),
              std::move(refused), std::move(accepted));
  // Comes last, so a throw while queuing leaves the caches untouched.
  PredictConfirmTrade(*_maxedCardTradeCache, trade_option_id, *_inventoryCache);
}

MaxedCardTradeClient::Action MaxedCardTradeClient::UndoConfirmTrade(const std::string& trade_option_id) {
  // A copy, because the offer that owns the option may be replaced before a refusal arrives.
  const PlayerMaxedCardTradeOption option = CheckedOption(*_maxedCardTradeCache, trade_option_id, *_inventoryCache);
  const std::string maxedCard = _maxedCardTradeCache->PlayerItemId();
  const int32_t traded = _maxedCardTradeCache->PlayerItemQuantity();
  // Has to be asked now: after the prediction the inventory holds the option's item either way,
  // and the undo could not tell added copies from a new record.
  const bool optionItemHeld =
      option.TradeOptionType() == OptionType::TradeOptionItem && _inventoryCache->HasItem(option.ItemId());
  // Copies and currency go back as differences, not as saved totals, so changes made meanwhile
  // survive. With 12 copies held and 5 traded, the prediction leaves 7; if an answer has since
  // made that 9, the undo gives 14 and not 12. The offer alone is put back whole.
  return [this, option, maxedCard, traded, optionItemHeld, offer = _maxedCardTradeCache->HeldOffer()] {
    // Each step checks what is still there: a later answer may have changed the inventory.
    if (_inventoryCache->HasItem(maxedCard)) _inventoryCache->AddItemAmount(maxedCard, traded);
    switch (option.TradeOptionType()) {
      case OptionType::TradeOptionHardCurrency:
        _playerCache->RemoveHardCurrency(option.Quantity());
        break;
      case OptionType::TradeOptionSoftCurrency:
        _playerCache->RemoveSoftCurrency(option.Quantity());
        break;
      case OptionType::TradeOptionItem:
        // Leaves only the switch: when the item is gone, the offer below is still restored.
        if (!_inventoryCache->HasItem(option.ItemId())) break;
        if (optionItemHeld) {
          _inventoryCache->AddItemAmount(option.ItemId(), -option.Quantity());
        } else {
          // The prediction created this record through EarnItem, so it is removed altogether;
          // subtracting the copies would leave the record behind.
          _inventoryCache->ForgetItem(option.ItemId());
        }
        break;
    }
    // Takes back ClaimTrade. The inventory and trade caches notify only after both are restored.
    _maxedCardTradeCache->RestoreOffer(offer);
    _inventoryCache->NotifyObservers();
    _maxedCardTradeCache->NotifyObservers();
  };
}

void MaxedCardTradeClient::BuyRefreshPlayerMaxedCardTrade(Action success, CodeFailure failure) {
  assert(_maxedCardTradeCache != nullptr);
  // A refused unlock was not paid for: the gems go back and the trade locks again; sent again and
  // accepted, it is paid once more.
  auto change = std::make_shared<LocalChange>(*_playerCache);
  // The first function takes the unlock back, the second applies it again. `offer` is captured
  // here, before the prediction unlocks the trade. Neither function touches the gems; `change` was
  // built on the player cache for those.
  change->Add(
      [this, offer = _maxedCardTradeCache->HeldOffer()] {
        _maxedCardTradeCache->RestoreOffer(offer);
        _maxedCardTradeCache->NotifyObservers();
      },
      [this] {
        _maxedCardTradeCache->UnlockTrade();
        _maxedCardTradeCache->NotifyObservers();
      });
  // Both callbacks share `change`, which lives on in them after this method returns.
  QueueUpdate(
      kBuyRefreshRoute, core::Json::object(), std::move(success), std::move(failure), [change] { change->Undo(); },
      [change] { change->Accept(); });
  PredictTradeUnlock(*_maxedCardTradeCache, *_playerCache);
  // Has to follow the prediction, which is what takes the gems; any earlier there would be no
  // difference to measure.
  change->Measure();
}

// A missing offer and an unknown id end in the same error, and if ids repeat the first match is
// taken. The returned reference points into the cache's offer and is good only until that offer is
// replaced, so a caller that keeps the option copies it.
const PlayerMaxedCardTradeOption& MaxedCardTradeClient::CheckedOption(const MaxedCardTradeCache& cache,
                                                                      const std::string& trade_option_id,
                                                                      const InventoryCache& inventory_cache) {
  const std::vector<PlayerMaxedCardTradeOption>* options = cache.TradeOptions();
  const PlayerMaxedCardTradeOption* option = nullptr;
  if (options != nullptr) {
    for (const PlayerMaxedCardTradeOption& candidate : *options) {
      if (candidate.Id() == trade_option_id) {
        option = &candidate;
        break;
      }
    }
  }
  if (option == nullptr) throw std::logic_error(kOptionNotFound);
  // The switches in PredictConfirmTrade and UndoConfirmTrade have no default and rely on this one:
  // an unknown kind that got past here would cost the player the copies and credit nothing.
  switch (option->TradeOptionType()) {
    case OptionType::TradeOptionItem:
    case OptionType::TradeOptionSoftCurrency:
    case OptionType::TradeOptionHardCurrency:
      break;
    default:
      throw std::logic_error("Maxed card trade option " + trade_option_id + " is of no known kind");
  }
  // The trade takes copies from this card's record, so the record has to exist.
  if (!inventory_cache.HasItem(cache.PlayerItemId())) {
    throw std::logic_error("The maxed card " + cache.PlayerItemId() + " is not in the inventory");
  }
  return *option;
}

void MaxedCardTradeClient::PredictConfirmTrade(MaxedCardTradeCache& cache, const std::string& trade_option_id,
                                               InventoryCache& inventory_cache) {
  // A copy: the option belongs to the offer, which a later load replaces.
  const PlayerMaxedCardTradeOption option = CheckedOption(cache, trade_option_id, inventory_cache);
  inventory_cache.AddItemAmount(cache.PlayerItemId(), -cache.PlayerItemQuantity());
  switch (option.TradeOptionType()) {
    case OptionType::TradeOptionHardCurrency:
      _playerCache->AddHardCurrency(option.Quantity());
      break;
    case OptionType::TradeOptionSoftCurrency:
      _playerCache->AddSoftCurrency(option.Quantity());
      break;
    case OptionType::TradeOptionItem:
      // A card not held yet has no record to add copies to; it is earned instead.
      if (inventory_cache.HasItem(option.ItemId())) {
        inventory_cache.AddItemAmount(option.ItemId(), option.Quantity());
      } else {
        inventory_cache.EarnItem(option.ItemId(), option.Quantity());
      }
      break;
  }
  // Claimed before the inventory and trade caches notify, so an inventory observer that looks at
  // the trade finds it claimed already.
  cache.ClaimTrade();
  inventory_cache.NotifyObservers();
  cache.NotifyObservers();
}

// The gems go first and the player cache notifies as they do, so its observers still see the trade
// locked. With 200 gems and a cost of 50, 150 remain when the trade opens.
void MaxedCardTradeClient::PredictTradeUnlock(MaxedCardTradeCache& cache, PlayerCache& player_cache) {
  player_cache.RemoveHardCurrency(cache.TradeCost());
  cache.UnlockTrade();
  cache.NotifyObservers();
}

}  // namespace metagame
