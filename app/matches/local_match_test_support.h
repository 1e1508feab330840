/*
 * `TutorialBotMatch` prepares the data in dependency order: the catalogue, the configs sharing it,
 * the matchmaking data with both seats, then the match data derived from that. `KeptLocalFactory`
 * forwards to a real factory built on such configs and stores what passes through in public
 * fields. Those fields are empty until the matching create call and are overwritten by the next
 * one.
 */
#pragma once

// The onboarding match's shape for the loop-back tests: the player against the tutorial bot, each seat's access
// token its id, both with items of the test catalogue, which the configs handed to the local factory hold. And the
// client's loop-back factory keeping what it built last, so that a test plays the room's side.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/matches/bot_factory.h"
#include "app/matches/local_client_server_factory.h"
#include "gameplay_data/item_config_collection.h"
#include "gameplay_data/item_test_support.h"
#include "gameplay_data/physics_aggregator.h"
#include "match/descriptors/match_data_factory.h"
#include "metagame/caches/config_collection.h"
#include "server/rooms/gameplay_match_server.h"

namespace matches::testing {

struct TutorialBotMatch {
  TutorialBotMatch(const std::string& player_id, const std::string& tour_id) : tour(tour_id) {
    // Must come before the seats are built, because `Seat` computes the profile attributes from
    // the catalogue's contents.
    catalogue->UpdateConfig(gameplay_data::testing::ItemsFile());
    configs.SetItemsConfig(catalogue);
    // The bot's profile carries the same id as its seat. The player's seat leaves the bot skill
    // empty, while the bot's names "tutorial".
    matchmaking.emplace("00000000-0000-0000-0000-000000000000", tour, 1.0f, 2,
                        Seat(player_id, gameplay_data::Team::A, ""),
                        Seat(gameplay_data::kBotPlayerId, gameplay_data::Team::B, "tutorial"),
                        std::vector<gameplay_data::BotProfile>{
                            BotFactory().CreateBot(gameplay_data::kBotPlayerId, BotSkillLevel::Tutorial)},
                        0, "botMatch");
    match_data = match_descriptors::MatchDataFactory::CreateServerMatchData(
        *matchmaking, "", {{player_id, 1}, {gameplay_data::kBotPlayerId, 2}}, 5, 0);
  }

  // Reads `tour` and `catalogue`, so it can be called only once both are set. The id is passed
  // twice, the second time as the access token.
  std::shared_ptr<gameplay_data::PlayerServerMatchmakingProfile> Seat(const std::string& id, gameplay_data::Team team,
                                                                      const std::string& bot_skill) const {
    // One list serves both the attributes and the profile's items, so the two cannot drift apart.
    const std::vector<gameplay_data::ServerItem> items{{"char", 1}, {"string", 0}};
    return std::make_shared<gameplay_data::PlayerServerMatchmakingProfile>(
        id, id, tour, "name", "", 0, std::vector<std::string>{"default"}, team,
        gameplay_data::AggregateProfileAttributes(*catalogue, items), items, "", 0, bot_skill, 0, 0, 0, 0,
        "SoftCurrency");
  }

  std::string tour;
  std::shared_ptr<gameplay_data::ItemConfigCollection> catalogue =
      std::make_shared<gameplay_data::ItemConfigCollection>();
  metagame::ConfigCollection configs;
  // Optional because it can be built only in the constructor's body, after the catalogue has been
  // filled.
  std::optional<gameplay_data::ServerMatchmakingData> matchmaking;
  std::shared_ptr<gameplay_data::ServerMatchData> match_data;
};

// The real factory's pieces, the last of each kept; `standIn`, when set, is the client given in place of the
// loop-back one.
class KeptLocalFactory final : public front_end::ILocalClientServerFactory {
 public:
  KeptLocalFactory(core::CoroutineWrapper& host, metagame::ConfigCollection configs)
      : real_(host, std::move(configs)) {}
  std::shared_ptr<server::rooms::ILocalGameplayMatchRouter> CreateLocalGameplayMatchRouter(
      std::shared_ptr<networking::Loopback> loopback) override {
    return real_.CreateLocalGameplayMatchRouter(std::move(loopback));
  }
  std::shared_ptr<server::rooms::GameplayMatchServer> CreateLocalMatchServer(
      std::shared_ptr<const gameplay_data::ServerMatchData> matchData,
      const gameplay_data::ServerMatchmakingData& matchmakingData,
      std::shared_ptr<server::rooms::ILocalGameplayMatchRouter> router,
      const networking::IGameplayRemoteConfig& remoteConfig) override {
    // Copied before the `std::move` below, which leaves `matchData` null.
    serverMatchData = matchData;
    // Keeps a copy of its own, so a test can read it after the caller's object is gone.
    matchmaking.emplace(matchmakingData);
    room = real_.CreateLocalMatchServer(std::move(matchData), matchmakingData, std::move(router), remoteConfig);
    return room;
  }
  std::shared_ptr<server::rooms::GameplayMatchServer> CreateReplayMatchServer(
      std::shared_ptr<const gameplay_data::ServerMatchData> matchData,
      std::shared_ptr<server::rooms::ILocalGameplayMatchRouter> router,
      const networking::IGameplayRemoteConfig& remoteConfig) override {
    // Replaces the same `room` as a local match does, but leaves `serverMatchData` and
    // `matchmaking` as the last local match set them.
    room = real_.CreateReplayMatchServer(std::move(matchData), std::move(router), remoteConfig);
    return room;
  }
  std::shared_ptr<networking::IGameplayClient> CreateLocalGameplayClient(
      std::shared_ptr<networking::Loopback> loopback) override {
    client = standIn ? standIn : real_.CreateLocalGameplayClient(std::move(loopback));
    return client;
  }
  std::shared_ptr<networking::Loopback> CreateLoopback() override { return real_.CreateLoopback(); }

  std::shared_ptr<networking::IGameplayClient> standIn;
  std::shared_ptr<const gameplay_data::ServerMatchData> serverMatchData;
  std::optional<gameplay_data::ServerMatchmakingData> matchmaking;
  // This is a shared owner: the room lives on after the code under test lets go of it, until the
  // next create call or the end of the factory.
  std::shared_ptr<server::rooms::GameplayMatchServer> room;
  std::shared_ptr<networking::IGameplayClient> client;

 private:
  LocalClientServerFactory real_;
};

}  // namespace matches::testing
