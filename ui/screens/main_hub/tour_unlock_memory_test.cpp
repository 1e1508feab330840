// The tour-unlock memory over the fixture login's player: the first memory
// takes the highest tour already unlocked, the stored id compares exactly
// (a lower tour differs too), an empty stored id counts as equal, and each
// player of the device keeps his own.

#include "ui/screens/main_hub/tour_unlock_memory.h"

#include <gtest/gtest.h>

#include "testing/fixtures/fixture_login.h"

namespace main_hub {
namespace {

class TourUnlockMemoryTest : public ::testing::Test {
 protected:
  TourUnlockMemoryTest() { login.LoadAll(); }
  TourUnlockMemory Memory() {
    return TourUnlockMemory(*login.Caches().PlayerCache, *login.Configs().ToursConfig(), login.Preferences());
  }
  std::string Stored() { return login.Preferences().GetString(login.PlayerId() + "_last_tour_unlock_seen"); }

  testing_support::FixtureLogin login;
};

TEST_F(TourUnlockMemoryTest, TheFirstMemoryTakesTheHighestUnlockedTour) {
  TourUnlockMemory memory = Memory();
  EXPECT_EQ(Stored(), "Tour2");
  EXPECT_FALSE(memory.LastSeenOtherThan("Tour2"));
  memory.MarkLastSeen("Tour1");
  EXPECT_TRUE(Memory().LastSeenOtherThan("Tour2")) << "a later memory keeps what is stored";
}

TEST_F(TourUnlockMemoryTest, AnyOtherIdDiffersAndAnEmptyStoredIdCountsAsEqual) {
  TourUnlockMemory memory = Memory();
  const struct {
    const char* stored;
    const char* asked;
    bool other;
  } cases[] = {
      {"Tour1", "Tour2", true}, {"Tour2", "Tour1", true}, {"Tour2", "Tour2", false},
      {"Tour2", "tour2", true}, {"", "Tour2", false},
  };
  for (const auto& c : cases) {
    memory.MarkLastSeen(c.stored);
    EXPECT_EQ(memory.LastSeenOtherThan(c.asked), c.other) << c.stored << " asked " << c.asked;
  }
  const int saves = login.Preferences().SaveCount();
  memory.MarkLastSeen("Tour3");
  EXPECT_EQ(login.Preferences().SaveCount(), saves + 1) << "saved at once";
  memory.InitSavedValue("Tour1");
  EXPECT_EQ(Stored(), "Tour3") << "a stored value is kept";
}

TEST_F(TourUnlockMemoryTest, TwoPlayersOfOneDeviceKeepTheirOwnTour) {
  const std::string first = login.PlayerId();
  Memory().MarkLastSeen("Tour1");
  login.MutablePlayer().Save("token", "other");
  EXPECT_FALSE(Memory().LastSeenOtherThan("Tour2")) << "a new player starts from his own highest tour";
  EXPECT_EQ(Stored(), "Tour2");
  login.MutablePlayer().Save("token", first);
  EXPECT_EQ(Stored(), "Tour1");
}

}  // namespace
}  // namespace main_hub
