/*
 * Builds the caches of one login and routes each payload to the caches that read it. Create wires
 * the caches together by reference, so a cache has to be built after the ones it is given: the
 * player and premium caches lead to the season cache, that to the bag cache, and that to the
 * quests and piggy bank caches. The load functions run straight through their calls, so an
 * exception skips the remaining ones and reaches the caller. The order of those calls therefore
 * decides what a failed load leaves updated.
 */
#include "metagame/caches/cache_collection.h"

#include <cassert>

namespace metagame {
namespace {

// The member, or null when the payload lacks it.
core::Json Member(const core::Json& payload, const char* key) { return core::Get<core::Json>(payload, key); }

}  // namespace

CacheCollection CacheCollection::Create(const ConfigCollection& configs, const CacheServices& services) {
  // The pointers are dereferenced below without another check, so the caller has to keep this rule
  // even where asserts are compiled out.
  assert(services.player && services.lifetime_events && services.runtime_configuration && services.clock &&
         services.device_clock && services.localization && services.preferences && services.random);
  assert(configs.ToursConfig() && configs.ItemsConfig() && configs.SkinsConfig() && configs.BagsConfig() &&
         configs.LeaguesConfig() && configs.EventsConfig() && configs.QuestsConfig() && configs.PiggyBankConfig() &&
         configs.ChampionBadgeConfig() && configs.RewardTrackConfig() && configs.PremiumConfig() &&
         configs.PlayerConfig() && configs.MaxedCardTradeConfig());
  CacheCollection c;
  // The caches receive references and raw pointers into the configs; this copy, shared by all
  // copies of the collection, keeps them alive as long as one of those remains.
  c.configs_ = std::make_shared<const ConfigCollection>(configs);
  const core::IClock& clock = *services.clock;
  const core::IRuntimeConfiguration& runtime = *services.runtime_configuration;
  IPlayerLifetimeEvents& lifetime_events = *services.lifetime_events;
  const IToursConfig& tours = *configs.ToursConfig();

  // The members carry the names of their classes, which hides the classes in this scope; hence the
  // metagame:: prefix.
  c.PlayerCache =
      std::make_shared<metagame::PlayerCache>(services.player, lifetime_events, tours, runtime, *services.localization);
  c.PremiumCache = std::make_shared<metagame::PremiumCache>(clock, *configs.PremiumConfig());
  c.InventoryCache = std::make_shared<metagame::InventoryCache>(
      configs.ItemsConfig(), *configs.SkinsConfig(), configs.PlayerConfig().get(), configs.PremiumConfig().get());
  c.SeasonCache = std::make_shared<metagame::SeasonCache>(clock, lifetime_events, *c.PlayerCache, *c.PremiumCache,
                                                          *configs.RewardTrackConfig());
  c.BagCache =
      std::make_shared<metagame::BagCache>(*c.PlayerCache, *c.PremiumCache, *c.SeasonCache, *configs.BagsConfig(),
                                           runtime, *configs.QuestsConfig(), tours, clock);
  c.TutorialCache = std::make_shared<metagame::TutorialCache>();
  c.LeagueCache = std::make_shared<metagame::LeagueCache>(*configs.LeaguesConfig(), clock);
  c.ShopCache = std::make_shared<metagame::ShopCache>(*c.PlayerCache, tours, clock, runtime, *services.localization);
  c.OneTimeOfferCache = std::make_shared<metagame::OneTimeOfferCache>(clock);
  // This cache alone gets the device clock, on which it measures the time since its own last load.
  c.BattleLogCache =
      std::make_shared<metagame::BattleLogCache>(*c.PlayerCache, tours, *services.device_clock, services.app_version);
  c.ReplayCache = std::make_shared<metagame::ReplayCache>();
  c.PictureCache = std::make_shared<metagame::PictureCache>();
  // The account id is read here, while building, and not again at each load.
  c.BattleRequestsCache = std::make_shared<metagame::BattlesRequestCache>(services.player->Id());
  c.TournamentCache =
      std::make_shared<metagame::TournamentCache>(*c.PlayerCache, lifetime_events, clock, *configs.EventsConfig());
  c.RegionCache = std::make_shared<metagame::RegionCache>(runtime, *services.preferences);
  c.FriendsCache = std::make_shared<metagame::FriendsCache>();
  c.QuestsCache = std::make_shared<metagame::QuestsCache>(*c.PlayerCache, *c.PremiumCache, *c.BagCache, lifetime_events,
                                                          *configs.QuestsConfig(), *configs.RewardTrackConfig(), clock,
                                                          *services.preferences, *services.random);
  c.PiggyBankCache = std::make_shared<metagame::PiggyBankCache>(
      clock, *configs.PiggyBankConfig(), tours, *c.PlayerCache, *c.BagCache, runtime, services.dispatch_after);
  c.TicketsCache = std::make_shared<metagame::TicketsCache>(clock);
  c.ChampionBadgeCache =
      std::make_shared<metagame::ChampionBadgeCache>(clock, *configs.ChampionBadgeConfig(), *c.PlayerCache);
  c.MaxedCardTradeCache = std::make_shared<metagame::MaxedCardTradeCache>(clock, *configs.MaxedCardTradeConfig());
  // The caches refer to each other's heap objects and not to c, so moving or copying the
  // collection leaves those references intact.
  return c;
}

// Can be const because only the caches behind the pointers change. If the league part is bad, the
// player, bags and inventory stay updated, while requests, quests and tutorials are not reached.
void CacheCollection::UpdatePlayerCache(const core::Json& playerJson) const {
  PlayerCache->UpdateCache(playerJson);
  BagCache->UpdateCache(Member(playerJson, CacheConstants::BagsJsonKey));
  InventoryCache->UpdateCache(Member(playerJson, CacheConstants::InventoryJsonKey));
  LeagueCache->UpdateCache(Member(playerJson, CacheConstants::LeagueJsonKey));
  // Takes the whole payload because the requests come from its "friendMatches" member; without
  // that member the requests end up empty, whereas a payload without quests leaves the quests as
  // they are.
  BattleRequestsCache->UpdateCache(playerJson);
  QuestsCache->UpdateCache(Member(playerJson, CacheConstants::QuestsJsonKey));
  TutorialCache->UpdateCache(Member(playerJson, CacheConstants::TutorialsJsonKey));
}

void CacheCollection::UpdateShopCache(const core::Json& shopJson) const {
  ShopCache->UpdateCache(shopJson);
  PiggyBankCache->UpdateCache(shopJson);
  ChampionBadgeCache->UpdateCache(shopJson);
  // The empty object carries no offer; the call makes the cache look again at the offer it holds,
  // dropping one past its lifetime and keeping a valid one. It comes last, so a failure above
  // leaves even an expired offer in place.
  OneTimeOfferCache->UpdateCache(core::Json::object());
}

// With a single target there is no order to keep, and a failure leaves the other caches of the
// collection unreached.
void CacheCollection::UpdateTournamentCache(const core::Json& eventTournamentJson) const {
  TournamentCache->UpdateCache(eventTournamentJson);
}

void CacheCollection::UpdateSeasonCache(const core::Json& seasonJson) const { SeasonCache->UpdateCache(seasonJson); }

void CacheCollection::UpdateTicketsCache(const core::Json& ticketsJson) const {
  TicketsCache->UpdateCache(ticketsJson);
}

void CacheCollection::UpdateMaxedCardCache(const core::Json& maxedCardTradeJson) const {
  MaxedCardTradeCache->UpdateCache(maxedCardTradeJson);
}

}  // namespace metagame
