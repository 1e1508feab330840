/*
 * Both public getters only pick a route; the shared private request sends an empty body off the
 * queue and turns the eventual answer into entries. Reading is wrapped in TryRead, so an answer
 * that cannot be read ends in `failure` and never reaches `success`.
 */
#include "metagame/clients/ranking_client.h"

#include <memory>

#include "metagame/clients/client_request.h"

namespace metagame {

int32_t RankingClient::GetGlobalRanking(Success success, Failure failure) {
  return Request(kTopnGlobalRoute, std::move(success), std::move(failure));
}

int32_t RankingClient::GetGlobalRankingAroundPlayer(Success success, Failure failure) {
  return Request(kAroundPlayerRoute, std::move(success), std::move(failure));
}

std::vector<RankingEntryPtr> RankingClient::ReadRanking(const core::Json& answer) const {
  std::vector<RankingEntryPtr> entries;
  const core::Json players = core::Get<core::Json>(answer, "players");
  if (players.is_null()) return entries;
  // Any other non-null shape is an error rather than an empty ranking, so the caller hears ZET-500
  // instead of `success` with no rows.
  if (!players.is_array()) throw core::JsonInvalidCastError("players is not an array");
  const std::string player_id = _playerCache.PlayerId();
  entries.reserve(players.size());
  for (const core::Json& player : players) entries.push_back(std::make_shared<RankingEntry>(player, player_id));
  return entries;
}

int32_t RankingClient::Request(const char* route, Success success, Failure failure) {
  return _client.RequestOffQueue(route, BodyOf(core::Json::object()),
                                 life_.Guard([this, route, success, failure](const core::Json& payload) {
                                   auto entries = TryRead(route, [&] { return ReadRanking(payload); });
                                   // Tests whether the read worked, not whether there are rows: an
                                   // empty ranking still goes to `success`.
                                   if (!entries) {
                                     if (failure) failure("ZET-500");
                                   } else if (success) {
                                     success(*entries);
                                   }
                                 }),
                                 life_.Guard([failure](const std::string& code, const core::Json&) {
                                   if (failure) failure(code);
                                 }));
}

}  // namespace metagame
