/*
 * Calls a list of operations, readers and writers alike, and checks that each throws
 * NotImplementedError and that no callback has run by the end.
 */
#include "metagame/clients/null_cheats_client.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/social_platform.h"

namespace metagame {
namespace {

TEST(NullCheatsClient, EveryOperationThrowsBeforeCallingBack) {
  NullCheatsClient client;
  // The success, error and prize callbacks share this one flag, so a single check after the loop
  // covers them together. They capture it by reference, so it has to outlive the list of
  // operations.
  bool called = false;
  const ICheatsClient::Success success = [&] { called = true; };
  const ICheatsClient::Error error = [&](const std::string&) { called = true; };
  // clang-format off
  const std::vector<std::function<void()>> operations = {
      [&] { (void)client.GetCoins(); }, [&] { (void)client.GetGems(); }, [&] { (void)client.GetTrophies(); },
      [&] { (void)client.GetWins(); }, [&] { (void)client.GetLosses(); },
      [&] { client.SkipTutorialStep(success); }, [&] { client.SetCoins(1, success); },
      [&] { client.GiveTrophies(1, success); }, [&] { client.ChangeLeague("gold", success, error); },
      [&] { client.ChangeToNextLeague(success, error); },
      [&] { client.OpenImmediateFreeChest("Tour1", [&](const BagPrize&) { called = true; }, error); },
      [&] { client.ReallocateTours({{"Tour1", 1}}, success); },
      [&] { client.IncreaseAllCardsLevel(gameplay_data::ItemType::Coach, success); },
      [&] { client.IncreaseAllCardsLevel(success); }, [&] { client.UnlockPremadeDecks(success); },
      [&] { client.AddRandomWinOnTournament(success); }, [&] { client.SetQuestScoreByListIndex(0, 1, success); },
      [&] { client.SetChampionBadgeMax(success); }, [&] { client.MaximizeCard("char_a", success); },
  };
  // clang-format on
  for (size_t i = 0; i < operations.size(); ++i) {
    // The index counts from zero in list order, so "operation 0" is GetCoins and "operation 8" is
    // ChangeLeague. The loop goes on after a failure and reports the others too.
    EXPECT_THROW(operations[i](), engine::NotImplementedError) << "operation " << i;
  }
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace metagame
