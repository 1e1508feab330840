#pragma once

// TicketsClient loads the player's free-entry tickets into the tickets cache:
// UpdateTickets and RefreshTickets straight on the connection with the
// account's id and token, TryRefreshTickets through the queue (3 retries,
// an empty body) behind WaitingForRefresh. A client built without a cache
// (the loader's) only hands answers on. An answer the cache cannot read
// changes nothing and reaches UpdateTickets' failure with "ZET-500". The
// flag is cleared however the reload ends, so a later expiry check asks
// again. Callbacks may be empty, never run inside the call and never after
// the client is destroyed. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/connection/i_metagame_client.h"
#include "core/connection/metagame_client_queue.h"
#include "metagame/caches/tickets_cache.h"
#include "metagame/clients/client_life.h"
#include "metagame/models/player.h"

namespace metagame {

class ITicketsClient {
 public:
  using Success = std::function<void(const core::Json& answer)>;
  using Failure = std::function<void(const std::string& code, const core::Json& answer)>;

  virtual ~ITicketsClient() = default;
  virtual bool WaitingForRefresh() const = 0;
  virtual void UpdateTickets(Success success, Failure failure) = 0;
  virtual void RefreshTickets() = 0;
  virtual void TryRefreshTickets() = 0;
};

class TicketsClient final : public ITicketsClient {
 public:
  static constexpr const char* kGetTicketsRoute = "metagame.ticketsHandler.getTickets";
  static constexpr int32_t kRefreshMaxRetries = 3;

  // `tickets_cache` may be null (answers are then only handed on).
  // REQUIRES: client != nullptr; the others outlive the client.
  TicketsClient(const Player& player, std::shared_ptr<core::IMetagameClient> client, core::IMetagameClientQueue& queue,
                TicketsCache* tickets_cache);

  bool WaitingForRefresh() const override { return waiting_for_refresh_; }
  void SetWaitingForRefresh(bool value) { waiting_for_refresh_ = value; }
  void UpdateTickets(Success success, Failure failure) override;
  void RefreshTickets() override { UpdateTickets(nullptr, nullptr); }
  void TryRefreshTickets() override;

 private:
  // Fixed after construction.
  const Player& _player;
  const std::shared_ptr<core::IMetagameClient> _client;
  core::IMetagameClientQueue& _queue;
  TicketsCache* const _ticketsCache;

  // Frame-loop state.
  bool waiting_for_refresh_ = false;
  ClientLife life_;
};

}  // namespace metagame
