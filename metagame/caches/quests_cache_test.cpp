/*
 * Feeds hand-built JSON loads and pushes to a QuestsCache and checks the resulting lists, counts,
 * stored marks and notifications. The fixture joins the cache to a real BagCache over the shared
 * season world, so premium, clock and victory bag changes reach it as they would in play. Lists
 * are compared as id sequences, which checks order as well as content. The observer's count starts
 * afresh after each Take, so a test drains the load's notification before measuring the next step.
 */
#include "metagame/caches/quests_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metagame/caches/bag_cache.h"
#include "metagame/caches/season_bag_test_support.h"

namespace metagame {
namespace {

using testing::kNewYear;

// The daily set of the tests expires an hour after "now".
constexpr int64_t kDailyEnd = kNewYear + 3600;

// The default expiry is the text form of kDailyEnd, and the two must change together: the seen
// mark is compared with that constant. The template id is derived from the id, so quests with
// distinct ids never share one.
core::Json QuestJson(const std::string& id, const std::string& type, const std::string& difficulty, int score,
                     int target, bool claimed = false, const std::string& expires = "2026-01-01T01:00:00Z") {
  return {{"id", id},
          {"templateId", "t_" + id},
          {"class", type},
          {"difficulty", difficulty},
          {"parameters", core::Json::object()},
          {"score", score},
          {"targetScore", target},
          {"claimed", claimed},
          {"rerolled", false},
          {"rewards", {{"hardCurrency", 2}}},
          {"expiresAt", expires}};
}

// The reroll count is written even when it is 0, because a load without that key throws.
core::Json Payload(core::Json active, core::Json expired = core::Json::array(), int rerolls = 0) {
  return {
      {"rerollCount", rerolls}, {"activeQuests", std::move(active)}, {"unclaimedExpiredQuests", std::move(expired)}};
}

std::vector<std::string> Ids(const QuestList& quests) {
  std::vector<std::string> ids;
  for (const QuestPtr& quest : quests) ids.push_back(quest->Id);
  return ids;
}

// Member order matters: the quests cache keeps a reference to bag_cache_, so that is declared
// first, and the observer comes last because it attaches to a finished cache and must go before
// it.
class QuestsCacheTest : public testing::SeasonWorld {
 protected:
  // A fixed state keeps the draws the same from run to run.
  QuestsCacheTest() { random_.InitState(7); }

  // b claimed, c claimable, a incomplete lifetime, d and e incomplete daily hard.
  core::Json SortFixture() const {
    // The input order e, b, d, a, c agrees with none of the expected lists, so a load that skipped
    // sorting would fail. Both b and c stand at 5 of 5 and differ only in being claimed, type
    // order aside.
    return Payload({QuestJson("e", "daily", "hard", 1, 5), QuestJson("b", "daily", "easy", 5, 5, true),
                    QuestJson("d", "daily", "hard", 0, 5), QuestJson("a", "lifetime", "easy", 1, 5),
                    QuestJson("c", "daily", "hard", 5, 5)});
  }

  engine::Random random_;
  BagCache bag_cache_{player_cache_, premium_cache_, season_cache_, bags_, runtime_, quests_, tours_, clock_};
  QuestsCache cache_{player_cache_, premium_cache_, bag_cache_,   lifetime_events_, quests_,
                     reward_track_, clock_,         preferences_, random_};
  testing::CountingObserver<IQuestsCacheReadonly> observer_{cache_};
};

TEST_F(QuestsCacheTest, ActiveQuestsSortByClaimedClaimableTypeDifficultyAndId) {
  cache_.UpdateCache(SortFixture());
  // c leads as the one claimable quest, a follows because lifetime precedes daily, d and e tie on
  // type and difficulty and fall back to the id, and b sinks to the end as claimed.
  EXPECT_EQ(Ids(cache_.ActiveQuests()), (std::vector<std::string>{"c", "a", "d", "e", "b"}));
  EXPECT_EQ(Ids(cache_.ActiveDailyQuests()), (std::vector<std::string>{"c", "d", "e", "b"}));
  EXPECT_EQ(Ids(cache_.GetClaimableQuests()), (std::vector<std::string>{"c"}));
  // b is missing here and from the claimable list: its score is full, but it has been claimed.
  EXPECT_EQ(Ids(cache_.GetIncompleteQuests()), (std::vector<std::string>{"a", "d", "e"}));
  EXPECT_EQ(observer_.Take(), 1);
}

TEST_F(QuestsCacheTest, PremiumQuestsAreDroppedWhilePremiumIsOff) {
  const core::Json payload = Payload({QuestJson("p", "premium", "easy", 0, 3), QuestJson("d", "daily", "easy", 0, 3)},
                                     {QuestJson("old_p", "premium", "easy", 3, 3)});
  // The switch filters while loading, so the same payload has to be loaded again after each
  // change. With premium off, the expired old_p is dropped as well as the active p.
  SetPremium(false);
  cache_.UpdateCache(payload);
  EXPECT_EQ(Ids(cache_.AllQuests()), (std::vector<std::string>{"d"}));
  EXPECT_EQ(cache_.MaxNumberOfRerolls(), 1);
  SetPremium(true);
  cache_.UpdateCache(payload);
  // p precedes d by type, although the ids alone would give the reverse; the expired quest comes
  // after the active ones.
  EXPECT_EQ(Ids(cache_.AllQuests()), (std::vector<std::string>{"p", "d", "old_p"}));
  EXPECT_EQ(cache_.MaxNumberOfRerolls(), 3);
}

TEST_F(QuestsCacheTest, APushCopiesOnlyAHigherScoreAndNotifiesOnlyWhenOneRose) {
  cache_.UpdateCache(SortFixture());
  observer_.Take();
  // Neither entry counts as a rise: e arrives with the score of 1 it already has, and x matches no
  // active quest and is ignored rather than added.
  core::Json same = {
      {"updatedPlayerQuests", {QuestJson("e", "daily", "hard", 1, 5), QuestJson("x", "daily", "hard", 9, 9)}}};
  EXPECT_TRUE(cache_.UpdateProgress(same).empty());
  EXPECT_EQ(observer_.Take(), 0);

  // d stays at 0 and yields no entry, while e goes from 1 to 5. The target of 99 and the claimed
  // flag sent with e differ from the held record to show that they are not taken over.
  core::Json pushed = {
      {"updatedPlayerQuests", {QuestJson("d", "daily", "hard", 0, 5), QuestJson("e", "daily", "hard", 5, 99, true)}}};
  const std::vector<QuestProgressInfo> progress = cache_.UpdateProgress(pushed);
  ASSERT_EQ(progress.size(), 1u);
  EXPECT_EQ(progress[0].Quest().Id, "e");
  EXPECT_EQ(progress[0].OldScore(), 1);
  EXPECT_EQ(progress[0].DiffScore(), 4);
  const QuestPtr e = cache_.GetQuestById("e");
  EXPECT_EQ(e->TargetScore, 5);  // only the score is copied
  EXPECT_FALSE(e->Claimed);
  // At 5 of 5, e is now claimable and overtakes a; it lands behind c because both are hard dailies
  // and the id decides.
  EXPECT_EQ(Ids(cache_.ActiveQuests()), (std::vector<std::string>{"c", "e", "a", "d", "b"}));
  EXPECT_EQ(observer_.Take(), 1);

  EXPECT_THROW(cache_.UpdateProgress(core::Json::object()), core::JsonError);
}

TEST_F(QuestsCacheTest, AlmostCompletedByTheTruncatedPercentageOrThePointsLeft) {
  struct Case {
    int score;
    int target;
    bool almost;
  };
  // The rows fit limits of 90 percent and 1 point left. 179 of 200 is 89.5 percent, truncated to
  // 89, so it fails where rounding would pass; 2 of 3 is only 66 percent but passes with one point
  // left. 10 of 10 is already completed, and a target of 0 must be handled without a usable
  // percentage.
  const std::vector<Case> cases = {{9, 10, true},     {8, 10, false},   {2, 3, true},  {10, 10, false},
                                   {179, 200, false}, {180, 200, true}, {-5, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.score) + " of " + std::to_string(c.target));
    Quest quest;
    quest.Score = c.score;
    quest.TargetScore = c.target;
    EXPECT_EQ(cache_.IsQuestAlmostCompleted(quest), c.almost);
  }
}

TEST_F(QuestsCacheTest, ABadQuestFailsTheLoadAndKeepsTheLists) {
  cache_.UpdateCache(SortFixture());
  observer_.Take();
  core::Json bad = SortFixture();
  // The third quest is the broken one, so two have already been read when the load throws; the
  // five held quests must survive that.
  bad["activeQuests"][2].erase("score");
  EXPECT_THROW(cache_.UpdateCache(bad), core::JsonError);
  core::Json no_count = SortFixture();
  no_count.erase("rerollCount");
  EXPECT_THROW(cache_.UpdateCache(no_count), core::JsonError);
  EXPECT_EQ(cache_.ActiveQuests().size(), 5u);
  EXPECT_EQ(observer_.Take(), 0);
  cache_.UpdateCache(core::Json());  // null: nothing read, still a notification
  EXPECT_EQ(cache_.ActiveQuests().size(), 5u);
  EXPECT_EQ(observer_.Take(), 1);
}

// Runs first on a cache that has never loaded, where queries must answer without a first quest to
// look at.
TEST_F(QuestsCacheTest, WithoutQuestsTheCacheIsExpiredAndHasNothingLeftButTheVictoryCooldown) {
  EXPECT_TRUE(cache_.Expired());
  EXPECT_EQ(cache_.TimeToExpire(), 0);
  EXPECT_EQ(cache_.GetRandomIncompleteQuest(), nullptr);
  EXPECT_FALSE(cache_.HasNoQuestsLeft());  // no victory bags: no cooldown
  bag_cache_.UpdateCache(testing::CacheFixture("chests.json"));
  // Compared with the bag cache's own answer instead of a fixed value, here and again a day later
  // with only the clock moved.
  EXPECT_EQ(cache_.HasNoQuestsLeft(), bag_cache_.IsVictoryChestInCooldown());
  clock_.Set(kNewYear + 86400);
  EXPECT_EQ(cache_.HasNoQuestsLeft(), bag_cache_.IsVictoryChestInCooldown());

  cache_.UpdateCache(Payload({QuestJson("c", "daily", "hard", 5, 5)}));
  EXPECT_EQ(cache_.GetRandomIncompleteQuest(), nullptr);  // every quest completed
  EXPECT_FALSE(cache_.HasNoQuestsLeft());                 // but not claimed
}

TEST_F(QuestsCacheTest, TheDailySetIsSeenPerPlayerAndANewOneClearsTheDeviceWideReminder) {
  EXPECT_TRUE(cache_.HasScheduledAlmostCompletedQuestNotification());  // default 1
  cache_.UpdateCache(SortFixture());
  EXPECT_TRUE(cache_.HasUnseenQuest());
  EXPECT_FALSE(cache_.HasScheduledAlmostCompletedQuestNotification());
  observer_.Take();
  cache_.SetQuestSeen();
  EXPECT_EQ(observer_.Take(), 1);
  // The stored key carries the player prefix and the value is the expiry in seconds as text; the
  // reminder key read at the end of this test has no prefix, which is what makes it device-wide.
  EXPECT_EQ(preferences_.GetString("p1_dailyQuestsExpiration"), std::to_string(kDailyEnd));
  cache_.SetQuestSeen();
  EXPECT_EQ(observer_.Take(), 0);

  cache_.SetScheduledAlmostCompletedQuestNotification(true);
  cache_.UpdateCache(SortFixture());  // the same set keeps the reminder
  EXPECT_TRUE(cache_.HasScheduledAlmostCompletedQuestNotification());
  EXPECT_EQ(preferences_.GetInt("scheduledAlmostCompletedNotificationsKey"), 1);
}

// A day of quests on the fake clock: the load, a match's progress push, a
// claim of a completed quest and of an expired one, and the expiry.
TEST_F(QuestsCacheTest, ALoadPushAndClaimOnTheClock) {
  cache_.UpdateCache(Payload({QuestJson("win", "daily", "easy", 1, 3),
                              QuestJson("goals", "lifetime", "hard", 0, 10, false, "2027-01-01T00:00:00Z")},
                             {QuestJson("yesterday", "daily", "medium", 4, 4, false, "2025-12-31T00:00:00Z")}, 1));
  EXPECT_EQ(cache_.RerollCount(), 1);
  EXPECT_TRUE(cache_.RerollEnabled());
  EXPECT_EQ(Ids(cache_.ActiveQuests()), (std::vector<std::string>{"goals", "win"}));
  // 365 days of 86400 seconds. The daily quest ends within the hour, but the lifetime quest sorts
  // first and sets the answer for the whole cache.
  EXPECT_EQ(cache_.TimeToExpire(), 31536000);  // the first quest's, the lifetime one
  EXPECT_TRUE(cache_.HasUnclaimedExpiredQuests());
  // Only the expired quest counts, since win is at 1 of 3 and goals at 0 of 10.
  EXPECT_EQ(cache_.CountQuestsToClaim(), 1);
  EXPECT_FALSE(cache_.HasAnyAlmostCompletedQuest());

  clock_.Advance(600);
  const auto progress = cache_.UpdateProgress({{"updatedPlayerQuests", {QuestJson("win", "daily", "easy", 3, 3)}}});
  ASSERT_EQ(progress.size(), 1u);
  EXPECT_EQ(Ids(cache_.ActiveQuests()), (std::vector<std::string>{"win", "goals"}));  // claimable first
  EXPECT_EQ(cache_.CountQuestsToClaim(), 2);
  EXPECT_TRUE(cache_.HasAnyClaimableQuest());

  const QuestPtr win = cache_.GetClaimableQuestById("win");
  EXPECT_EQ(win->Rewards.GetPoints(premium_cache_.IsEnabled()), 5);  // daily easy pays the medium chest points
  cache_.Claim(win);
  // Read through the pointer obtained before the claim: the record is shared, so holders see the
  // change without another lookup.
  EXPECT_TRUE(win->Claimed);
  EXPECT_EQ(Ids(cache_.ActiveQuests()), (std::vector<std::string>{"goals", "win"}));

  // This id is not among the active quests, so the lookup falls through to the held expired ones.
  // Claiming removes it there, which is why the same lookup throws below.
  const QuestPtr yesterday = cache_.GetClaimableQuestById("yesterday");
  cache_.Claim(yesterday);
  EXPECT_FALSE(cache_.HasUnclaimedExpiredQuests());
  EXPECT_EQ(cache_.CountQuestsToClaim(), 0);
  EXPECT_THROW(cache_.GetClaimableQuestById("yesterday"), std::out_of_range);
  EXPECT_EQ(cache_.AllQuests().size(), 3u);  // as of the last load

  // 366 days is one day past the lifetime quest's end; passing only the daily end would leave the
  // cache unexpired.
  clock_.Set(kNewYear + 366 * 86400);
  EXPECT_TRUE(cache_.Expired());
  EXPECT_TRUE(cache_.GetQuestById("win")->Expired());
}

TEST_F(QuestsCacheTest, TheVictoryBagPlaceholderShowsItsPointsAsProgress) {
  // The bag holds 7 of 10 points after the match; with 3 of them just added, the old score is 7 -
  // 3 = 4.
  const VictoryBag bag(10, {{"unavailableUntil", "2026-01-01T00:00:00Z"}, {"isNew", false}, {"tours", {{"Tour1", 7}}}});
  const QuestProgressInfo info = cache_.WrapVictoryBagInQuestProgressInfo(bag, 3);
  EXPECT_EQ(info.Quest().Id, "VictoryBagFakeQuest");
  EXPECT_EQ(info.Quest().TemplateId, "points_bag");
  EXPECT_EQ(info.Quest().TargetScore, 10);
  EXPECT_EQ(info.OldScore(), 4);
  EXPECT_EQ(info.DiffScore(), 3);
}

}  // namespace
}  // namespace metagame
