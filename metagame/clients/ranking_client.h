#pragma once

// RankingClient serves the global ranking: its top and the part around the
// player. Both go off the queue (strategy None) and return the request id;
// `success` gets one entry per element of the answer's "players" in order
// (none when missing), the local player's own entry always Online; a refusal
// hands `failure` its code, an answer that does not read "ZET-500". It writes
// no cache. A request cancelled by id, or one whose client is gone, calls
// nobody. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/connection/metagame_client_queue.h"
#include "core/connection/request_canceler.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/client_life.h"
#include "metagame/models/ranking_entry.h"

namespace metagame {

class IRankingClient {
 public:
  using Success = std::function<void(const std::vector<RankingEntryPtr>& entries)>;
  using Failure = std::function<void(const std::string& code)>;
  virtual ~IRankingClient() = default;
  virtual int32_t GetGlobalRanking(Success success, Failure failure) = 0;
  virtual int32_t GetGlobalRankingAroundPlayer(Success success, Failure failure) = 0;
};

class RankingClient final : public IRankingClient, public core::ICancelableClient {
 public:
  static constexpr const char* kTopnGlobalRoute = "metagame.rankingHandler.getTopnGlobal";
  static constexpr const char* kAroundPlayerRoute = "metagame.rankingHandler.getPlayersAroundPlayerGlobal";

  // REQUIRES: both outlive the client.
  RankingClient(core::IMetagameClientQueue& client, const IPlayerCacheReadonly& playerCache)
      : _client(client), _playerCache(playerCache) {}

  int32_t GetGlobalRanking(Success success, Failure failure) override;
  int32_t GetGlobalRankingAroundPlayer(Success success, Failure failure) override;
  void CancelRequest(int32_t request) override { _client.CancelRequest(request); }

  // One entry per element of "players" (missing: none). Throws core::JsonError.
  std::vector<RankingEntryPtr> ReadRanking(const core::Json& answer) const;

 private:
  int32_t Request(const char* route, Success success, Failure failure);

  // Fixed after construction.
  core::IMetagameClientQueue& _client;
  const IPlayerCacheReadonly& _playerCache;
  ClientLife life_;
};

}  // namespace metagame
