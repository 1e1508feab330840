#pragma once

// ServerMatchmakingDataFactory turns the backend's create-match message into the match server's descriptor: match
// id and tour, time scale, points to win, one server profile per team member (attributes aggregated from its
// items), one bot profile per bot member, the room index and the match type. A member with a non-empty bot skill is
// a bot: its physics come from its bots-config entry when that has "physics", and its profile carries the all-zero
// player id, so that every reader of the descriptor (IsBot, the game-id map sent to the clients) sees a bot; its
// bot profile keeps the member's own id, and its access token stays the member's.
//
// The message comes from outside: a match id that is not 1 to 64 characters of [A-Za-z0-9_-], an empty team or a
// slowdown factor that is not a positive finite number is refused with MatchmakingDataError before anything is
// built. An unknown bot skill or a malformed entry or item fails with the config's error. Nothing is half built.
// Stateless between calls; the configs are shared and read-only.

#include <google/protobuf/repeated_ptr_field.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay_data/bot_profile.h"
#include "gameplay_data/item_config_collection.h"
#include "gameplay_data/match_data.h"
#include "gameplay_data/matches_config.h"
#include "match/descriptors/matchmaking_data_factory.h"
#include "server/protocol/create_match.pb.h"

namespace server {

// A create-match message that cannot make a match.
using MatchmakingDataError = match_descriptors::MatchDescriptorError;

class ServerMatchmakingDataFactory {
 public:
  using Players = google::protobuf::RepeatedPtrField<protos::TeamPlayer>;
  using ProfilePtr = std::shared_ptr<gameplay_data::PlayerServerMatchmakingProfile>;

  // REQUIRES: every config is not null.
  ServerMatchmakingDataFactory(std::shared_ptr<const gameplay_data::IBotsConfig> botsConfig,
                               std::shared_ptr<const gameplay_data::IItemConfigCollection> itemsConfig,
                               std::shared_ptr<const gameplay_data::IMatchesConfig> matchesConfig);

  // Match type "normalMatch", "tournamentMatch", "friendMatch".
  gameplay_data::ServerMatchmakingData CreateTourMatchmakingData(const protos::CreateMatchArg& arg) const;
  gameplay_data::ServerMatchmakingData CreateTournamentMatchmakingData(const protos::CreateMatchArg& arg) const;
  gameplay_data::ServerMatchmakingData CreateFriendMatchmakingData(const protos::CreateMatchArg& arg) const;
  gameplay_data::ServerMatchmakingData CreateMatchmakingData(const protos::CreateMatchArg& arg,
                                                             const std::string& matchType) const;

  std::vector<ProfilePtr> CreateProfiles(const Players& players, gameplay_data::Team side) const;
  std::vector<gameplay_data::BotProfile> CreateBotProfiles(const protos::CreateMatchArg& arg) const;
  void AppendTeamBotProfiles(const Players& players, std::vector<gameplay_data::BotProfile>& botProfiles) const;
  static std::vector<gameplay_data::ServerItem> GetEquippedItemsFromPlayer(const protos::TeamPlayer& player);
  static bool IsBot(const protos::TeamPlayer& player) { return !player.botskill().empty(); }

 private:
  // Fixed after construction.
  const std::shared_ptr<const gameplay_data::IBotsConfig> botsConfig_;
  const std::shared_ptr<const gameplay_data::IItemConfigCollection> itemsConfig_;
  const std::shared_ptr<const gameplay_data::IMatchesConfig> matchesConfig_;
};

}  // namespace server
