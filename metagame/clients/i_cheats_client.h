/*
 * Declares the cheats as one abstract interface, so callers need no knowledge of how a cheat
 * reaches the backend. The getters return a value directly, while every change takes a callback
 * for its outcome. Apart from the destructor all methods are pure virtual, so a cheat added here
 * must be implemented in each concrete client before that client can be instantiated again.
 */
#pragma once

// ICheatsClient is the debug client that changes the player's state on the
// backend for testing: currencies, statistics, trophies and tours, tutorial
// progress, leagues, bags, card levels and consumables, premade decks,
// tournament results, the season reward track, quests and the champion
// badge. Every callback may be empty; `error` takes the error code. Only the
// league changes and the three open-immediately cheats report a refusal.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "core/json/json_object_extensions.h"
#include "gameplay_data/item_config.h"
#include "metagame/models/bag_prize.h"

namespace metagame {

// Text and map arguments come by const reference and are sure to exist only during the call, so an
// implementation that finishes later has to copy what it still needs. Callbacks come by value and
// can be moved into the pending work. Since they may be empty, test one before calling it:
// invoking an empty std::function throws std::bad_function_call.
class ICheatsClient {
 public:
  using Success = std::function<void()>;
  using Error = std::function<void(const std::string& code)>;
  using PrizeSuccess = std::function<void(const BagPrize& prize)>;
  // Tour id -> trophies, in the caller's order.
  using TourTrophies = core::OrderedMap<std::string, int32_t>;

  // Virtual so that a client can be destroyed through a pointer to this interface.
  virtual ~ICheatsClient() = default;

  // Coins are 64-bit here and in the two coin changes below, while the other counters are 32-bit.
  // An amount such as 3,000,000,000 fits here but not in an int32_t, so don't narrow it on the
  // way.
  virtual int64_t GetCoins() const = 0;
  virtual int32_t GetGems() const = 0;
  virtual int32_t GetTrophies() const = 0;
  virtual int32_t GetWins() const = 0;
  virtual int32_t GetLosses() const = 0;

  virtual void SkipTutorial(Success success) = 0;
  virtual void SkipTutorialStep(Success success) = 0;

  virtual void SetCoins(int64_t quantity, Success success) = 0;
  virtual void GiveCoins(int64_t quantity, Success success) = 0;
  virtual void SetWins(int32_t quantity, Success success) = 0;
  virtual void GiveWins(int32_t quantity, Success success) = 0;
  virtual void SetLosses(int32_t quantity, Success success) = 0;
  virtual void GiveLosses(int32_t quantity, Success success) = 0;
  virtual void SetGems(int32_t quantity, Success success) = 0;
  virtual void GiveGems(int32_t quantity, Success success) = 0;
  virtual void SetTrophies(int32_t quantity, Success success) = 0;
  virtual void GiveTrophies(int32_t quantity, Success success) = 0;

  virtual void GiveChest(const std::string& bag_type, Success success) = 0;
  virtual void GivePendingChest(const std::string& bag_type, int32_t rerolls, Success success) = 0;
  // Both names are plain strings, so swapping them still compiles; keep the bag type first.
  virtual void OpenChest(const std::string& bag_type, const std::string& sub_type, Success success) = 0;

  // With no error callback given, a refused league change goes unnoticed by the caller.
  virtual void ChangeLeague(const std::string& league_id, Success success, Error error) = 0;
  virtual void ChangeToNextLeague(Success success, Error error) = 0;

  // The prize is handed over by reference, so a callback that wants it after returning should copy
  // it.
  virtual void OpenImmediateFreeChest(const std::string& tour_id, PrizeSuccess success, Error error) = 0;
  virtual void OpenImmediateVictoryChest(const std::string& tour_id, PrizeSuccess success, Error error) = 0;
  virtual void OpenImmediateMatchChest(const std::string& tour_id, PrizeSuccess success, Error error) = 0;
  virtual void GiveVictoryChest(Success success) = 0;
  virtual void UnlockFreeAndVictoryChest(Success success) = 0;

  virtual void UnlockNextTour(Success success) = 0;
  virtual void UnlockAllTours(Success success) = 0;
  // Takes the whole set in one call. The map type keeps insertion order, where a std::map would
  // sort by key and put "Tour10" before "Tour2".
  virtual void ReallocateTours(const TourTrophies& trophies, Success success) = 0;
  virtual void ResetInAppMigrations(Success success) = 0;

  virtual void IncreaseCardLevel(gameplay_data::ItemType item_type, Success success) = 0;
  virtual void DecreaseCardLevel(gameplay_data::ItemType item_type, Success success) = 0;
  virtual void IncreaseAllCardsLevel(gameplay_data::ItemType item_type, Success success) = 0;
  virtual void DecreaseAllCardsLevel(gameplay_data::ItemType item_type, Success success) = 0;
  // Overload without an item type; the argument count alone selects between the two, here and for
  // the decrease below.
  virtual void IncreaseAllCardsLevel(Success success) = 0;
  virtual void DecreaseAllCardsLevel(Success success) = 0;
  virtual void UnlockAllCards(Success success) = 0;
  virtual void ConsumeActiveString(Success success) = 0;
  virtual void ConsumeAllActiveString(Success success) = 0;
  virtual void ConsumeItem(const std::string& item_id, int32_t amount, Success success) = 0;
  virtual void UnlockAllCardsOnMaxLevel(Success success) = 0;
  virtual void UnlockPremadeDecks(Success success) = 0;
  virtual void LockCurrentCharacter(Success success) = 0;

  virtual void AddPlayersToTournament(int32_t players_quantity, Success success) = 0;
  virtual void AddWinOnTournament(Success success) = 0;
  virtual void AddRandomWinOnTournament(Success success) = 0;
  virtual void AddAllWinsForAllPlayersOnTournament(Success success) = 0;

  virtual void SetLastUnlockedMilestone(const std::string& track, int32_t milestone, Success success) = 0;
  virtual void SetLastClaimedMilestone(const std::string& track, int32_t milestone, Success success) = 0;
  virtual void SetRewardTrackScore(int32_t score, Success success) = 0;
  virtual void DeleteActiveQuests(Success success) = 0;
  // The quest is named by its position instead of an id, so an index is only as good as the list
  // it was taken from.
  virtual void SetQuestScoreByListIndex(int32_t quest_index, int32_t score, Success success) = 0;
  virtual void FillQuestChest(Success success) = 0;
  virtual void SetChampionBadgeEmpty(Success success) = 0;
  virtual void SetChampionBadgeMin(Success success) = 0;
  virtual void SetChampionBadgeMax(Success success) = 0;
  virtual void ExpireChampionBadge(Success success) = 0;
  virtual void ResetChampionBadge(Success success) = 0;
  virtual void MaximizeCard(const std::string& id, Success success) = 0;
};

}  // namespace metagame
