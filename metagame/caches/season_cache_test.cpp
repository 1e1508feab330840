/*
 * Drives SeasonCache with the season fixture, in which S2 is current with a score of 10 and S1 is
 * previous. The fixture class records the three ways an increment is announced (event, observer,
 * callback), so a test can check that they agree or that none of them fired. Time is moved through
 * the manual clock to put a season inside or outside its active range. The observer also counts
 * loads, which is why several tests call Take after loading to start again from zero.
 */
#include "metagame/caches/season_cache.h"

#include <gtest/gtest.h>

#include <vector>

#include "metagame/caches/season_bag_test_support.h"

namespace metagame {
namespace {

using core::Json;
using Progress = RewardsTrack::Progress;
using testing::CountingObserver;

// Collects what the cache announces. The subscription is declared last and so destroyed first,
// which keeps its handler from writing to a vector that is already gone.
class SeasonCacheTest : public testing::SeasonWorld {
 protected:
  SeasonCacheTest() {
    subscription_ =
        season_cache_.AddIncrementedScoreHandler([this](const PlayerSeason& season, const Progress& progress) {
          events_.push_back({season.Id(), progress});
        });
  }

  // Adds through the cache and records the callback's progress.
  int32_t Add(int32_t amount) {
    return season_cache_.IncrementScore(amount, [this](const Progress& progress) { callbacks_.push_back(progress); });
  }

  struct Raised {
    std::string season;
    Progress progress;
    bool operator==(const Raised&) const = default;
  };

  CountingObserver<ISeasonCacheReadonly> observer_{season_cache_};
  std::vector<Raised> events_;
  std::vector<Progress> callbacks_;
  core::Subscription subscription_;
};

TEST_F(SeasonCacheTest, TheSeasonPayloadFillsBothSeasons) {
  season_cache_.UpdateCache(testing::CacheFixture("season.json"));
  EXPECT_EQ(observer_.Count(), 1);
  ASSERT_NE(season_cache_.CurrentSeason(), nullptr);
  EXPECT_EQ(season_cache_.CurrentSeason()->Id(), "S2");
  EXPECT_EQ(season_cache_.CurrentSeason()->Season().NameKey(), "season_2");
  EXPECT_EQ(season_cache_.PreviousSeason()->Id(), "S1");
  // The milestone bags are for the player's highest tour, whatever the reward names.
  EXPECT_EQ(season_cache_.CurrentSeason()->RewardsTrack().FreeTrack().GetNextReward().ChestsTourId(), "Tour2");
  // The player holds Tour2, the season's popup tour; nothing seen yet.
  EXPECT_TRUE(season_cache_.ShouldShowSeasonStart());
  // The mark is written to the player's lifetime events, not kept in the season, which is why it
  // can be set through a const pointer.
  season_cache_.CurrentSeason()->SetSeenSeasonStart(true);
  EXPECT_TRUE(lifetime_events_.HasSeen("seen_season_start_S2"));
  EXPECT_FALSE(season_cache_.ShouldShowSeasonStart());
  EXPECT_FALSE(season_cache_.ShouldShowSeasonEnd());
}

TEST_F(SeasonCacheTest, WithOnlyAPreviousSeasonItStandsInButAnnouncesNothing) {
  Json payload = testing::CacheFixture("season.json");
  payload.erase("currentSeason");
  season_cache_.UpdateCache(payload);
  EXPECT_EQ(season_cache_.CurrentSeason()->Id(), "S1");
  EXPECT_FALSE(season_cache_.ShouldShowSeasonStart());
  EXPECT_FALSE(season_cache_.ShouldShowSeasonEnd());
  // S1 ended on 2025-12-31: it takes nothing.
  EXPECT_EQ(Add(30), 0);
  // Two days back is 2025-12-30, before S1's end, so the same increment is now taken in full.
  clock_.Set(testing::kNewYear - 86400 * 2);
  EXPECT_EQ(Add(30), 30);
  // The score went to the previous season itself, and 30 points reach the milestone at index 1.
  EXPECT_EQ(season_cache_.PreviousSeason()->RewardsTrack().FreeTrack().LastUnlockedMilestoneIndex(), 1);
  EXPECT_EQ(events_, (std::vector<Raised>{{"S1", {0, 0, 30, true}}}));
}

TEST_F(SeasonCacheTest, ATakenIncrementRaisesNotifiesAndCallsBackOnce) {
  season_cache_.UpdateCache(testing::CacheFixture("season.json"));
  // Drops the notification of the load, so the count below belongs to the increment alone.
  observer_.Take();
  EXPECT_EQ(Add(15), 15);
  // S2 already had 10 points; the 15 is the amount taken, the same number that Add returned.
  const Progress progress{10, 5, 15, true};
  EXPECT_EQ(events_, (std::vector<Raised>{{"S2", progress}}));
  EXPECT_EQ(observer_.Take(), 1);
  EXPECT_EQ(callbacks_, (std::vector<Progress>{progress}));
  // The premium track opens with the same points.
  EXPECT_EQ(season_cache_.CurrentSeason()->RewardsTrack().PremiumTrack().LastUnlockedMilestoneIndex(), 0);
}

TEST_F(SeasonCacheTest, AnIncrementTheSeasonDoesNotTakeChangesNothingVisible) {
  EXPECT_EQ(Add(10), 0);  // no season at all
  season_cache_.UpdateCache(testing::CacheFixture("season.json"));
  observer_.Take();
  EXPECT_EQ(Add(0), 0);
  clock_.Set(testing::kNewYear - 1);  // before S2's start
  EXPECT_EQ(Add(10), 0);
  EXPECT_TRUE(events_.empty());
  EXPECT_TRUE(callbacks_.empty());
  EXPECT_EQ(observer_.Count(), 0);
  // Still the score from the payload.
  EXPECT_EQ(season_cache_.CurrentSeason()->RewardsTrack().Score(), 10);
}

TEST_F(SeasonCacheTest, MatchAndQuestPointsNeedThePremiumSwitch) {
  season_cache_.UpdateCache(testing::CacheFixture("season.json"));
  networking::EndMatchPlayerResult result;
  result.Score = 2;
  SetPremium(false);
  // An empty callback is passed on purpose here: IncrementScore skips it.
  EXPECT_EQ(season_cache_.GiveMatchPoints(result, {}), 0);
  EXPECT_EQ(season_cache_.GiveQuestPoints(QuestDifficulty::Medium, {}), 0);
  EXPECT_EQ(season_cache_.CurrentSeason()->RewardsTrack().Score(), 10);
  EXPECT_TRUE(events_.empty());

  SetPremium(true);
  EXPECT_EQ(season_cache_.GiveMatchPoints(result, {}), 6);  // score 2 x multiplier 3
  EXPECT_EQ(season_cache_.GiveQuestPoints(QuestDifficulty::Medium, {}), 20);
  // One event for each of the two gifts, and none from the calls made while the switch was off.
  EXPECT_EQ(events_.size(), 2u);
}

TEST_F(SeasonCacheTest, ANullOrFailingLoadKeepsBothSeasonsAndNotifiesNobody) {
  season_cache_.UpdateCache(testing::CacheFixture("season.json"));
  observer_.Take();
  // A default Json is null, which is ignored without a notification.
  season_cache_.UpdateCache(Json());
  Json bad_previous = testing::CacheFixture("season.json");
  // The current season stays readable under a new id and only the previous one is broken. Had the
  // cache stored the current season before reading the previous one, the id below would be S3
  // instead of S2.
  bad_previous["currentSeason"]["season"]["id"] = "S3";
  bad_previous["previousSeason"]["season"].erase("end");
  EXPECT_THROW(season_cache_.UpdateCache(bad_previous), core::JsonError);
  EXPECT_THROW(season_cache_.UpdateCache(Json::array()), core::JsonError);
  EXPECT_EQ(observer_.Count(), 0);
  EXPECT_EQ(season_cache_.CurrentSeason()->Id(), "S2");
  EXPECT_EQ(season_cache_.PreviousSeason()->Id(), "S1");
  // An empty payload clears both.
  season_cache_.UpdateCache(Json::object());
  // Null here proves that both are gone, since a remaining previous season would have stood in.
  EXPECT_EQ(season_cache_.CurrentSeason(), nullptr);
  EXPECT_EQ(observer_.Count(), 1);
}

}  // namespace
}  // namespace metagame
