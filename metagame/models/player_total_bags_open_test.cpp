/*
 * Checks the bag counters against a real preferences file, closed and read again in between, and
 * at the upper limit of the count with preferences that have no file.
 */
#include "metagame/models/player_total_bags_open.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "metagame/models/storage_test_support.h"

namespace metagame {
namespace {

using PlayerTotalBagsOpenFileTest = TempFolderTest;

TEST_F(PlayerTotalBagsOpenFileTest, CountsPerPlayerAndKindAndSavesAtOnce) {
  std::filesystem::create_directories(folder_);
  const std::filesystem::path file = folder_ / "preferences.json";
  {
    engine::Preferences preferences(file);
    PlayerTotalBagsOpen counters(preferences);
    EXPECT_EQ(counters.OpenedFreeBag("p1"), 1);
    EXPECT_EQ(counters.OpenedFreeBag("p1"), 2);
    EXPECT_EQ(counters.OpenedVictoryBag("p1"), 1);
    // One save per opened bag: two free and one victory make 3.
    EXPECT_EQ(preferences.SaveCount(), 3);
    EXPECT_EQ(PlayerTotalBagsOpen::GetFreeBagKey("p1"), "p1:FreeBagsOpened");
    EXPECT_EQ(PlayerTotalBagsOpen::GetMatchBagKey("p1"), "p1:MatchBagsOpened");
  }
  // A new device session reads what was saved; another player starts at 0.
  engine::Preferences reloaded(file);
  PlayerTotalBagsOpen counters(reloaded);
  EXPECT_EQ(counters.GetFreeBagsOpened("p1"), 2);
  EXPECT_EQ(counters.GetVictoryBagsOpened("p1"), 1);
  EXPECT_EQ(counters.GetMatchBagsOpened("p1"), 0);
  EXPECT_EQ(counters.GetFreeBagsOpened("p2"), 0);
  EXPECT_EQ(counters.OpenedMatchBag("p2"), 1);
  // The same kind was just counted for p2, so a key without the player id would give 1 here.
  EXPECT_EQ(counters.GetMatchBagsOpened("p1"), 0);
}

TEST(PlayerTotalBagsOpenTest, AStoredMaximumDoesNotWrap) {
  engine::Preferences preferences;
  preferences.SetInt("p1:MatchBagsOpened", std::numeric_limits<int32_t>::max());
  // The stored 2147483647 comes back as it is; adding one would overflow a signed integer, which
  // is undefined behavior.
  EXPECT_EQ(PlayerTotalBagsOpen(preferences).OpenedMatchBag("p1"), std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace metagame
