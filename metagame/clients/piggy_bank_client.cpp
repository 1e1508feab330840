/*
 * Queues the open request and turns its answer into a prize that is spread over three caches.
 * Parsing, the check of the card names and the first cache write share one TryRead, so a failure
 * in any of them takes the single error path below. The player and inventory caches are then
 * updated from the parsed prize, not from the raw answer.
 */
#include "metagame/clients/piggy_bank_client.h"

#include <optional>

#include "metagame/clients/client_request.h"
#include "server/protocol/veskel_codes.h"

namespace metagame {

PiggyBankClient::PiggyBankClient(core::IMetagameClientQueue& queue, PiggyBankCache& piggy_bank_cache,
                                 PlayerCache& player_cache, InventoryCache& inventory_cache)
    : _queue(queue), _piggyBankCache(piggy_bank_cache), _playerCache(player_cache), _inventoryCache(inventory_cache) {}

void PiggyBankClient::Open(std::function<void(const BagPrize& prize)> success,
                           std::function<void(const std::string& code)> error) {
  // Both handlers pass through life_.Guard, and the first needs it most, since it reaches the
  // caches through `this`. `error` is copied into both because either may have to report.
  _queue.Request(kOpenRoute, BodyOf(core::Json::object()),
                 life_.Guard([this, success = std::move(success), error](const core::Json& answer) {
                   // The piggy bank is written first and reads its part whole, so a
                   // failure there leaves every cache as it was.
                   const std::optional<BagPrize> prize = TryRead(kOpenRoute, [&] {
                     BagPrize read(answer);
                     for (const BagItemPrize& card : read.Items()) {
                       // Refused before any write: the inventory would throw halfway through.
                       if (card.Key() && !_inventoryCache.IsKnownItem(*card.Key())) {
                         throw core::JsonError("unknown item " + *card.Key());
                       }
                     }
                     // This write comes after the loop, so an unknown card is refused while the
                     // piggy bank still has its old state.
                     _piggyBankCache.UpdateCache(answer);
                     return read;
                   });
                   if (!prize) {
                     if (error) error(std::string(protocol::VeskelCodes::Internal));
                     return;
                   }
                   _playerCache.UpdatePlayerWithBagPrize(*prize);
                   _inventoryCache.UpdateInventoryWithBagPrize(*prize);
                   // Called last, so the callback already finds the prize in the caches.
                   if (success) success(*prize);
                 }),
                 life_.Guard([error](const std::string& code, const core::Json&) {
                   if (error) error(code);
                 }));
}

}  // namespace metagame
