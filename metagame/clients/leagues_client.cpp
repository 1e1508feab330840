/*
 * Sends the two league requests and turns their answers into cache updates and a ranking. Both
 * handlers work in two phases: TryRead first parses the answer into plain rows, bags and numbers
 * without touching a cache, and the caches change after that has succeeded. ReadPlayers belongs to
 * the second phase, because it moves the league cache's position while it builds the entries. Keep
 * anything that can fail to parse in the first phase, or a bad answer would leave the caches half
 * updated.
 */
#include "metagame/clients/leagues_client.h"

#include <cassert>
#include <optional>
#include <stdexcept>
#include <utility>

#include "metagame/clients/client_request.h"

namespace metagame {
namespace {

// The member when it is an array, else an empty one.
core::Json ArrayMember(const core::Json& answer, const char* key) {
  // A missing key, a null and a value of another type all end as an empty array, so an absent list
  // is no error. Bad elements inside a real array do throw later, in ReadRows or
  // ReadPendingChests.
  if (!answer.is_object()) return core::Json::array();
  const auto it = answer.find(key);
  return it != answer.end() && it->is_array() ? *it : core::Json::array();
}

void RequireObject(const core::Json& element, const char* what) {
  if (!element.is_object())
    throw core::JsonInvalidCastError(std::string("An element of ") + what + " is not an object");
}

struct Standings {
  std::vector<LeaguesClient::PlayerRow> rows;
  int32_t up = 0;
  int32_t down = 0;
};

// "players" may be absent, but "up" and "down" are required: without either, Get throws and the
// answer counts as unreadable.
Standings ReadStandings(const core::Json& answer) {
  return {LeaguesClient::ReadRows(ArrayMember(answer, "players")), core::Get<int32_t>(answer, "up"),
          core::Get<int32_t>(answer, "down")};
}

}  // namespace

// An absent or non-object "playerLeague" is passed on as a null Json and still counts as success.
// False is left for a league that is present but does not read. ReadStandings must have accepted
// the answer first.
bool LeaguesClient::UpdateLeague(const core::Json& answer) {
  const auto league = answer.find("playerLeague");
  try {
    _leagueCache.UpdateCache(league != answer.end() && league->is_object() ? *league : core::Json());
    return true;
  } catch (const core::JsonError&) {
  } catch (const std::out_of_range&) {  // a league type the config lacks
  }
  core::Logger::LogError("The playerLeague of {route} does not read", std::string(kChangeLeagueRoute));
  return false;
}

LeaguesClient::LeaguesClient(std::shared_ptr<core::IMetagameClient> client, LeagueCache& leagueCache,
                             const IPlayerCacheReadonly& playerCache, BagCache& bagsCache)
    : _client(std::move(client)), _leagueCache(leagueCache), _playerCache(playerCache), _bagsCache(bagsCache) {
  assert(_client != nullptr);
}

std::vector<LeaguesClient::PlayerRow> LeaguesClient::ReadRows(const core::Json& players) {
  std::vector<PlayerRow> rows;
  if (!players.is_array()) return rows;
  rows.reserve(players.size());
  for (const core::Json& player : players) {
    RequireObject(player, "players");
    // The values follow PlayerRow's field order. Earnings and rank are both int32_t, so swapping
    // them would still compile.
    rows.push_back({core::Get<std::string>(player, "id"), core::Get<int32_t>(player, "earnings"),
                    core::Get<int32_t>(player, "rank"), core::Get<std::string>(player, "name"),
                    core::Get<std::optional<std::string>>(player, "providerUserPicURL")});
  }
  return rows;
}

std::vector<std::shared_ptr<LeaguePlayerEntry>> LeaguesClient::ReadPlayers(const std::vector<PlayerRow>& rows) {
  const std::string player_id = _playerCache.PlayerId();
  std::vector<std::shared_ptr<LeaguePlayerEntry>> entries;
  entries.reserve(rows.size());
  for (const PlayerRow& row : rows) {
    const bool is_player = row.id == player_id;
    // Without a row for the local player the position stays as it was. With a cached position of
    // 20 and a row of rank 4, the previous position becomes 20 and the current one 4.
    if (is_player) _leagueCache.UpdatePlayerPosition(row.rank);
    // The entry takes rank before earnings, the reverse of PlayerRow.
    entries.push_back(
        std::make_shared<LeaguePlayerEntry>(row.id, row.name, row.rank, row.earnings, is_player, row.picture));
  }
  return entries;
}

std::vector<MatchBag> LeaguesClient::ReadPendingChests(const core::Json& pendingChests) {
  std::vector<MatchBag> bags;
  if (!pendingChests.is_array()) return bags;
  bags.reserve(pendingChests.size());
  for (const core::Json& element : pendingChests) {
    RequireObject(element, "pendingChests");
    // The size before the append is the id, so the first element gets 0 and the second 1.
    bags.emplace_back(static_cast<int32_t>(bags.size()), element);
  }
  return bags;
}

void LeaguesClient::ChangeLeague(ChangeSuccess success, Failure failure) {
  _client->Request(
      kChangeLeagueRoute, core::Json::object(), life_.Guard([this, success, failure](const core::Json& answer) {
        struct Change {
          std::vector<MatchBag> bags;
          Standings standings;
        };
        auto change = TryRead(kChangeLeagueRoute, [&] {
          return Change{ReadPendingChests(ArrayMember(answer, "pendingChests")), ReadStandings(answer)};
        });
        // The order matters: UpdateLeague runs after everything else has parsed and is the last
        // step that can reject the answer, so a failure here leaves bags and positions untouched.
        const bool league_read = change && UpdateLeague(answer);
        if (!league_read) {
          if (failure) failure();
          return;
        }
        _bagsCache.UpdatePendingChests(change->bags);
        // ReadPlayers has to follow UpdateLeague. The other way round, the rank in "playerLeague"
        // would overwrite the position taken from the player's row.
        const LeagueRanking ranking(change->standings.up, change->standings.down, ReadPlayers(change->standings.rows));
        // The league comes from the cache and not from the answer, so `success` gets one even when
        // "playerLeague" was missing.
        if (success) success(change->bags, ranking, _leagueCache.GetCurrentLeague());
      }),
      life_.Guard([failure](const std::string&, const std::string&, const core::Json&) {
        if (failure) failure();
      }));
}

void LeaguesClient::GetTopnLeague(RankingSuccess success, Failure failure) {
  GetTopnLeagueInternal(core::IMetagameClient::kDefaultTimeout, std::move(success), std::move(failure));
}

void LeaguesClient::GetTopnLeague(int32_t timeout, RankingSuccess success, Failure failure) {
  GetTopnLeagueInternal(timeout, std::move(success), std::move(failure));
}

void LeaguesClient::GetTopnLeagueInternal(int32_t timeout, RankingSuccess success, Failure failure) {
  _client->Request(kGetTopnLeagueRoute, core::Json::object(), timeout,
                   life_.Guard([this, success, failure](const core::Json& answer) {
                     auto standings = TryRead(kGetTopnLeagueRoute, [&] { return ReadStandings(answer); });
                     if (!standings) {
                       if (failure) failure();
                       return;
                     }
                     // The position moves even when `success` is empty.
                     const LeagueRanking ranking(standings->up, standings->down, ReadPlayers(standings->rows));
                     if (success) success(ranking);
                   }),
                   life_.Guard([failure](const std::string&, const std::string&, const core::Json&) {
                     if (failure) failure();
                   }));
}

}  // namespace metagame
