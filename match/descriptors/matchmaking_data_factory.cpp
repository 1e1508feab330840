/*
 * Builds matchmaking descriptors from two sources, a JSON message and a replay record. The helpers
 * report bad input by throwing, and each of the two readers wraps its whole body in one try block
 * that turns the exception's text into a failed result. The message reader checks the match id,
 * time scale and teams before it builds profiles, which need the item and bot configs. The record
 * reader needs no config, because the record already holds the final attributes. Both give a
 * descriptor with one player per side, the first found for it.
 */
#include "match/descriptors/matchmaking_data_factory.h"

#include <cmath>

#include "gameplay_data/match_types.h"
#include "gameplay_data/physics_aggregator.h"

namespace match_descriptors {

namespace {

using core::Json;
using gameplay_data::Team;

// Returns a reference into `message`, which must outlive its use. The check for an empty array is
// what makes front() valid on the profiles built from the team later.
const Json& RequireTeam(const Json& message, const char* key) {
  const Json* team = core::detail::FindMember(message, key);
  if (team == nullptr || !team->is_array()) throw MatchDescriptorError(std::string(key) + " must be an array");
  if (team->empty()) throw MatchDescriptorError(std::string(key) + " must not be empty");
  return *team;
}

// A copy the new profile owns, so that a replayed match never changes the record.
std::shared_ptr<gameplay_data::AttributesWrapper> AttributesOf(const gameplay_data::BasicGameplayProfile& profile) {
  return std::make_shared<gameplay_data::AttributesWrapper>(
      std::make_shared<gameplay_data::PhysicsAttributes>(profile.physicsAttributes),
      std::make_shared<gameplay_data::DeckDependentAttributes>(profile.deckDependentAttributes),
      std::make_shared<gameplay_data::StringSkillsAttributes>(profile.stringSkillsAttributes));
}

}  // namespace

// Both readers call this before they build anything from the id. An id such as "../../x" fails
// because '.' and '/' are outside the set.
void RequireValidMatchId(const std::string& id) {
  if (!gameplay_data::IsValidMatchId(id)) {
    throw MatchDescriptorError("matchId must be 1 to 64 characters of A-Z, a-z, 0-9, '-' and '_'");
  }
}

float TimeScaleFromSlowdown(double slowdownFactor) {
  // Narrowing comes first so that the checks see the value the division uses: 1e-50 is positive as
  // a double but 0 as a float, and is refused.
  const auto factor = static_cast<float>(slowdownFactor);
  if (!std::isfinite(factor) || !(factor > 0)) throw MatchDescriptorError("slowdownFactor must be a positive number");
  // A factor of 2 gives a scale of 0.5. A tiny factor can pass the first check and still overflow
  // here: 1e-40 would give 1e40, beyond the float range, hence the second check.
  const float scale = 1.0f / factor;
  if (!std::isfinite(scale)) throw MatchDescriptorError("slowdownFactor is too small");
  return scale;
}

MatchmakingDataFactory::MatchmakingDataFactory(std::shared_ptr<const gameplay_data::IItemConfigCollection> itemsConfig,
                                               std::shared_ptr<const gameplay_data::IBotsConfig> botsConfig,
                                               std::shared_ptr<const gameplay_data::IMatchesConfig> matchesConfig)
    : itemsConfig_(std::move(itemsConfig)),
      botsConfig_(std::move(botsConfig)),
      matchesConfig_(std::move(matchesConfig)) {}

core::Parsed<gameplay_data::MatchmakingData> MatchmakingDataFactory::CreateMatchmakingData(const std::string& tourId,
                                                                                           const Json& message) const {
  try {
    const Json* id = core::detail::FindMember(message, "matchId");
    // The type is tested before reading, so a numeric id such as 7 is refused and not turned into
    // text.
    if (id == nullptr || !id->is_string()) throw MatchDescriptorError("matchId must be a text");
    const std::string matchId = id->get<std::string>();
    RequireValidMatchId(matchId);
    auto region = core::Get<std::optional<std::string>>(message, "region");
    const float timeScale = TimeScaleFromSlowdown(core::Get<double>(message, "slowdownFactor"));
    const Json& teamA = RequireTeam(message, "teamA");
    const Json& teamB = RequireTeam(message, "teamB");
    auto matchType = core::GetWithDefault<std::string>(message, "matchType", "");
    const int32_t matchQuality = core::Get<int32_t>(message, "matchQuality");
    // Profiles are built for all listed players though the descriptor takes the first of each
    // side, so a malformed extra player fails the whole message.
    const auto profilesA = CreateProfiles(teamA, Team::A);
    const auto profilesB = CreateProfiles(teamB, Team::B);
    // Must run before the return statement, which moves matchType away.
    const int32_t points = matchesConfig_->GetPointsToWinMatch(matchType, tourId);
    return gameplay_data::MatchmakingData(matchId, std::move(region), std::move(matchType), tourId, timeScale, points,
                                          profilesA.front(), profilesB.front(), matchQuality);
  } catch (const std::exception& error) {
    return core::Parsed<gameplay_data::MatchmakingData>::Failure(error.what());
  }
}

core::Parsed<gameplay_data::ServerMatchmakingData> MatchmakingDataFactory::CreateMatchmakingData(
    const gameplay_data::BasicMatchData& record) {
  try {
    RequireValidMatchId(record.matchId);
    std::vector<std::shared_ptr<gameplay_data::PlayerServerMatchmakingProfile>> sideA;
    std::vector<std::shared_ptr<gameplay_data::PlayerServerMatchmakingProfile>> others;
    // Profiles are sorted by their team and not by their place in the record; any team other than
    // A counts as the other side. What the record does not hold gets fixed values, such as the
    // "default" group and 0 for hard currency and match count, and the player id is passed for the
    // first two arguments.
    for (const gameplay_data::BasicGameplayProfile& p : record.profiles) {
      auto profile = std::make_shared<gameplay_data::PlayerServerMatchmakingProfile>(
          p.playerId, p.playerId, "", p.name, p.providerUserPicUrl, p.trophies, std::vector<std::string>{"default"},
          p.team, AttributesOf(p), p.equippedItems, p.equippedSkin, 0, "", 0, p.maxTrophies, p.mu, p.sigma, "");
      (p.team == Team::A ? sideA : others).push_back(std::move(profile));
    }
    // Two profiles that are both on team A leave `others` empty, and front() on an empty vector is
    // undefined, so this must come first.
    if (sideA.empty() || others.empty()) throw MatchDescriptorError("a replay record needs a profile on each side");
    return gameplay_data::ServerMatchmakingData(record.matchId, record.tourId, record.timeScale, record.poinsToWinMatch,
                                                sideA.front(), others.front(), {}, 0, record.matchType);
  } catch (const std::exception& error) {
    return core::Parsed<gameplay_data::ServerMatchmakingData>::Failure(error.what());
  }
}

std::vector<MatchmakingDataFactory::ProfilePtr> MatchmakingDataFactory::CreateProfiles(const Json& players,
                                                                                       Team side) const {
  std::vector<ProfilePtr> profiles;
  for (const Json& player : players) {
    core::detail::RequireObject(player);
    const auto items = GetEquippedItemsFromJson(player);
    const auto playerId = core::Get<std::string>(player, "id");
    const auto botSkill = core::Get<std::string>(player, "botSkill");
    // The skill is looked up for bots alone: a human may carry an unknown skill without an error,
    // though the member itself must be present. Null means that no bot physics replaces what the
    // items give.
    const Json* botPhysics = IsBot(playerId) ? gameplay_data::BotPhysics(botsConfig_->GetBotSpec(botSkill)) : nullptr;
    // A missing picture URL or match count falls back to "" or 0; the members read with Get fail
    // the whole message when absent.
    profiles.push_back(std::make_shared<gameplay_data::PlayerMatchmakingProfile>(
        playerId, core::Get<std::string>(player, "name"),
        core::GetWithDefault<std::string>(player, "providerUserPicURL", ""), core::Get<int32_t>(player, "trophies"),
        side, gameplay_data::AggregateProfileAttributes(*itemsConfig_, items, botPhysics), items,
        core::Get<std::string>(player, "skinId"), core::Get<int32_t>(player, "hardCurrency"), botSkill,
        core::GetWithDefault<int32_t>(player, "totalMatches", 0), core::Get<int32_t>(player, "maxTrophies"),
        core::Get<int32_t>(player, "mu"), core::Get<int32_t>(player, "sigma")));
  }
  return profiles;
}

// Accepts a player object or a bare item array. An object without "items" means nothing equipped
// and gives an empty list, while an "items" that is not an array throws. Item ids are not checked
// against the config here; an unknown one fails later, when the attributes are aggregated.
std::vector<gameplay_data::ServerItem> MatchmakingDataFactory::GetEquippedItemsFromJson(const Json& playerOrItems) {
  const Json* list = &playerOrItems;
  if (playerOrItems.is_object()) {
    list = core::detail::FindMember(playerOrItems, "items");
    if (list == nullptr) return {};
  }
  if (!list->is_array()) throw core::JsonInvalidCastError("items must be an array");
  std::vector<gameplay_data::ServerItem> items;
  items.reserve(list->size());
  for (const Json& item : *list) {
    core::detail::RequireObject(item);
    items.push_back({core::Get<std::string>(item, "id"), core::Get<int32_t>(item, "level")});
  }
  return items;
}

}  // namespace match_descriptors
