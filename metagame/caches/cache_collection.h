#pragma once

// CacheCollection is one login's player-state caches, one per feature, and
// the only way the start-up loads reach them. A value type: every copy refers
// to the same caches (and keeps them and the configs they read alive), so a
// copy taken before the loads shows what the loads filled. Create builds the
// 21 caches once, each handed those built before it; the six load entry
// points hand a payload to their caches in a fixed order. An entry point
// catches nothing: a cache that fails keeps its content (every cache reads a
// payload whole before it changes), the entry point stops there, and the
// caches after it keep theirs too. Whether a load notifies is each cache's
// rule. Frame-loop only.

#include <memory>
#include <string>

#include "core/clock.h"
#include "core/config/runtime_configuration.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/battle_log_cache.h"
#include "metagame/caches/champion_badge_cache.h"
#include "metagame/caches/config_collection.h"
#include "metagame/caches/friends_cache.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/league_cache.h"
#include "metagame/caches/maxed_card_trade_cache.h"
#include "metagame/caches/one_time_offer_cache.h"
#include "metagame/caches/piggy_bank_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/premium_cache.h"
#include "metagame/caches/quests_cache.h"
#include "metagame/caches/region_cache.h"
#include "metagame/caches/season_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/caches/tickets_cache.h"
#include "metagame/caches/tournament_cache.h"
#include "metagame/caches/tutorial_cache.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player.h"
#include "metagame/models/player_lifetime_events.h"
#include "platform/engine/preferences.h"
#include "platform/engine/random.h"

namespace metagame {

// What the caches read besides the configs; each must outlive the caches.
struct CacheServices {
  // The stored account: its id tells the player's side and requests.
  const Player* player = nullptr;
  IPlayerLifetimeEvents* lifetime_events = nullptr;
  const core::IRuntimeConfiguration* runtime_configuration = nullptr;
  // Server time.
  const core::IClock* clock = nullptr;
  // The device's own time, for the battle log's freshness.
  const core::IDeviceClock* device_clock = nullptr;
  IMetagameLocalization* localization = nullptr;
  engine::Preferences* preferences = nullptr;
  engine::Random* random = nullptr;
  // The main-thread dispatcher's DispatchAfter.
  PiggyBankCache::DelayedDispatch dispatch_after;
  // The application's version text.
  std::string app_version;
};

class CacheCollection {
 public:
  // Builds every cache in dependency order. REQUIRES: every pointer of
  // `services` is set and every config of `configs` but the bots and the
  // matches configs is set.
  static CacheCollection Create(const ConfigCollection& configs, const CacheServices& services);

  // 1. PlayerCache (whole), 2. BagCache ("chests"), 3. InventoryCache
  // ("inventory"), 4. LeagueCache ("league"), 5. BattleRequestsCache
  // (whole), 6. QuestsCache ("quests"), 7. TutorialCache ("tutorials"); a
  // missing member hands null.
  void UpdatePlayerCache(const core::Json& playerJson) const;
  // ShopCache, PiggyBankCache, ChampionBadgeCache (whole), then
  // OneTimeOfferCache with an empty object whatever the payload holds.
  void UpdateShopCache(const core::Json& shopJson) const;
  void UpdateTournamentCache(const core::Json& eventTournamentJson) const;
  void UpdateSeasonCache(const core::Json& seasonJson) const;
  void UpdateTicketsCache(const core::Json& ticketsJson) const;
  void UpdateMaxedCardCache(const core::Json& maxedCardTradeJson) const;

  std::shared_ptr<metagame::PlayerCache> PlayerCache;
  std::shared_ptr<metagame::InventoryCache> InventoryCache;
  std::shared_ptr<metagame::BagCache> BagCache;
  std::shared_ptr<metagame::TutorialCache> TutorialCache;
  std::shared_ptr<metagame::LeagueCache> LeagueCache;
  std::shared_ptr<metagame::ShopCache> ShopCache;
  std::shared_ptr<metagame::OneTimeOfferCache> OneTimeOfferCache;
  std::shared_ptr<metagame::BattleLogCache> BattleLogCache;
  std::shared_ptr<metagame::ReplayCache> ReplayCache;
  std::shared_ptr<metagame::PictureCache> PictureCache;
  std::shared_ptr<metagame::BattlesRequestCache> BattleRequestsCache;
  std::shared_ptr<metagame::TournamentCache> TournamentCache;
  std::shared_ptr<metagame::RegionCache> RegionCache;
  std::shared_ptr<metagame::FriendsCache> FriendsCache;
  std::shared_ptr<metagame::QuestsCache> QuestsCache;
  std::shared_ptr<metagame::PiggyBankCache> PiggyBankCache;
  std::shared_ptr<metagame::PremiumCache> PremiumCache;
  std::shared_ptr<metagame::SeasonCache> SeasonCache;
  std::shared_ptr<metagame::TicketsCache> TicketsCache;
  std::shared_ptr<metagame::ChampionBadgeCache> ChampionBadgeCache;
  std::shared_ptr<metagame::MaxedCardTradeCache> MaxedCardTradeCache;

 private:
  // The configs the caches hold references into.
  std::shared_ptr<const ConfigCollection> configs_;
};

}  // namespace metagame
