/*
 * Builds a match descriptor from a create-match message in one pass: check the message, look up
 * the points, convert the slowdown, then build the profiles. The three named entry points differ
 * only in the match type they hand to CreateMatchmakingData. The first member of each team becomes
 * a player of the match, while bot profiles are gathered from all members of both teams. Errors
 * leave as exceptions, so a caller gets a complete descriptor or none.
 */
#include "server/server_matchmaking_data_factory.h"

#include "gameplay_data/match_types.h"
#include "gameplay_data/physics_aggregator.h"

namespace server {

namespace {

using gameplay_data::ServerMatchmakingData;
using gameplay_data::Team;

}  // namespace

ServerMatchmakingDataFactory::ServerMatchmakingDataFactory(
    std::shared_ptr<const gameplay_data::IBotsConfig> botsConfig,
    std::shared_ptr<const gameplay_data::IItemConfigCollection> itemsConfig,
    std::shared_ptr<const gameplay_data::IMatchesConfig> matchesConfig)
    : botsConfig_(std::move(botsConfig)),
      itemsConfig_(std::move(itemsConfig)),
      matchesConfig_(std::move(matchesConfig)) {}

// The match type selects the points to win and is stored in the descriptor; nothing else depends
// on it.
ServerMatchmakingData ServerMatchmakingDataFactory::CreateTourMatchmakingData(const protos::CreateMatchArg& arg) const {
  return CreateMatchmakingData(arg, gameplay_data::MatchTypes::Normal);
}

ServerMatchmakingData ServerMatchmakingDataFactory::CreateTournamentMatchmakingData(
    const protos::CreateMatchArg& arg) const {
  return CreateMatchmakingData(arg, gameplay_data::MatchTypes::Tournament);
}

ServerMatchmakingData ServerMatchmakingDataFactory::CreateFriendMatchmakingData(
    const protos::CreateMatchArg& arg) const {
  return CreateMatchmakingData(arg, gameplay_data::MatchTypes::Friend);
}

ServerMatchmakingData ServerMatchmakingDataFactory::CreateMatchmakingData(const protos::CreateMatchArg& arg,
                                                                          const std::string& matchType) const {
  match_descriptors::RequireValidMatchId(arg.matchid());
  // Has to come before teama(0) and the front() calls below, which need at least one element.
  if (arg.teama().empty() || arg.teamb().empty()) throw MatchmakingDataError("teamA and teamB must not be empty");
  // The tour is that of team A's first player; the message's own tour id is not read.
  const std::string& tourId = arg.teama(0).tourid();
  const int32_t points = matchesConfig_->GetPointsToWinMatch(matchType, tourId);
  // The scale is the inverse of the slowdown: a factor of 2 gives 0.5.
  const float timeScale = match_descriptors::TimeScaleFromSlowdown(arg.slowdownfactor());
  // Every member gets a profile although only the first is used, so an unknown item on a later
  // member still fails the build.
  auto teamA = CreateProfiles(arg.teama(), Team::A);
  auto teamB = CreateProfiles(arg.teamb(), Team::B);
  return ServerMatchmakingData(arg.matchid(), tourId, timeScale, points, teamA.front(), teamB.front(),
                               CreateBotProfiles(arg), arg.roomindex(), matchType);
}

// Profiles keep the order of `players`, so front() belongs to the team's first member.
std::vector<ServerMatchmakingDataFactory::ProfilePtr> ServerMatchmakingDataFactory::CreateProfiles(
    const Players& players, Team side) const {
  std::vector<ProfilePtr> profiles;
  for (const protos::TeamPlayer& player : players) {
    const auto items = GetEquippedItemsFromPlayer(player);
    // Null means that the attributes come from the items alone, as for a human.
    const core::Json* botPhysics = nullptr;
    if (IsBot(player)) botPhysics = gameplay_data::BotPhysics(botsConfig_->GetBotSpec(player.botskill()));
    auto attributes = gameplay_data::AggregateProfileAttributes(*itemsConfig_, items, botPhysics);
    const std::vector<std::string> abGroups(player.abgroups().begin(), player.abgroups().end());
    profiles.push_back(std::make_shared<gameplay_data::PlayerServerMatchmakingProfile>(
        IsBot(player) ? std::string(gameplay_data::kBotPlayerId) : player.id(), player.accesstoken(), player.tourid(),
        player.name(), player.provideruserpicurl(), player.trophies(), abGroups, side, std::move(attributes), items,
        player.skinid(), player.hardcurrency(), player.botskill(), player.numberofmatches(), player.maxtrophies(),
        player.mu(), player.sigma(), player.paymentmethod()));
  }
  return profiles;
}

// Team A's bots come first, then team B's, each in message order.
std::vector<gameplay_data::BotProfile> ServerMatchmakingDataFactory::CreateBotProfiles(
    const protos::CreateMatchArg& arg) const {
  std::vector<gameplay_data::BotProfile> botProfiles;
  AppendTeamBotProfiles(arg.teama(), botProfiles);
  AppendTeamBotProfiles(arg.teamb(), botProfiles);
  return botProfiles;
}

// Adds to what `botProfiles` already holds, which lets one list collect both teams.
void ServerMatchmakingDataFactory::AppendTeamBotProfiles(const Players& players,
                                                         std::vector<gameplay_data::BotProfile>& botProfiles) const {
  for (const protos::TeamPlayer& player : players) {
    if (!IsBot(player)) continue;
    botProfiles.push_back(gameplay_data::BotProfileFromEntry(player.id(), botsConfig_->GetBotSpec(player.botskill())));
  }
}

// Copies ids and levels as they are, in order and with duplicates; an unknown id only fails later,
// when the attributes are aggregated.
std::vector<gameplay_data::ServerItem> ServerMatchmakingDataFactory::GetEquippedItemsFromPlayer(
    const protos::TeamPlayer& player) {
  std::vector<gameplay_data::ServerItem> items;
  items.reserve(static_cast<size_t>(player.items_size()));
  for (const protos::TeamPlayerItem& item : player.items()) items.push_back({item.id(), item.level()});
  return items;
}

}  // namespace server
