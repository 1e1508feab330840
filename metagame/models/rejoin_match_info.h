#pragma once

// RejoinMatchInfo is the running match a player can rejoin after a restart:
// where its server is, the tour of the player's team and the match object as
// received. Immutable; reading either builds it whole or throws the core's
// JsonError.

#include <cstdint>
#include <string>

#include "core/json/json_object_extensions.h"

namespace metagame {

struct RejoinMatchInfoPlayer {
  std::string id;
  std::string tourId;
};

class RejoinMatchInfo {
 public:
  // Throws core::JsonError when "teamA", "teamB" or "port" is missing, a team
  // is no array of objects, or "port" is no JSON integer in 32 bits.
  RejoinMatchInfo(const core::Json& data, const std::string& player_id);

  // "id" and "tourId" of one team element.
  static RejoinMatchInfoPlayer GetPlayer(const core::Json& data);

  const std::string& MatchId() const { return match_id_; }
  // Empty when absent.
  const std::string& Region() const { return region_; }
  const std::string& Ip() const { return ip_; }
  int32_t Port() const { return port_; }
  const std::string& ProxyAddress() const { return proxy_address_; }
  // The last "teamA" element's tour when that element is the player, else
  // the last "teamB" element's.
  const std::string& TourId() const { return tour_id_; }
  const std::string& MatchType() const { return match_type_; }
  const core::Json& MatchmakingData() const { return matchmaking_data_; }
  // Null when absent.
  const core::Json& ProtocolConfig() const { return protocol_config_; }
  const core::Json& GameplayConfig() const { return gameplay_config_; }

 private:
  std::string match_id_;
  std::string region_;
  std::string ip_;
  int32_t port_ = 0;
  std::string proxy_address_;
  std::string tour_id_;
  std::string match_type_;
  core::Json matchmaking_data_;
  core::Json protocol_config_;
  core::Json gameplay_config_;
};

}  // namespace metagame
