/*
 * Checks the ranking order, the numbering of tied rows and the reading of single rows. The
 * comparer tests build short lists with Row and compare ids and ranks in order; the entry tests
 * parse JSON texts directly, to control which members are present.
 */
#include "metagame/models/ranking_entry.h"

#include <gtest/gtest.h>

namespace metagame {
namespace {

// The id doubles as the name, and "me" is the local player, so rows called "a" to "d" belong to
// others. The rank may stay 0 except in the first row, the only one whose received rank
// SortRanking uses.
RankingEntryPtr Row(const std::string& id, int32_t trophies, int32_t streak, int32_t rank = 0) {
  core::Json data = {{"id", id}, {"name", id}, {"rank", rank}, {"trophies", trophies}, {"winStreak", streak}};
  return std::make_shared<RankingEntry>(data, "me");
}

struct Standing {
  std::string id;
  int32_t rank;
};

std::vector<Standing> Standings(const std::vector<RankingEntryPtr>& rows) {
  std::vector<Standing> standings;
  for (const auto& row : rows) standings.push_back({row->PlayerId(), row->Rank()});
  return standings;
}

void ExpectStandings(const std::vector<RankingEntryPtr>& rows, const std::vector<Standing>& expected) {
  const std::vector<Standing> actual = Standings(rows);
  // ASSERT_EQ leaves this helper on a size mismatch, so the loop cannot index past the shorter
  // list.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].id, expected[i].id) << i;
    EXPECT_EQ(actual[i].rank, expected[i].rank) << i;
  }
}

TEST(RankingComparer, SortsByTrophiesThenStreakFromTheFirstReceivedRank) {
  // Row "a" drops to third place, yet counting starts at the 11 it arrived with. "c" beats "b" on
  // streak, 4 against 0.
  ExpectStandings(RankingComparer::SortRanking({Row("a", 50, 1, 11), Row("b", 70, 0), Row("c", 70, 4)}),
                  {{"c", 11}, {"b", 12}, {"a", 13}});
}

TEST(RankingComparer, TiesShareARankAndKeepTheirOrder) {
  // "b" and "c" tie on 80 trophies and streak 2 and share rank 1; "a" is in the third position and
  // gets 3, so no row has rank 2.
  ExpectStandings(RankingComparer::SortRanking({Row("a", 80, 1, 1), Row("b", 80, 2), Row("c", 80, 2)}),
                  {{"b", 1}, {"c", 1}, {"a", 3}});
  // The tied pairs arrive interleaved; "a" stays before "c" and "b" before "d" because the sort is
  // stable.
  ExpectStandings(
      RankingComparer::SortRanking({Row("a", 100, 0, 1), Row("b", 90, 0), Row("c", 100, 0), Row("d", 90, 0)}),
      {{"a", 1}, {"c", 1}, {"b", 3}, {"d", 3}});
}

TEST(RankingComparer, ShortListsComeBackAsTheyAre) {
  EXPECT_TRUE(RankingComparer::SortRanking({}).empty());
  // A single row keeps 42, as numbering starts from its own rank and not from 1.
  ExpectStandings(RankingComparer::SortRanking({Row("a", 5, 0, 42)}), {{"a", 42}});
}

TEST(RankingComparer, CompareAnswersOneZeroOrMinusOne) {
  const RankingComparer comparer;
  // Trophies decide first: 10 with no streak ranks above 9 with a streak of 5.
  EXPECT_EQ(comparer.Compare(*Row("a", 10, 0), *Row("b", 9, 5)), 1);
  EXPECT_EQ(comparer.Compare(*Row("a", 10, 3), *Row("b", 10, 2)), 1);
  EXPECT_EQ(comparer.Compare(*Row("a", 10, 2), *Row("b", 10, 2)), 0);
  EXPECT_EQ(comparer.Compare(*Row("a", 10, 1), *Row("b", 10, 2)), -1);
}

// "busy" is no known status and reads as Offline, just like a missing one. The last row says
// "offline" but has the local player's id, so its text is ignored. The rows carry no "name", which
// is accepted.
TEST(RankingEntry, OnlineStatusComesFromTheTextButTheLocalRowIsOnline) {
  struct Case {
    const char* json;
    PlayerOnlineStatus status;
  };
  // clang-format off
  const Case cases[] = {
      {R"({"id": "x", "rank": 1, "trophies": 1, "winStreak": 0, "status": "finding"})", PlayerOnlineStatus::Finding},
      {R"({"id": "x", "rank": 1, "trophies": 1, "winStreak": 0, "status": "busy"})",    PlayerOnlineStatus::Offline},
      {R"({"id": "x", "rank": 1, "trophies": 1, "winStreak": 0})",                      PlayerOnlineStatus::Offline},
      {R"({"id": "me", "rank": 1, "trophies": 1, "winStreak": 0, "status": "offline"})", PlayerOnlineStatus::Online},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const RankingEntry entry(core::Json::parse(c.json), "me");
    EXPECT_EQ(entry.OnlineStatus(), c.status);
    // Finding counts as online too: IsOnline is false for Offline alone.
    EXPECT_EQ(entry.IsOnline(), c.status != PlayerOnlineStatus::Offline);
  }
  const RankingEntry mine(
      core::Json::parse(R"({"id": "me", "rank": 1, "trophies": 1, "winStreak": 0, "providerUserPicURL": "u"})"), "me");
  EXPECT_TRUE(mine.IsPlayer());
  EXPECT_EQ(mine.ProviderUserPicURL(), "u");
}

TEST(RankingEntry, ARowWithoutRankTrophiesOrStreakFails) {
  // The first three texts each lack one required number; the last has a rank that cannot be
  // converted.
  for (const char* text :
       {R"({"id": "x", "trophies": 1, "winStreak": 0})", R"({"id": "x", "rank": 1, "winStreak": 0})",
        R"({"id": "x", "rank": 1, "trophies": 1})", R"({"id": "x", "rank": "a", "trophies": 1, "winStreak": 0})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(RankingEntry(core::Json::parse(text), "me"), core::JsonError);
  }
}

}  // namespace
}  // namespace metagame
