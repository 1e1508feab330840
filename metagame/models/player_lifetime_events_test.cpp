/*
 * Runs the seen-flag stores against real preferences from StorageFixture and looks at both the
 * answers and the raw keys. The tests cover what counts as seen, how keys follow the player id,
 * how many saves a write costs, and how texts and longs survive a reopen. Several tests write the
 * "p1_" keys directly, so they depend on the key format of Wrap.
 */
#include "metagame/models/player_lifetime_events.h"

#include <gtest/gtest.h>

#include <functional>

#include "metagame/models/storage_test_support.h"

namespace metagame {
namespace {

using PlayerLifetimeEventsTest = StorageFixture;
using Names = std::vector<std::string>;

TEST_F(PlayerLifetimeEventsTest, OnlyAStoredOneIsSeen) {
  Player player(Storage(), "prod", "tok", "p1");
  PlayerLifetimeEvents events(player, *preferences_);
  EXPECT_FALSE(events.HasSeen("teaser"));
  preferences_->SetInt("p1_teaser", 2);
  EXPECT_FALSE(events.HasSeen("teaser"));
  // The text "1" is not the int 1, so it does not count as seen; the mark below then replaces it
  // with an int.
  preferences_->SetString("p1_teaser", "1");
  EXPECT_FALSE(events.HasSeen("teaser"));
  events.MarkSeen("teaser", true);
  EXPECT_TRUE(events.HasSeen("teaser"));
  events.MarkSeen("teaser", false);
  EXPECT_FALSE(events.HasSeen("teaser"));
  // The default of -1 tells a stored 0 from a missing key: unmarking writes 0 and does not delete.
  EXPECT_EQ(preferences_->GetInt("p1_teaser", -1), 0);
}

TEST_F(PlayerLifetimeEventsTest, KeysFollowThePlayerIdOfTheMoment) {
  Player player(Storage(), "prod");
  PlayerLifetimeEvents events(player, *preferences_);
  EXPECT_EQ(events.Wrap("signUp"), "_signUp");
  events.MarkSeen("signUp", true);
  // Saving changes the id under the live events object. The mark made before stays under
  // "_signUp", so "p1_signUp" is still unseen.
  player.Save("tok", "p1");
  EXPECT_EQ(events.Wrap("signUp"), "p1_signUp");
  EXPECT_FALSE(events.HasSeen("signUp"));

  const Player other(Storage(), "prod", "tok2", "p2");
  PlayerLifetimeEvents other_events(other, *preferences_);
  events.MarkSeen("signUp", true);
  EXPECT_FALSE(other_events.HasSeen("signUp"));
}

TEST_F(PlayerLifetimeEventsTest, ListsMarkWithOneFlushAndAnswerAllOrAny) {
  const Player player(Storage(), "prod", "tok", "p1");
  PlayerLifetimeEvents events(player, *preferences_);
  EXPECT_TRUE(events.HasSeen(Names{}));
  EXPECT_FALSE(events.HasSeenAny(Names{}));
  const int saves = preferences_->SaveCount();
  events.MarkSeen(Names{"a", "b", "c"}, true);
  EXPECT_EQ(preferences_->SaveCount(), saves + 1);
  // Clears a and b while c stays marked; the repeated b does no harm. The checks below rely on
  // exactly this state.
  events.MarkSeen(Names{"b", "a", "b"}, false);
  EXPECT_FALSE(events.HasSeen(Names{"a", "c"}));
  EXPECT_TRUE(events.HasSeen(Names{"c"}));
  EXPECT_TRUE(events.HasSeenAny(Names{"a", "c"}));
  EXPECT_FALSE(events.HasSeenAny(Names{"a", "b", "d"}));
  LifetimeEvents device(*preferences_);
  // Device marks use the bare names "x" and "y", so the player's "p1_" keys are untouched.
  device.MarkSeen(std::map<std::string, bool>{{"x", true}, {"y", false}});
  EXPECT_TRUE(device.HasSeen("x"));
  EXPECT_FALSE(device.HasSeen("y"));
  EXPECT_TRUE(events.HasSeen(Names{"c"}));
}

// Screens mark what they show each time they show it: the file is written only when a stored value changes.
TEST_F(PlayerLifetimeEventsTest, AMarkOrTextAlreadyStoredWritesNothing) {
  const Player player(Storage(), "prod", "tok", "p1");
  PlayerLifetimeEvents events(player, *preferences_);
  preferences_->SetString("p1_offer", "1");  // Another type: marking it is a change.
  struct Step {
    const char* what;
    std::function<void()> act;
    int saves;
  };
  // The order matters, since each step starts from what the earlier ones stored. The long 0 after
  // the empty text counts as a change, because "0" differs from "", and only its repeat costs no
  // save.
  const Step steps[] = {
      {"new marks",
       [&] {
         events.MarkSeen(Names{"a", "offer"}, true);
       },
       1},
      {"same marks",
       [&] {
         events.MarkSeen(Names{"offer", "a"}, true);
       },
       0},
      {"one flipped",
       [&] {
         events.MarkSeen(Names{"a", "offer"}, false);
       },
       1},
      {"absent mark as unseen", [&] { events.MarkSeen("b", false); }, 1},
      {"new text", [&] { events.SetStringData("shop", ""); }, 1},
      {"same text", [&] { events.SetStringData("shop", ""); }, 0},
      {"same long", [&] { events.SetLongData("shop", 0); }, 1},
      {"same long again", [&] { events.SetLongData("shop", 0); }, 0},
      {"another long", [&] { events.SetLongData("shop", 7); }, 1},
  };
  for (const Step& step : steps) {
    // Taken anew for each step, so the expected number is that step's own saves and not a running
    // total.
    const int saves = preferences_->SaveCount();
    step.act();
    EXPECT_EQ(preferences_->SaveCount(), saves + step.saves) << step.what;
  }
  EXPECT_FALSE(events.HasSeen("offer"));
  // The mark reads as unseen with or without the key, so only HasKey shows that the 0 was really
  // written.
  EXPECT_TRUE(preferences_->HasKey("p1_b"));
  EXPECT_EQ(events.GetLongData("shop"), 7);
}

TEST_F(PlayerLifetimeEventsTest, TextsAndLongsReadBackAndBadLongsReadZero) {
  {
    // The inner block ends this player and its events before the reopen, so the reads below go
    // through new objects.
    const Player player(Storage(), "prod", "tok", "p1");
    PlayerLifetimeEvents events(player, *preferences_);
    events.SetLongData("LastSeenShop", -5);
    events.SetStringData("cancelledMatch", "warning");
    events.MarkSeen("new_ball", true);
  }
  Reopen();
  const Player player(Storage(), "prod", "tok", "p1");
  PlayerLifetimeEvents events(player, *preferences_);
  EXPECT_EQ(events.GetLongData("LastSeenShop"), -5);
  EXPECT_EQ(events.GetStringData("cancelledMatch"), "warning");
  EXPECT_TRUE(events.HasSeen("new_ball"));
  events.ClearEvent("cancelledMatch");
  EXPECT_EQ(events.GetStringData("cancelledMatch"), "");
  EXPECT_EQ(events.GetLongData("absent"), 0);

  // Each text fails in its own way: nothing to parse, trailing letters, no digits, two signs, a
  // space between digits, and a value beyond int64_t.
  for (const char* text : {"", "12x", "abc", "+-5", "1 2", "99999999999999999999"}) {
    events.SetStringData("dailyQuestsExpiration", text);
    EXPECT_EQ(events.GetLongData("dailyQuestsExpiration"), 0) << text;
  }
  // Spaces on both sides and one plus sign are dropped, which leaves "5".
  events.SetStringData("dailyQuestsExpiration", " +5 ");
  EXPECT_EQ(events.GetLongData("dailyQuestsExpiration"), 5);
  // The lowest int64_t has no positive counterpart, so it would break a parser that reads the
  // digits first and negates afterwards.
  events.SetLongData("dailyQuestsExpiration", INT64_MIN);
  EXPECT_EQ(events.GetLongData("dailyQuestsExpiration"), INT64_MIN);
}

}  // namespace
}  // namespace metagame
