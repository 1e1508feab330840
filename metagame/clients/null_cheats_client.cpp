/*
 * Implements the cheats interface by refusing: each method passes its own name to one helper,
 * which throws. Arguments are ignored, so no value of them, valid or not, changes the result.
 * Control never comes back from the helper, which is why callers learn of the refusal through the
 * exception and not through a callback.
 */
#include "metagame/clients/null_cheats_client.h"

#include "platform/engine/social_platform.h"

namespace metagame {

namespace {

// Builds the error text from the class name and the operation, so GetCoins gives
// "NullCheatsClient::GetCoins". The [[noreturn]] mark is a promise that this function must keep:
// the readers below have no return statement, and coming back from here would be undefined
// behaviour for them.
[[noreturn]] void NotImplemented(const char* operation) {
  throw engine::NotImplementedError(std::string("NullCheatsClient::") + operation);
}

}  // namespace

// The readers throw as well instead of answering 0, since a caller could not tell a made-up zero
// from a real balance or score.
int64_t NullCheatsClient::GetCoins() const { NotImplemented("GetCoins"); }
int32_t NullCheatsClient::GetGems() const { NotImplemented("GetGems"); }
int32_t NullCheatsClient::GetTrophies() const { NotImplemented("GetTrophies"); }
int32_t NullCheatsClient::GetWins() const { NotImplemented("GetWins"); }
int32_t NullCheatsClient::GetLosses() const { NotImplemented("GetLosses"); }
// The callback parameters are unnamed because they are never used. The operation name is a
// hand-written string, so renaming a method means changing its text too; the compiler will not
// notice a mismatch.
void NullCheatsClient::SkipTutorial(Success) { NotImplemented("SkipTutorial"); }
void NullCheatsClient::SkipTutorialStep(Success) { NotImplemented("SkipTutorialStep"); }
// Set and Give operations behave alike here: a negative, zero or huge quantity is not checked and
// ends in the same exception.
void NullCheatsClient::SetCoins(int64_t, Success) { NotImplemented("SetCoins"); }
void NullCheatsClient::GiveCoins(int64_t, Success) { NotImplemented("GiveCoins"); }
void NullCheatsClient::SetWins(int32_t, Success) { NotImplemented("SetWins"); }
void NullCheatsClient::GiveWins(int32_t, Success) { NotImplemented("GiveWins"); }
void NullCheatsClient::SetLosses(int32_t, Success) { NotImplemented("SetLosses"); }
void NullCheatsClient::GiveLosses(int32_t, Success) { NotImplemented("GiveLosses"); }
void NullCheatsClient::SetGems(int32_t, Success) { NotImplemented("SetGems"); }
void NullCheatsClient::GiveGems(int32_t, Success) { NotImplemented("GiveGems"); }
void NullCheatsClient::SetTrophies(int32_t, Success) { NotImplemented("SetTrophies"); }
void NullCheatsClient::GiveTrophies(int32_t, Success) { NotImplemented("GiveTrophies"); }
void NullCheatsClient::GiveChest(const std::string&, Success) { NotImplemented("GiveChest"); }
void NullCheatsClient::GivePendingChest(const std::string&, int32_t, Success) { NotImplemented("GivePendingChest"); }
void NullCheatsClient::OpenChest(const std::string&, const std::string&, Success) { NotImplemented("OpenChest"); }
// Operations that take an Error callback do not use it for this failure. A caller that handles
// errors only through that callback will still see an exception.
void NullCheatsClient::ChangeLeague(const std::string&, Success, Error) { NotImplemented("ChangeLeague"); }
void NullCheatsClient::ChangeToNextLeague(Success, Error) { NotImplemented("ChangeToNextLeague"); }
// The prize callback is dropped like the others, so no empty prize is ever handed to a caller.
void NullCheatsClient::OpenImmediateFreeChest(const std::string&, PrizeSuccess, Error) {
  NotImplemented("OpenImmediateFreeChest");
}
void NullCheatsClient::OpenImmediateVictoryChest(const std::string&, PrizeSuccess, Error) {
  NotImplemented("OpenImmediateVictoryChest");
}
void NullCheatsClient::OpenImmediateMatchChest(const std::string&, PrizeSuccess, Error) {
  NotImplemented("OpenImmediateMatchChest");
}
void NullCheatsClient::GiveVictoryChest(Success) { NotImplemented("GiveVictoryChest"); }
void NullCheatsClient::UnlockFreeAndVictoryChest(Success) { NotImplemented("UnlockFreeAndVictoryChest"); }
void NullCheatsClient::UnlockNextTour(Success) { NotImplemented("UnlockNextTour"); }
void NullCheatsClient::UnlockAllTours(Success) { NotImplemented("UnlockAllTours"); }
// The trophies map is not read, so an empty one throws just the same.
void NullCheatsClient::ReallocateTours(const TourTrophies&, Success) { NotImplemented("ReallocateTours"); }
void NullCheatsClient::ResetInAppMigrations(Success) { NotImplemented("ResetInAppMigrations"); }
void NullCheatsClient::IncreaseCardLevel(gameplay_data::ItemType, Success) { NotImplemented("IncreaseCardLevel"); }
void NullCheatsClient::DecreaseCardLevel(gameplay_data::ItemType, Success) { NotImplemented("DecreaseCardLevel"); }
// This overload and the one without an item type report the same operation name, so the error text
// alone does not tell which was called.
void NullCheatsClient::IncreaseAllCardsLevel(gameplay_data::ItemType, Success) {
  NotImplemented("IncreaseAllCardsLevel");
}
void NullCheatsClient::DecreaseAllCardsLevel(gameplay_data::ItemType, Success) {
  NotImplemented("DecreaseAllCardsLevel");
}
void NullCheatsClient::IncreaseAllCardsLevel(Success) { NotImplemented("IncreaseAllCardsLevel"); }
void NullCheatsClient::DecreaseAllCardsLevel(Success) { NotImplemented("DecreaseAllCardsLevel"); }
void NullCheatsClient::UnlockAllCards(Success) { NotImplemented("UnlockAllCards"); }
void NullCheatsClient::ConsumeActiveString(Success) { NotImplemented("ConsumeActiveString"); }
void NullCheatsClient::ConsumeAllActiveString(Success) { NotImplemented("ConsumeAllActiveString"); }
void NullCheatsClient::ConsumeItem(const std::string&, int32_t, Success) { NotImplemented("ConsumeItem"); }
void NullCheatsClient::UnlockAllCardsOnMaxLevel(Success) { NotImplemented("UnlockAllCardsOnMaxLevel"); }
void NullCheatsClient::UnlockPremadeDecks(Success) { NotImplemented("UnlockPremadeDecks"); }
void NullCheatsClient::LockCurrentCharacter(Success) { NotImplemented("LockCurrentCharacter"); }
void NullCheatsClient::AddPlayersToTournament(int32_t, Success) { NotImplemented("AddPlayersToTournament"); }
void NullCheatsClient::AddWinOnTournament(Success) { NotImplemented("AddWinOnTournament"); }
void NullCheatsClient::AddRandomWinOnTournament(Success) { NotImplemented("AddRandomWinOnTournament"); }
void NullCheatsClient::AddAllWinsForAllPlayersOnTournament(Success) {
  NotImplemented("AddAllWinsForAllPlayersOnTournament");
}
// Neither the track name nor the milestone is looked at, so an unknown track gives no error of its
// own.
void NullCheatsClient::SetLastUnlockedMilestone(const std::string&, int32_t, Success) {
  NotImplemented("SetLastUnlockedMilestone");
}
void NullCheatsClient::SetLastClaimedMilestone(const std::string&, int32_t, Success) {
  NotImplemented("SetLastClaimedMilestone");
}
void NullCheatsClient::SetRewardTrackScore(int32_t, Success) { NotImplemented("SetRewardTrackScore"); }
void NullCheatsClient::DeleteActiveQuests(Success) { NotImplemented("DeleteActiveQuests"); }
// The index is not compared with any quest list; an index out of range fails in the same way as a
// valid one.
void NullCheatsClient::SetQuestScoreByListIndex(int32_t, int32_t, Success) {
  NotImplemented("SetQuestScoreByListIndex");
}
void NullCheatsClient::FillQuestChest(Success) { NotImplemented("FillQuestChest"); }
void NullCheatsClient::SetChampionBadgeEmpty(Success) { NotImplemented("SetChampionBadgeEmpty"); }
void NullCheatsClient::SetChampionBadgeMin(Success) { NotImplemented("SetChampionBadgeMin"); }
void NullCheatsClient::SetChampionBadgeMax(Success) { NotImplemented("SetChampionBadgeMax"); }
void NullCheatsClient::ExpireChampionBadge(Success) { NotImplemented("ExpireChampionBadge"); }
void NullCheatsClient::ResetChampionBadge(Success) { NotImplemented("ResetChampionBadge"); }
void NullCheatsClient::MaximizeCard(const std::string&, Success) { NotImplemented("MaximizeCard"); }

}  // namespace metagame
