/*
 * Wires each client to the caches, configs, services and connection that the factory holds. The
 * constructor stores these and builds the long-lived clients from them, and the Create methods
 * later draw on the same members, so all clients of a login work on one set of caches. Most Create
 * methods only pass arguments on. Where a client refers to another client made or held for it,
 * both go into a Parts struct on the heap, and Owning hands out a pointer that keeps the whole
 * struct alive.
 */
#include "metagame/clients/client_factory.h"

#include <utility>
#include <vector>

#include "metagame/caches/reward_claimer.h"
#include "metagame/clients/null_cheats_client.h"
#include "metagame/clients/sync_apple_id_provider.h"
#include "metagame/clients/sync_facebook_provider.h"
#include "metagame/clients/sync_game_center_provider.h"
#include "metagame/clients/sync_google_play_provider.h"

namespace metagame {
namespace {

// A client that holds references to parts made for it alone: the parts live
// as long as the client handed out.
template <typename Interface, typename Holder>
std::shared_ptr<Interface> Owning(std::shared_ptr<Holder> holder, Interface& client) {
  // The aliasing constructor of shared_ptr points at `client` but counts references on `holder`,
  // so dropping the last copy destroys the whole holder. `client` must live inside the holder, or
  // the returned pointer could dangle.
  return std::shared_ptr<Interface>(std::move(holder), &client);
}

}  // namespace

// Members are initialised in the order the header declares them, and _gameplayClientFactory
// depends on that: it needs _services and the default-made _configuration to exist already. It
// dereferences the world through _services because the `services` parameter has been moved from by
// then. Moving these members in the header can therefore break construction.
ClientFactory::ClientFactory(std::shared_ptr<core::IMetagameClient> client, core::IMetagameClientQueue& queue,
                             CacheCollection cacheCollection, ConfigCollection configCollection,
                             const match_descriptors::MatchmakingDataFactory& gameplayMatchFactory,
                             core::CoroutineWrapper& coroutineWrapper, telemetry::IAnalytics& analytics,
                             ui::Sprite coachSprite, ui::Sprite avatarPlaceholderSprite, ClientFactoryServices services)
    : _client(std::move(client)),
      _queue(queue),
      _cacheCollection(std::move(cacheCollection)),
      _configCollection(std::move(configCollection)),
      _coroutineWrapper(coroutineWrapper),
      _analytics(analytics),
      _coachSprite(std::move(coachSprite)),
      _avatarPlaceholderSprite(std::move(avatarPlaceholderSprite)),
      _gameplayMatchFactory(gameplayMatchFactory),
      _services(std::move(services)),
      _gameplayClientFactory(*_services.world, _coroutineWrapper, _configuration) {
  // Read from the member, as the `cacheCollection` parameter is empty after the move. The member
  // also keeps the caches alive for the clients below, which receive plain references; they are
  // declared after it and so released before it.
  const CacheCollection& caches = _cacheCollection;
  _battleRequestClient = std::make_shared<BattleRequestsClient>(
      _client, _queue, _gameplayMatchFactory, *caches.BattleRequestsCache, *caches.RegionCache, *_services.preferences);
  _battleRequestClient->Subscribe();
  _questsClient = std::make_shared<QuestsClient>(_client, _queue, *caches.QuestsCache, *caches.PlayerCache,
                                                 *caches.InventoryCache, *caches.PremiumCache, *caches.BagCache,
                                                 *caches.SeasonCache, *_configCollection.QuestsConfig(), _analytics);
  _questsClient->Subscribe();
  _shopClient = std::make_shared<ShopClient>(*_services.player, _client, _queue, *caches.PlayerCache, *caches.ShopCache,
                                             *caches.OneTimeOfferCache, *caches.InventoryCache, *caches.BagCache,
                                             _analytics, _configuration);
}

void ClientFactory::Dispose() {
  // The flag is set before any work, so the destructor's call after an explicit Dispose returns
  // here. The client pointers are not reset: CreateQuestsClient and CreateBattleRequestsClient
  // still hand out the disposed instances.
  if (std::exchange(_disposed, true)) return;
  if (_questsClient) _questsClient->Dispose();
  if (_battleRequestClient) _battleRequestClient->Dispose();
}

// Shared by the normal and the tournament matchmaking clients, so both get the same dependencies.
// The values are matched by position, so their order must follow MatchmakingDependencies. The
// region cache goes in as a raw pointer, kept alive by _cacheCollection.
MatchmakingDependencies ClientFactory::MatchmakingParts() {
  return {_client,
          &_queue,
          &_gameplayClientFactory,
          &_gameplayMatchFactory,
          _cacheCollection.RegionCache.get(),
          _services.preferences};
}

std::shared_ptr<core::HttpClientWrapper> ClientFactory::NewHttpClient() {
  // Each caller gets its own wrapper, while the HTTP client beneath it and the coroutine wrapper
  // are shared.
  return std::make_shared<core::HttpClientWrapper>(_coroutineWrapper, _services.http);
}

std::shared_ptr<IPlayerClient> ClientFactory::CreatePlayerClient() {
  const CacheCollection& c = _cacheCollection;
  return std::make_shared<PlayerClient>(*_services.player, _client, _queue, c.PlayerCache, c.TutorialCache,
                                        c.InventoryCache, _configCollection.ItemsConfig(),
                                        _configCollection.PacksConfig().get(), c.ShopCache, _analytics);
}

std::shared_ptr<IProfileClient> ClientFactory::CreateProfileClient() {
  const CacheCollection& c = _cacheCollection;
  const ConfigCollection& k = _configCollection;
  // Configs passed with * must be set, while those passed with get() would arrive as null pointers
  // if they were missing.
  return std::make_shared<ProfileClient>(_queue, *c.PlayerCache, *c.InventoryCache, *c.LeagueCache, *k.LeaguesConfig(),
                                         k.ItemsConfig(), *k.SkinsConfig(), k.PlayerConfig().get(),
                                         k.PremiumConfig().get());
}

std::shared_ptr<IPictureClient> ClientFactory::CreatePictureClient() {
  // The player config may be null here; the picture client then gets an empty access token. The
  // sprites are passed without a move, so the factory still has them for the next call.
  const std::shared_ptr<const IPlayerConfig>& playerConfig = _configCollection.PlayerConfig();
  return std::make_shared<PictureClient>(
      NewHttpClient(), *_cacheCollection.PictureCache, _coachSprite, _avatarPlaceholderSprite,
      playerConfig ? playerConfig->PictureAccessToken() : std::string(), &native::SocialLoginSdkOf(*_services.world));
}

std::shared_ptr<IRankingClient> ClientFactory::CreateRankingClient() {
  return std::make_shared<RankingClient>(_queue, *_cacheCollection.PlayerCache);
}

std::shared_ptr<IFriendsClient> ClientFactory::CreateFriendsClient() {
  // Members are destroyed in reverse order, so `friends` goes before the ranking client it refers
  // to. Keep `friends` last. The optional lets the struct exist first and the client be built in
  // place once `ranking` is set.
  struct Parts {
    std::shared_ptr<IRankingClient> ranking;
    std::optional<FriendsClient> friends;
  };
  // The sync client is passed on as a shared pointer, so unlike the ranking client it needs no
  // place in Parts.
  std::shared_ptr<ISyncClient> sync = CreateSyncClient();
  auto parts = std::make_shared<Parts>();
  parts->ranking = CreateRankingClient();
  // The reference is to the client inside the heap struct, so it stays valid when `parts` is moved
  // into Owning below.
  FriendsClient& friends =
      parts->friends.emplace(_client, std::move(sync), _queue, *_cacheCollection.FriendsCache,
                             *_cacheCollection.PlayerCache, _configuration, *parts->ranking, *_services.localization);
  return Owning<IFriendsClient>(std::move(parts), friends);
}

std::shared_ptr<SyncClient> MakeSyncClient(core::IMetagameClientQueue& queue, Player& player, PlayerCache& playerCache,
                                           const core::IRuntimeConfiguration& configuration,
                                           telemetry::IAnalytics& analytics, engine::World& world) {
  // The sync client is built first and given its providers afterwards, all on the same queue and
  // configuration as itself. Only the Apple ID provider also takes the player cache, and only Game
  // Center does without the world.
  auto sync = std::make_shared<SyncClient>(queue, player, playerCache, configuration, analytics);
  sync->AddProviders({std::make_shared<SyncGameCenterProvider>(queue, configuration),
                      std::make_shared<SyncGooglePlayProvider>(queue, configuration, world),
                      std::make_shared<SyncFacebookProvider>(queue, configuration, world),
                      std::make_shared<SyncAppleIdProvider>(queue, playerCache, configuration, world)});
  return sync;
}

std::shared_ptr<ISyncClient> ClientFactory::CreateSyncClient() {
  // Passing _configuration, not the object last set, lets a later SetRuntimeConfig reach the sync
  // client and its providers too.
  return MakeSyncClient(_queue, *_services.player, *_cacheCollection.PlayerCache, _configuration, _analytics,
                        *_services.world);
}

std::shared_ptr<IEventsClient> ClientFactory::CreateEventsClient() {
  const CacheCollection& c = _cacheCollection;
  return std::make_shared<EventsClient>(*_services.player, _client, _queue, *c.PlayerCache, *c.InventoryCache,
                                        *c.ShopCache, *c.TournamentCache, *c.RegionCache);
}

std::shared_ptr<ISeasonClient> ClientFactory::CreateSeasonClient() {
  const CacheCollection& c = _cacheCollection;
  // The claimer works on the same three caches that the client receives directly. Mind the order:
  // the client takes inventory before bags, the claimer bags before inventory.
  return std::make_shared<SeasonClient>(*_services.player, _client, _queue, *c.SeasonCache, *c.PlayerCache,
                                        *c.InventoryCache, *c.BagCache,
                                        RewardClaimer(*c.PlayerCache, *c.BagCache, *c.InventoryCache));
}

std::shared_ptr<ITutorialClient> ClientFactory::CreateTutorialClient() {
  const CacheCollection& c = _cacheCollection;
  return std::make_shared<TutorialClient>(*c.TutorialCache, *c.PlayerCache, *c.BagCache,
                                          *_configCollection.BagsConfig(), _queue);
}

std::shared_ptr<IMatchmakingClient> ClientFactory::CreateMatchmakingClient() {
  return std::make_shared<MatchmakingClient>(MatchmakingParts());
}

std::shared_ptr<ITournamentMatchmakingClient> ClientFactory::CreateTournamentMatchmakingClient() {
  return std::make_shared<TournamentMatchmakingClient>(MatchmakingParts());
}

std::shared_ptr<IBagsClient> ClientFactory::CreateBagsClient() {
  const CacheCollection& c = _cacheCollection;
  return std::make_shared<BagsClient>(_queue, c.BagCache, c.PlayerCache, c.InventoryCache,
                                      _configCollection.BagsConfig(), _analytics);
}

std::shared_ptr<IClaimsClient> ClientFactory::CreateClaimsClient() {
  const CacheCollection& c = _cacheCollection;
  // The constructor takes bags before inventory, although the client credits the inventory first.
  return std::make_shared<ClaimsClient>(_queue, *c.PlayerCache, *c.BagCache, *c.InventoryCache);
}

std::shared_ptr<ILeaguesClient> ClientFactory::CreateLeaguesClient() {
  const CacheCollection& c = _cacheCollection;
  // This client is given the connection itself and not the request queue.
  return std::make_shared<LeaguesClient>(_client, *c.LeagueCache, *c.PlayerCache, *c.BagCache);
}

std::shared_ptr<IBattleLogClient> ClientFactory::CreateBattleLogClient() {
  return std::make_shared<BattleLogClient>(_queue, *_cacheCollection.BattleLogCache);
}

std::shared_ptr<IReplayClient> ClientFactory::CreateReplayClient() {
  return std::make_shared<ReplayClient>(NewHttpClient(), *_cacheCollection.ReplayCache, *_services.localization);
}

// Needs nothing from the factory, so it depends on no cache, config or connection.
std::shared_ptr<ICheatsClient> ClientFactory::CreateCheatsClient() { return std::make_shared<NullCheatsClient>(); }

std::shared_ptr<networking::IHealthcheckClient> ClientFactory::CreateHealthcheckClient() {
  return std::make_shared<HealthcheckClient>(_client);
}

std::shared_ptr<IContextualOffersClient> ClientFactory::CreateContextualOffersClient() {
  // `offers` refers to both other clients and must stay the last member, so that it is destroyed
  // first.
  struct Parts {
    std::shared_ptr<IPiggyBankClient> piggyBank;
    std::shared_ptr<IShopClient> shop;
    std::optional<ContextualOffersClient> offers;
  };
  auto parts = std::make_shared<Parts>();
  parts->piggyBank = CreatePiggyBankClient();
  // Copies the shared pointer to the long-lived shop client, so offers and direct shop users work
  // with one instance. The piggy-bank client above is new on each call and belongs to this struct
  // alone.
  parts->shop = _shopClient;
  ContextualOffersClient& offers = parts->offers.emplace(_queue, *_cacheCollection.ShopCache,
                                                         *_cacheCollection.BagCache, *parts->piggyBank, *parts->shop);
  return Owning<IContextualOffersClient>(std::move(parts), offers);
}

std::shared_ptr<IPiggyBankClient> ClientFactory::CreatePiggyBankClient() {
  const CacheCollection& c = _cacheCollection;
  return std::make_shared<PiggyBankClient>(_queue, *c.PiggyBankCache, *c.PlayerCache, *c.InventoryCache);
}

std::shared_ptr<ITicketsClient> ClientFactory::CreateTicketsClient() {
  return std::make_shared<TicketsClient>(*_services.player, _client, _queue, _cacheCollection.TicketsCache.get());
}

std::shared_ptr<IChampionBadgeClient> ClientFactory::CreateChampionBadgeClient() {
  // The badge client only refers to the shop, so the struct holds a share of it, and `badge` comes
  // last to be destroyed before that share is released.
  struct Parts {
    std::shared_ptr<IShopClient> shop;
    std::optional<ChampionBadgeClient> badge;
  };
  auto parts = std::make_shared<Parts>();
  parts->shop = _shopClient;
  ChampionBadgeClient& badge =
      parts->badge.emplace(_queue, *_cacheCollection.ChampionBadgeCache, *_cacheCollection.PlayerCache, *parts->shop);
  return Owning<IChampionBadgeClient>(std::move(parts), badge);
}

std::shared_ptr<IRedeemCodeClient> ClientFactory::CreateRedeemCodeClient() {
  return std::make_shared<RedeemCodeClient>(_queue, *_cacheCollection.PlayerCache);
}

std::shared_ptr<IMaxedCardTradeClient> ClientFactory::CreateMaxedCardTradeClient() {
  const CacheCollection& c = _cacheCollection;
  // The caches go in as raw pointers, which add no ownership; _cacheCollection keeps them alive.
  return std::make_shared<MaxedCardTradeClient>(_client, _queue, c.MaxedCardTradeCache.get(), c.InventoryCache.get(),
                                                c.PlayerCache.get());
}

}  // namespace metagame
