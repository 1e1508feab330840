#pragma once

// MatchmakingDataFactory reads what matchmaking delivers into the descriptors a match is played from: the
// backend's match-found message (a JSON object, also the matchmaking JSON of a match to rejoin) into a
// MatchmakingData, and the compact match record of a replay back into a server-side ServerMatchmakingData. A
// player whose "id" is the all-zero id is a bot: the "physics" of its bots-config entry, when present, overrides the
// physics aggregated from its items, and its string skills read the overridden character speed.
//
// Both readers are decoders of outside data: any JSON value or record gives a descriptor or the reason why not
// (a missing or unconvertible member the message needs, an empty team, a match id that is not 1 to 64 characters
// of [A-Za-z0-9_-], a slowdown factor that is not a positive finite number, an unknown bot skill or item), never
// an exception. Stateless between calls; the configs are shared and read-only. Used by the client and, for
// replays, by the match server's room code that runs inside the client.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/parsed.h"
#include "core/json/json_object_extensions.h"
#include "gameplay_data/bot_profile.h"
#include "gameplay_data/item_config_collection.h"
#include "gameplay_data/match_data.h"
#include "gameplay_data/matches_config.h"

namespace match_descriptors {

// A message or record that cannot make a descriptor.
class MatchDescriptorError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Throws MatchDescriptorError unless `id` is 1 to 64 characters of [A-Za-z0-9_-].
void RequireValidMatchId(const std::string& id);

// 1 / factor in single precision, after narrowing the factor. Throws MatchDescriptorError when the factor is not
// a positive finite number or the scale would not be finite.
float TimeScaleFromSlowdown(double slowdownFactor);

class MatchmakingDataFactory {
 public:
  using ProfilePtr = std::shared_ptr<gameplay_data::PlayerMatchmakingProfile>;

  // REQUIRES: every config is not null.
  MatchmakingDataFactory(std::shared_ptr<const gameplay_data::IItemConfigCollection> itemsConfig,
                         std::shared_ptr<const gameplay_data::IBotsConfig> botsConfig,
                         std::shared_ptr<const gameplay_data::IMatchesConfig> matchesConfig);

  // `tourId` is the caller's; the points to win come from the message's "matchType" and it.
  core::Parsed<gameplay_data::MatchmakingData> CreateMatchmakingData(const std::string& tourId,
                                                                     const core::Json& message) const;
  // The replay variant: no bot profiles, room index 0; seed and delay stay with the caller.
  static core::Parsed<gameplay_data::ServerMatchmakingData> CreateMatchmakingData(
      const gameplay_data::BasicMatchData& record);

  // Each throws core::JsonError or std::out_of_range on bad input.
  std::vector<ProfilePtr> CreateProfiles(const core::Json& players, gameplay_data::Team side) const;
  // From a player object's "items", or from an item array itself.
  static std::vector<gameplay_data::ServerItem> GetEquippedItemsFromJson(const core::Json& playerOrItems);
  static bool IsBot(const std::string& playerId) { return playerId == gameplay_data::kBotPlayerId; }

 private:
  // Fixed after construction.
  const std::shared_ptr<const gameplay_data::IItemConfigCollection> itemsConfig_;
  const std::shared_ptr<const gameplay_data::IBotsConfig> botsConfig_;
  const std::shared_ptr<const gameplay_data::IMatchesConfig> matchesConfig_;
};

}  // namespace match_descriptors
