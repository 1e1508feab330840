/*
 * Builds the description of a running match from its JSON object, keeping a full copy of that
 * object beside the fields read from it. The tour is settled last, in the constructor body, from
 * the last element of each team.
 */
#include "metagame/models/rejoin_match_info.h"

#include "metagame/models/json_reading.h"

namespace metagame {

namespace {

// The last element of the team array, read whole (every element is checked).
RejoinMatchInfoPlayer LastOfTeam(const core::Json& data, std::string_view key) {
  // An empty array is accepted and gives this default-built player.
  RejoinMatchInfoPlayer last;
  for (const core::Json& element : RequireArray(data, key)) {
    last = RejoinMatchInfo::GetPlayer(RequireObjectElement(element, key));
  }
  return last;
}

int32_t ReadPort(const core::Json& data) {
  const core::Json* port = FindOptional(data, "port");
  // Turns away texts and fractions such as 7000.5 before the conversion; the 32-bit range is left
  // to Get below.
  if (port == nullptr || !port->is_number_integer()) {
    throw core::JsonInvalidCastError("Member port is missing or not an integer");
  }
  return core::Get<int32_t>(data, "port");
}

}  // namespace

RejoinMatchInfoPlayer RejoinMatchInfo::GetPlayer(const core::Json& data) {
  return {core::Get<std::string>(data, "id"), core::Get<std::string>(data, "tourId")};
}

RejoinMatchInfo::RejoinMatchInfo(const core::Json& data, const std::string& player_id)
    : match_id_(core::Get<std::string>(data, "matchId")),
      region_(core::Get<std::string>(data, "region")),
      ip_(core::Get<std::string>(data, "ip")),
      port_(ReadPort(data)),
      proxy_address_(core::Get<std::string>(data, "proxyAddress")),
      match_type_(core::GetWithDefault<std::string>(data, "matchType", "")),
      matchmaking_data_(data),
      protocol_config_(core::Get<core::Json>(data, "protocolConfig")),
      gameplay_config_(core::Get<core::Json>(data, "gameplayConfig")) {
  // Both teams are read before one is chosen, so a malformed "teamB" fails even when the player is
  // in team A.
  const RejoinMatchInfoPlayer team_a = LastOfTeam(data, "teamA");
  const RejoinMatchInfoPlayer team_b = LastOfTeam(data, "teamB");
  tour_id_ = team_a.id == player_id ? team_a.tourId : team_b.tourId;
}

}  // namespace metagame
