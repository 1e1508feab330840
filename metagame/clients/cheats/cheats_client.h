#pragma once

// CheatsClient sends the debug cheats on the request queue and changes the
// local caches at once, so that screens show the result without reloading
// the player's state. Every cheat has one shape: its preconditions and the
// records it reads are checked first (failing: nothing is sent, changed or
// called back); the body is built at call time; the route is queued without
// options (no retries, the default time-out, strategy Abort); the local
// change follows the queuing at once; when the answer arrives the answer
// step runs, then `success`. A refusal reaches the caller only from the
// league changes and the three open-immediately cheats; an answer that does
// not read changes nothing and calls no `success`. The programs never build
// this client: this library is linked by tests alone. Frame-loop only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/connection/metagame_client_queue.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/champion_badge_cache.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/league_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/quests_cache.h"
#include "metagame/caches/season_cache.h"
#include "metagame/caches/tournament_cache.h"
#include "metagame/caches/tutorial_cache.h"
#include "metagame/clients/i_cheats_client.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/leagues_config.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/random.h"

namespace metagame {

class CheatsClient final : public ICheatsClient {
 public:
  static constexpr const char* kNoTourWithRoomMessage = "All tour are with Maximum trophies!";
  // An open-immediately answer that does not read.
  static constexpr const char* kMalformedAnswerCode = "ZET-500";

  // `queue` sends; `queue_state` answers GetQueueSize (the same queue in a
  // program). `random` draws the random bracket player and score. Answers
  // reach the caches, never the client, so it may go before its requests.
  // REQUIRES: every argument outlives the client and its queued requests.
  CheatsClient(core::IMetagameClientQueue& queue, const core::MetagameClientQueue& queue_state,
               const gameplay_data::IItemConfigCollection& itemConfigCollection, PlayerCache& playerCache,
               InventoryCache& inventoryCache, BagCache& bagsCache, const LeagueCache& leagueCache,
               const TournamentCache& tournamentCache, const ILeaguesConfig& leaguesConfig,
               const IToursConfig& toursConfig, const IBagsConfig& bagsConfig, TutorialCache& tutorialCache,
               const QuestsCache& questsCache, SeasonCache& seasonCache, ChampionBadgeCache& championBadgeCache,
               engine::Random& random);

  core::IMetagameClientQueue& Queue() const { return _queue; }
  int32_t GetQueueSize() const { return _queueState.GetQueueSize(); }
  // The first non-practice tour, in config order, that the player cache does
  // not hold or holds below its trophy limit; none when every one is full.
  std::optional<TourConfig> GetLowestTourWithTrophies() const;
  // Sends "tours" with the map's entries in its order; no cache changes.
  void ReallocateAllTours(const TourTrophies& trophies, Success success);
  // One "levelCard" per item whose level + delta stays within 0 and its
  // maximum, each forced locally; `success` runs once per answered request.
  void ChangeAllCardsLevel(int32_t delta, const std::vector<gameplay_data::PlayerItemInfo>& items, Success success);
  void SetChampionBadgeGems(int32_t gems, Success success);

  int64_t GetCoins() const override { return _playerCache.SoftCurrency(); }
  int32_t GetGems() const override { return _playerCache.HardCurrency(); }
  int32_t GetTrophies() const override { return _playerCache.Trophies(); }
  int32_t GetWins() const override { return _playerCache.Wins(); }
  int32_t GetLosses() const override { return _playerCache.Losses(); }

  void SkipTutorial(Success success) override;
  void SkipTutorialStep(Success success) override;

  void SetCoins(int64_t quantity, Success success) override;
  void GiveCoins(int64_t quantity, Success success) override;
  void SetWins(int32_t quantity, Success success) override;
  void GiveWins(int32_t quantity, Success success) override;
  void SetLosses(int32_t quantity, Success success) override;
  void GiveLosses(int32_t quantity, Success success) override;
  void SetGems(int32_t quantity, Success success) override;
  void GiveGems(int32_t quantity, Success success) override;
  void SetTrophies(int32_t quantity, Success success) override;
  void GiveTrophies(int32_t quantity, Success success) override;

  void GiveChest(const std::string& bag_type, Success success) override;
  void GivePendingChest(const std::string& bag_type, int32_t rerolls, Success success) override;
  // `sub_type` is not sent.
  void OpenChest(const std::string& bag_type, const std::string& sub_type, Success success) override;

  void ChangeLeague(const std::string& league_id, Success success, Error error) override;
  // The first league of the config, in its order, harder than the cached one.
  void ChangeToNextLeague(Success success, Error error) override;

  void OpenImmediateFreeChest(const std::string& tour_id, PrizeSuccess success, Error error) override;
  void OpenImmediateVictoryChest(const std::string& tour_id, PrizeSuccess success, Error error) override;
  void OpenImmediateMatchChest(const std::string& tour_id, PrizeSuccess success, Error error) override;
  void GiveVictoryChest(Success success) override;
  void UnlockFreeAndVictoryChest(Success success) override;

  void UnlockNextTour(Success success) override;
  void UnlockAllTours(Success success) override;
  void ReallocateTours(const TourTrophies& trophies, Success success) override;
  void ResetInAppMigrations(Success success) override;

  void IncreaseCardLevel(gameplay_data::ItemType item_type, Success success) override;
  void DecreaseCardLevel(gameplay_data::ItemType item_type, Success success) override;
  void IncreaseAllCardsLevel(gameplay_data::ItemType item_type, Success success) override;
  void DecreaseAllCardsLevel(gameplay_data::ItemType item_type, Success success) override;
  void IncreaseAllCardsLevel(Success success) override;
  void DecreaseAllCardsLevel(Success success) override;
  void UnlockAllCards(Success success) override;
  void ConsumeActiveString(Success success) override;
  void ConsumeAllActiveString(Success success) override;
  void ConsumeItem(const std::string& item_id, int32_t amount, Success success) override;
  void UnlockAllCardsOnMaxLevel(Success success) override;
  void UnlockPremadeDecks(Success success) override;
  void LockCurrentCharacter(Success success) override;

  void AddPlayersToTournament(int32_t players_quantity, Success success) override;
  void AddWinOnTournament(Success success) override;
  void AddRandomWinOnTournament(Success success) override;
  void AddAllWinsForAllPlayersOnTournament(Success success) override;

  void SetLastUnlockedMilestone(const std::string& track, int32_t milestone, Success success) override;
  void SetLastClaimedMilestone(const std::string& track, int32_t milestone, Success success) override;
  void SetRewardTrackScore(int32_t score, Success success) override;
  void DeleteActiveQuests(Success success) override;
  void SetQuestScoreByListIndex(int32_t quest_index, int32_t score, Success success) override;
  void FillQuestChest(Success success) override;
  void SetChampionBadgeEmpty(Success success) override;
  void SetChampionBadgeMin(Success success) override;
  void SetChampionBadgeMax(Success success) override;
  void ExpireChampionBadge(Success success) override;
  void ResetChampionBadge(Success success) override;
  void MaximizeCard(const std::string& id, Success success) override;

 private:
  // Queues `route` without options; the answer calls `on_answer`.
  void Send(const char* route, core::Json body, core::QueueSuccess on_answer = {}, core::QueueFailure on_failure = {});
  // Queues `route`; its answer calls `success`.
  void SendThen(const char* route, core::Json body, Success success);
  void GiveTrophiesFrom(int32_t quantity, Success success);
  void CreditTour(int32_t amount, const std::string& tour_id);
  void GiveOrOpenChest(const std::string& bag_type, Success success);
  void OpenImmediate(const char* route, const std::string& tour_id, PrizeSuccess success, Error error);
  void ChangeCardLevel(gameplay_data::ItemType item_type, int32_t delta, Success success);
  // Every owned item, or those of `item_type`, in inventory order.
  std::vector<gameplay_data::PlayerItemInfo> OwnedItems(std::optional<gameplay_data::ItemType> item_type) const;
  // The active deck's item of that type; null without one (or without decks).
  gameplay_data::PlayerItemInfoPtr EquippedItem(gameplay_data::ItemType item_type) const;
  // The signed tournament's last bracket; null without either.
  const TournamentBracket* SignedLastBracket() const;
  void SetRewardTrack(const char* route, core::Json body, Success success);
  void SendBadge(const char* route, core::Json body, Success success);

  core::IMetagameClientQueue& _queue;
  const core::MetagameClientQueue& _queueState;
  const gameplay_data::IItemConfigCollection& _itemConfigCollection;
  PlayerCache& _playerCache;
  InventoryCache& _inventoryCache;
  BagCache& _bagsCache;
  const LeagueCache& _leagueCache;
  const TournamentCache& _tournamentCache;
  const ILeaguesConfig& _leaguesConfig;
  const IToursConfig& _toursConfig;
  const IBagsConfig& _bagsConfig;
  TutorialCache& _tutorialCache;
  const QuestsCache& _questsCache;
  SeasonCache& _seasonCache;
  ChampionBadgeCache& _championBadgeCache;
  engine::Random& _random;
};

}  // namespace metagame
