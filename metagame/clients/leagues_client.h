#pragma once

// LeaguesClient serves the weekly league: the standings of the player's
// league group and the move into the next league period with the league's
// reward bags. Both go straight on the connection. An answer is read whole
// first; one that does not read changes no cache and calls `failure`, as a
// refusal does. ChangeLeague then, in order: hands "playerLeague" to the
// league cache (which always notifies; a missing one keeps the league info),
// replaces the bag cache's pending-bag queue with the "pendingChests" (bag
// ids 0, 1, 2 ... in answer order; none when missing), moves the league
// cache's positions for the local player's row without notifying, and calls
// `success` with the bags, the ranking and the league cache's league info.
// GetTopnLeague moves the positions the same way and hands the ranking
// over. Rows keep the server's order. Callbacks may be empty and never run
// after the client is destroyed. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/connection/i_metagame_client.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/league_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/client_life.h"
#include "metagame/models/league_ranking.h"
#include "metagame/models/match_bag.h"
#include "metagame/models/player_league_info.h"

namespace metagame {

class ILeaguesClient {
 public:
  using ChangeSuccess = std::function<void(const std::vector<MatchBag>& bags, const LeagueRanking& ranking,
                                           const PlayerLeagueInfo& league)>;
  using RankingSuccess = std::function<void(const LeagueRanking& ranking)>;
  using Failure = std::function<void()>;
  virtual ~ILeaguesClient() = default;
  virtual void ChangeLeague(ChangeSuccess success, Failure failure) = 0;
  virtual void GetTopnLeague(RankingSuccess success, Failure failure) = 0;
  // `timeout` handed to the connection (-1: its default).
  virtual void GetTopnLeague(int32_t timeout, RankingSuccess success, Failure failure) = 0;
};

class LeaguesClient final : public ILeaguesClient {
 public:
  static constexpr const char* kChangeLeagueRoute = "metagame.leagueHandler.changeLeague";
  static constexpr const char* kGetTopnLeagueRoute = "metagame.leagueHandler.getTopnLeague";

  // One row as read, before the local player's row moves the league positions.
  struct PlayerRow {
    std::string id;
    int32_t earnings = 0;
    int32_t rank = 0;
    std::string name;
    std::optional<std::string> picture;
  };

  // REQUIRES: client != nullptr; the caches outlive the client.
  LeaguesClient(std::shared_ptr<core::IMetagameClient> client, LeagueCache& leagueCache,
                const IPlayerCacheReadonly& playerCache, BagCache& bagsCache);

  void ChangeLeague(ChangeSuccess success, Failure failure) override;
  void GetTopnLeague(RankingSuccess success, Failure failure) override;
  void GetTopnLeague(int32_t timeout, RankingSuccess success, Failure failure) override;

  // The rows of a "players" array (not an array: none). Throws core::JsonError for a row that does
  // not read.
  static std::vector<PlayerRow> ReadRows(const core::Json& players);
  // The entries of the rows; the local player's row first moves the league cache's positions.
  std::vector<std::shared_ptr<LeaguePlayerEntry>> ReadPlayers(const std::vector<PlayerRow>& rows);
  // The bag with id i per element i of a "pendingChests" array (not an array: none). Throws
  // core::JsonError for an element that does not read.
  static std::vector<MatchBag> ReadPendingChests(const core::Json& pendingChests);

 private:
  void GetTopnLeagueInternal(int32_t timeout, RankingSuccess success, Failure failure);
  // The answer's "playerLeague" to the league cache; false, the cache unchanged, when it does not read.
  bool UpdateLeague(const core::Json& answer);

  // Fixed after construction.
  const std::shared_ptr<core::IMetagameClient> _client;
  LeagueCache& _leagueCache;
  const IPlayerCacheReadonly& _playerCache;
  BagCache& _bagsCache;
  ClientLife life_;
};

}  // namespace metagame
