#pragma once

// BattleLogClient gives the player's match history. While the match-log
// cache is fresh (30 s of the device clock after its last load) `success`
// gets the cached history inside the call, which returns -1 and sends
// nothing. Otherwise the route goes off the queue (strategy None) and the call
// returns its request id: the cache reads the answer, then `success` gets the
// cache's history; a refusal hands `failure` its code, and an answer that
// does not read "ZET-500", the cache keeping its old history. A request
// cancelled by id calls nobody back. Callbacks may be empty and never run
// after the client is destroyed. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "core/connection/metagame_client_queue.h"
#include "core/connection/request_canceler.h"
#include "metagame/caches/battle_log_cache.h"
#include "metagame/clients/client_life.h"

namespace metagame {

class IBattleLogClient {
 public:
  using Success = std::function<void(const IBattleLogCacheReadonly::History& history)>;
  using Failure = std::function<void(const std::string& code)>;
  virtual ~IBattleLogClient() = default;
  virtual int32_t GetBattleLogs(Success success, Failure failure) = 0;
};

class BattleLogClient final : public IBattleLogClient, public core::ICancelableClient {
 public:
  static constexpr const char* kMatchHistoryRoute = "metagame.matchHandler.matchHistory";
  // What GetBattleLogs returns when it answered from the cache.
  static constexpr int32_t kAnsweredFromCache = -1;

  // REQUIRES: both outlive the client.
  BattleLogClient(core::IMetagameClientQueue& queue, BattleLogCache& battleLogCache)
      : _queue(queue), _battleLogCache(battleLogCache) {}

  int32_t GetBattleLogs(Success success, Failure failure) override;
  void CancelRequest(int32_t request) override { _queue.CancelRequest(request); }

 private:
  // Fixed after construction.
  core::IMetagameClientQueue& _queue;
  BattleLogCache& _battleLogCache;
  ClientLife life_;
};

}  // namespace metagame
