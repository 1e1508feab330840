/*
 * Declares one override per cheat operation, grouped as readers, changes to the player and changes
 * to tours, cards, tournaments and quests. There is no state and no order of calls to respect:
 * each call stands alone and ends the same way.
 */
#pragma once

// NullCheatsClient is the cheats client that the programs hand out: it holds
// nothing, and every operation, the readers included, throws
// engine::NotImplementedError at once, before anything is sent, changed or
// called back. Calling it is a programming error.

#include "metagame/clients/i_cheats_client.h"

namespace metagame {

// It has no fields and declares no constructor, so it can be created without a backend, queue or
// caches. Being final, it cannot be extended into a partly working client; a working one has to
// implement ICheatsClient itself. The override marks make the compiler reject a signature that
// drifts from the interface, and a new pure virtual method there leaves this class abstract until
// it is added here too.
class NullCheatsClient final : public ICheatsClient {
 public:
  // The readers return plain values and have no callback, so an exception is their one way to
  // signal failure.
  int64_t GetCoins() const override;
  int32_t GetGems() const override;
  int32_t GetTrophies() const override;
  int32_t GetWins() const override;
  int32_t GetLosses() const override;
  // Success is passed by value, and the callback given here is released without having been
  // called. Code that waits for it to continue would wait forever if it swallowed the exception.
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
  void OpenChest(const std::string& bag_type, const std::string& sub_type, Success success) override;
  // The error callback stays silent as well; the exception takes its place.
  void ChangeLeague(const std::string& league_id, Success success, Error error) override;
  void ChangeToNextLeague(Success success, Error error) override;
  // PrizeSuccess differs from Success in that it receives the prize, a BagPrize.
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
  // Both overloads of this name, with and without an item type, must be declared here. Declaring
  // just one would hide the other from callers that hold a NullCheatsClient rather than the
  // interface.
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
};

}  // namespace metagame
