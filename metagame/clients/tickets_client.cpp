/*
 * Fetches tickets by two ways that end in the same cache update: a direct request that reports to
 * its caller, and a queued one that reports only through a flag. Both wrap their callbacks in
 * life_, and both read the answer inside TryRead.
 */
#include "metagame/clients/tickets_client.h"

#include <cassert>

#include "metagame/clients/client_request.h"
#include "server/protocol/veskel_codes.h"

namespace metagame {

TicketsClient::TicketsClient(const Player& player, std::shared_ptr<core::IMetagameClient> client,
                             core::IMetagameClientQueue& queue, TicketsCache* tickets_cache)
    : _player(player), _client(std::move(client)), _queue(queue), _ticketsCache(tickets_cache) {
  assert(_client != nullptr);
}

void TicketsClient::UpdateTickets(Success success, Failure failure) {
  core::Json parameters = core::Json::object();
  // An empty id or token is left out of the body, not sent as an empty string.
  if (!_player.Id().empty()) parameters["playerId"] = _player.Id();
  if (!_player.AccessToken().empty()) parameters["accessToken"] = _player.AccessToken();
  _client->Request(kGetTicketsRoute, parameters,
                   life_.Guard([this, success = std::move(success), failure](const core::Json& answer) {
                     if (_ticketsCache && !TryRead(kGetTicketsRoute, [&] {
                           _ticketsCache->UpdateCache(answer);
                           // The value only marks that the update ran to its end.
                           return true;
                         })) {
                       if (failure) failure(std::string(protocol::VeskelCodes::Internal), core::Json());
                       return;
                     }
                     if (success) success(answer);
                   }),
                   life_.Guard([failure](const std::string&, const std::string& code, const core::Json& data) {
                     if (failure) failure(code, data);
                   }));
}

void TicketsClient::TryRefreshTickets() {
  // Nothing here tests the flag, so a second call queues a second request; callers check
  // WaitingForRefresh first.
  waiting_for_refresh_ = true;
  core::IMetagameClientQueue::RequestOptions options;
  options.MaxRetries = kRefreshMaxRetries;
  _queue.Request(kGetTicketsRoute, options, BodyOf(core::Json::object()), life_.Guard([this](const core::Json& answer) {
    if (_ticketsCache) {
      TryRead(kGetTicketsRoute, [&] {
        _ticketsCache->UpdateCache(answer);
        return true;
      });
    }
    // Outside the read, so an unreadable answer clears the flag too.
    waiting_for_refresh_ = false;
  }),
                 // A reload that failed for good lets the next expiry check ask again.
                 life_.Guard([this](const std::string&, const core::Json&) { waiting_for_refresh_ = false; }));
}

}  // namespace metagame
