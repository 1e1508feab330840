/*
 * Composes a whole match-found push as JSON, with one PushPlayer object in each team. Callers
 * choose the player ids and the match type; the other values are fixed, so results can be compared
 * with constants.
 */
#pragma once

// A match-found push for the matchmaking tests and bench: two players whose
// items the descriptor test configs know, on the loopback address.

#include <string>

#include "core/json/json_object_extensions.h"

namespace metagame::testing {

// The name follows from the id, "p-1" giving "n-p-1"; the other members are the same for each
// player.
inline core::Json PushPlayer(const std::string& id) {
  return {{"id", id},
          {"name", "n-" + id},
          {"trophies", 10},
          {"maxTrophies", 12},
          {"skinId", "s1"},
          {"mu", 25},
          {"sigma", 8},
          {"botSkill", ""},
          {"hardCurrency", 5},
          {"totalMatches", 3},
          {"providerUserPicURL", "pic"},
          {"items", core::Json::array({{{"id", "char"}, {"level", 1}}, {{"id", "string"}, {"level", 0}}})}};
}

// The teams use core::Json::array because plain braces around a single object need not make an
// array of one.
inline core::Json MatchPush(const std::string& a = "p-1", const std::string& b = "p-2",
                            const std::string& matchType = "default") {
  return {{"code", "ZET-200"},
          {"msg", "found"},
          {"ip", "127.0.0.1"},
          {"port", 7777},
          {"proxyAddress", "proxy:1"},
          {"protocolConfig", {{"connectionAPI", "UdpLibrary"}}},
          {"gameplayConfig", {{"generalLatencyTolerance", 0.25}}},
          {"matchId", "m-1"},
          {"region", "eu"},
          {"slowdownFactor", 2},
          {"matchType", matchType},
          {"matchQuality", 80},
          {"teamA", core::Json::array({PushPlayer(a)})},
          {"teamB", core::Json::array({PushPlayer(b)})}};
}

}  // namespace metagame::testing
