#pragma once

// ClientFactory makes the business clients of one login. Its constructor
// builds the three long-lived clients, in this order: the battle-requests
// client (then subscribes it), the quests client (then subscribes it) and the
// shop client. CreateBattleRequestsClient, CreateQuestsClient and
// CreateShopClient answer those same instances on every call; every other
// Create makes a new client each time, composite ones with new parts of their
// own (a friends client its own sync and ranking clients, a contextual-offers
// client its own piggy-bank client), sharing only the caches, the connection
// and the long-lived shop client. The factory keeps nothing it creates.
//
// Every client reads the runtime configuration through the factory, so a
// configuration set by SetRuntimeConfig reaches the shop client built before
// it; until then the release defaults are read. Dispose disposes the quests
// client, then the battle-requests client: their pushes reach nobody after
// it; a second Dispose does nothing, and clients from Create are left alone.
//
// What Create hands out may not outlive the factory (it reads the factory's
// runtime configuration and gameplay-client factory). Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>

#include "core/config/runtime_configuration.h"
#include "core/connection/i_metagame_client.h"
#include "core/connection/metagame_client_queue.h"
#include "core/coroutine_wrapper.h"
#include "match/descriptors/matchmaking_data_factory.h"
#include "metagame/caches/cache_collection.h"
#include "metagame/caches/config_collection.h"
#include "metagame/clients/bags_client.h"
#include "metagame/clients/battle_log_client.h"
#include "metagame/clients/battle_requests_client.h"
#include "metagame/clients/champion_badge_client.h"
#include "metagame/clients/claims_client.h"
#include "metagame/clients/contextual_offers_client.h"
#include "metagame/clients/events_client.h"
#include "metagame/clients/friends_client.h"
#include "metagame/clients/gameplay_client_factory.h"
#include "metagame/clients/i_cheats_client.h"
#include "metagame/clients/leagues_client.h"
#include "metagame/clients/login_client.h"
#include "metagame/clients/matchmaking_client.h"
#include "metagame/clients/maxed_card_trade_client.h"
#include "metagame/clients/picture_client.h"
#include "metagame/clients/piggy_bank_client.h"
#include "metagame/clients/player_client.h"
#include "metagame/clients/profile_client.h"
#include "metagame/clients/quests_client.h"
#include "metagame/clients/ranking_client.h"
#include "metagame/clients/redeem_code_client.h"
#include "metagame/clients/replay_client.h"
#include "metagame/clients/season_client.h"
#include "metagame/clients/shop_client.h"
#include "metagame/clients/sync_client.h"
#include "metagame/clients/tickets_client.h"
#include "metagame/clients/tutorial_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player.h"
#include "platform/engine/preferences.h"
#include "platform/engine/world.h"
#include "platform/net/http_client.h"
#include "platform/ui/assets.h"
#include "telemetry/analytics_interface/i_analytics.h"

namespace metagame {

// What the clients need beyond the factory's own arguments. REQUIRES: every
// pointer set; each outlives the factory and what it makes.
struct ClientFactoryServices {
  engine::World* world = nullptr;
  // The stored account, which the sync client replaces on a recovery.
  Player* player = nullptr;
  // Where the match tolerances and the friendly-match settings are stored.
  engine::Preferences* preferences = nullptr;
  IMetagameLocalization* localization = nullptr;
  // Beneath every HTTP wrapper made for picture and replay clients.
  std::shared_ptr<net::IHttpClient> http;
};

// Answers for the configuration set last; the release defaults before any.
// The event is the current configuration's own.
class CurrentRuntimeConfiguration final : public core::IRuntimeConfiguration {
 public:
  // REQUIRES: `configuration` outlives this object or the next Set.
  void Set(core::IRuntimeConfiguration& configuration) { current_ = &configuration; }
  bool IsSet() const { return current_ != &defaults_; }

  bool GlobalFriends() const override { return current_->GlobalFriends(); }
  bool ForceAccountSyncError() const override { return current_->ForceAccountSyncError(); }
  core::ThrottlingType Throttling() const override { return current_->Throttling(); }
  float ThrottlingMean() const override { return current_->ThrottlingMean(); }
  float ThrottlingVariance() const override { return current_->ThrottlingVariance(); }
  bool MetagameThrottling() const override { return current_->MetagameThrottling(); }
  float MetagameThrottlingMean() const override { return current_->MetagameThrottlingMean(); }
  float MetagameThrottlingVariance() const override { return current_->MetagameThrottlingVariance(); }
  core::RemoteConfigPtr RemoteConfig() const override { return current_->RemoteConfig(); }
  void UpdateRemoteConfiguration(core::RemoteConfigPtr record) override {
    current_->UpdateRemoteConfiguration(std::move(record));
  }
  core::Event<const core::RemoteConfigPtr&>& RemoteConfigurationUpdated() override {
    return current_->RemoteConfigurationUpdated();
  }

 private:
  core::ReleaseRuntimeConfiguration defaults_;
  core::IRuntimeConfiguration* current_ = &defaults_;
};

// A sync client over the sign-in providers, registered in this order:
// Game Center, Google Play, Facebook, Apple ID. What every login's sync
// client is made with, the factory's and the start-up's alike.
// REQUIRES: every reference outlives the client and the answers of its operations.
std::shared_ptr<SyncClient> MakeSyncClient(core::IMetagameClientQueue& queue, Player& player, PlayerCache& playerCache,
                                           const core::IRuntimeConfiguration& configuration,
                                           telemetry::IAnalytics& analytics, engine::World& world);

class ClientFactory {
 public:
  // REQUIRES: `client` set; the caches and configs of the bundles set (the
  // bots and matches configs aside); every reference outlives the factory.
  ClientFactory(std::shared_ptr<core::IMetagameClient> client, core::IMetagameClientQueue& queue,
                CacheCollection cacheCollection, ConfigCollection configCollection,
                const match_descriptors::MatchmakingDataFactory& gameplayMatchFactory,
                core::CoroutineWrapper& coroutineWrapper, telemetry::IAnalytics& analytics, ui::Sprite coachSprite,
                ui::Sprite avatarPlaceholderSprite, ClientFactoryServices services);
  ~ClientFactory() { Dispose(); }
  ClientFactory(const ClientFactory&) = delete;
  ClientFactory& operator=(const ClientFactory&) = delete;

  // REQUIRES: `runtimeConfig` outlives the factory and what it makes.
  void SetRuntimeConfig(core::IRuntimeConfiguration& runtimeConfig) { _configuration.Set(runtimeConfig); }
  void Dispose();

  const std::shared_ptr<core::IMetagameClient>& GetMetagameClient() const { return _client; }

  std::shared_ptr<IPlayerClient> CreatePlayerClient();
  std::shared_ptr<IProfileClient> CreateProfileClient();
  std::shared_ptr<IPictureClient> CreatePictureClient();
  std::shared_ptr<IRankingClient> CreateRankingClient();
  std::shared_ptr<IFriendsClient> CreateFriendsClient();
  std::shared_ptr<ISyncClient> CreateSyncClient();
  std::shared_ptr<IEventsClient> CreateEventsClient();
  std::shared_ptr<ISeasonClient> CreateSeasonClient();
  std::shared_ptr<ITutorialClient> CreateTutorialClient();
  std::shared_ptr<IMatchmakingClient> CreateMatchmakingClient();
  std::shared_ptr<ITournamentMatchmakingClient> CreateTournamentMatchmakingClient();
  std::shared_ptr<IBagsClient> CreateBagsClient();
  std::shared_ptr<IQuestsClient> CreateQuestsClient() { return _questsClient; }
  std::shared_ptr<IShopClient> CreateShopClient() { return _shopClient; }
  std::shared_ptr<IClaimsClient> CreateClaimsClient();
  std::shared_ptr<ILeaguesClient> CreateLeaguesClient();
  std::shared_ptr<IBattleLogClient> CreateBattleLogClient();
  std::shared_ptr<IReplayClient> CreateReplayClient();
  std::shared_ptr<ICheatsClient> CreateCheatsClient();
  std::shared_ptr<IBattleRequestsClient> CreateBattleRequestsClient() { return _battleRequestClient; }
  std::shared_ptr<networking::IHealthcheckClient> CreateHealthcheckClient();
  std::shared_ptr<IContextualOffersClient> CreateContextualOffersClient();
  std::shared_ptr<IPiggyBankClient> CreatePiggyBankClient();
  std::shared_ptr<ITicketsClient> CreateTicketsClient();
  std::shared_ptr<IChampionBadgeClient> CreateChampionBadgeClient();
  std::shared_ptr<IRedeemCodeClient> CreateRedeemCodeClient();
  std::shared_ptr<IMaxedCardTradeClient> CreateMaxedCardTradeClient();

  std::unique_ptr<networking::IGameplayClient> CreateGameplayClient(const std::string& matchId, const std::string& ip,
                                                                    int32_t port,
                                                                    const networking::NetworkingConfig& config,
                                                                    networking::API api,
                                                                    const std::string& proxyAddress) {
    return _gameplayClientFactory.CreateGameplayClient(matchId, ip, port, config, api, proxyAddress);
  }
  std::unique_ptr<networking::IClient> CreateGameClient(const networking::NetworkingConfig& networkingConfig,
                                                        networking::API api, const std::string& proxyAddress) {
    return _gameplayClientFactory.CreateGameClient(networkingConfig, api, proxyAddress);
  }
  // What the matchmaking and battle-requests clients build gameplay clients with.
  IGameplayClientFactory& GameplayClients() { return _gameplayClientFactory; }

 private:
  MatchmakingDependencies MatchmakingParts();
  std::shared_ptr<core::HttpClientWrapper> NewHttpClient();

  std::shared_ptr<core::IMetagameClient> _client;
  core::IMetagameClientQueue& _queue;
  CacheCollection _cacheCollection;
  ConfigCollection _configCollection;
  core::CoroutineWrapper& _coroutineWrapper;
  telemetry::IAnalytics& _analytics;
  ui::Sprite _coachSprite;
  ui::Sprite _avatarPlaceholderSprite;
  const match_descriptors::MatchmakingDataFactory& _gameplayMatchFactory;
  ClientFactoryServices _services;
  CurrentRuntimeConfiguration _configuration;
  GameplayClientFactory _gameplayClientFactory;
  std::shared_ptr<BattleRequestsClient> _battleRequestClient;
  std::shared_ptr<QuestsClient> _questsClient;
  std::shared_ptr<ShopClient> _shopClient;
  bool _disposed = false;
};

}  // namespace metagame
