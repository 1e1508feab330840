/*
 * Checks how payloads turn into a current tutorial and step, which calls create entries, what a
 * load resets and what a failed load leaves alone. Payloads come mostly from Steps, and each test
 * builds its own cache. EntryCount exposes entries that a query created on the side.
 */
#include "metagame/caches/tutorial_cache.h"

#include <gtest/gtest.h>

#include "metagame/caches/cache_test_support.h"

namespace metagame {
namespace {

using testing::CountingObserver;

core::Json Steps(std::initializer_list<std::pair<const char*, int>> steps) {
  // Starts as an object so that an empty list gives {} and not null, which UpdateCache rejects.
  core::Json payload = core::Json::object();
  for (const auto& [id, step] : steps) payload[id] = {{"step", step}};
  return payload;
}

// The rows follow the onboarding order. With step counts of 1, 2, 1 and 2, startup 1 and upgrade 1
// leave the upgrade current at step 1, and upgrade 2 moves on to the match tutorial at step 0.
TEST(TutorialCacheTest, ThePayloadsGiveTheirCurrentTutorials) {
  struct Row {
    core::Json payload;
    Tutorials tutorial;
    int step;
  };
  // clang-format off
  const std::vector<Row> rows = {
      {Steps({}),                                                                      Tutorials::GameplayStartupTutorial, 0},
      {Steps({{"gameplay_startup_tutorial", 1}}),                                      Tutorials::MetagameUpgradeTutorial, 0},
      {Steps({{"gameplay_startup_tutorial", 1}, {"metagame_upgrade_tutorial", 1}}),    Tutorials::MetagameUpgradeTutorial, 1},
      {Steps({{"gameplay_startup_tutorial", 1}, {"metagame_upgrade_tutorial", 2}}),    Tutorials::GameplayMatchTutorial,   0},
      {Steps({{"gameplay_startup_tutorial", 1}, {"metagame_upgrade_tutorial", 2},
              {"gameplay_match_tutorial", 1}}),                                        Tutorials::MetagameWrapupTutorial,  0},
      {Steps({{"metagame_wrapup_tutorial", 2}}),                                       Tutorials::FinishedOnboarding,      0},
      {Steps({{"finished_tutorial", 1}}),                                              Tutorials::FinishedOnboarding,      1},
      // A step above the count is never done.
      {Steps({{"gameplay_startup_tutorial", 1}, {"metagame_upgrade_tutorial", 3}}),    Tutorials::MetagameUpgradeTutorial, 3},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.payload.dump());
    // A new cache for each row, because reading the current step can itself add an entry.
    TutorialCache cache;
    cache.UpdateCache(row.payload);
    EXPECT_EQ(cache.GetCurrentTutorial(), row.tutorial);
    // When the wrap-up alone is finished, FinishedOnboarding has no entry of its own, so this read
    // creates one and gives 0.
    EXPECT_EQ(cache.GetCurrentTutorialStep(), row.step);
  }
}

TEST(TutorialCacheTest, TheFixturesTutorialsFinishOnboarding) {
  TutorialCache cache;
  cache.UpdateCache(testing::CacheFixture("player.json").at("tutorials"));
  EXPECT_TRUE(cache.HasFinishedTutorialWithNewFinishStep());
  EXPECT_TRUE(cache.HasFinishedTutorialWithLegacyFinishStep());
  EXPECT_EQ(cache.GetCurrentTutorial(), Tutorials::FinishedOnboarding);
  EXPECT_FALSE(cache.IsOnboardingTutorial());
  EXPECT_TRUE(cache.HasChangedTutorialName());
}

TEST(TutorialCacheTest, EntriesAreCreatedOnlyByTheStepReads) {
  TutorialCache cache;
  EXPECT_TRUE(cache.IsOnboardingTutorial());
  EXPECT_EQ(cache.GetCurrentTutorial(), Tutorials::FinishedOnboarding);  // nothing active yet
  cache.UpdateCache(core::Json::object());
  // An empty payload still seeds the four onboarding tutorials.
  EXPECT_EQ(cache.EntryCount(), 4u);
  for (Tutorials tutorial : TutorialCache::kOnboardingExecutionOrder) {
    EXPECT_EQ(cache.GetTutorialData(tutorial).Step, 0);
    EXPECT_TRUE(cache.IsTutorialActive(tutorial));
  }
  // These three queries look the entry up without storing it, so the count stays at 4.
  EXPECT_FALSE(cache.IsTutorialActive(Tutorials::ChampionBadgeTutorial));
  EXPECT_FALSE(cache.IsTutorialDone(Tutorials::ChampionBadgeTutorial));
  EXPECT_FALSE(cache.IsTutorialCompleted(Tutorials::ChampionBadgeTutorial));
  EXPECT_EQ(cache.EntryCount(), 4u);
  // This query goes through GetTutorialStep, which stores {0, active}: the answer is false since 0
  // is not 1, but the count rises to 5 and the tutorial now reads as active.
  EXPECT_FALSE(cache.IsChampionBadgeTutorialActive());
  EXPECT_EQ(cache.EntryCount(), 5u);
  EXPECT_TRUE(cache.IsTutorialActive(Tutorials::ChampionBadgeTutorial));
  cache.SetTutorialStep("champion_badge_tutorial", 1);
  EXPECT_TRUE(cache.IsChampionBadgeTutorialActive());
  cache.SetTutorialActiveState("champion_badge_tutorial", false);
  EXPECT_FALSE(cache.IsTutorialActive(Tutorials::ChampionBadgeTutorial));
  // Unlike SetTutorialStep, this setter does not create the entry it misses.
  EXPECT_THROW(cache.SetTutorialActiveState("no_such_tutorial", true), std::out_of_range);
}

TEST(TutorialCacheTest, EitherFinishStepFinishesOnboarding) {
  TutorialCache cache;
  // The wrap-up stands at 1 of 2, so the new finish step alone decides here; the next payload
  // reverses the roles.
  cache.UpdateCache(Steps({{"finished_tutorial", 1}, {"metagame_wrapup_tutorial", 1}}));
  EXPECT_TRUE(cache.HasFinishedTutorial());
  cache.UpdateCache(Steps({{"finished_tutorial", 0}, {"metagame_wrapup_tutorial", 2}}));
  EXPECT_TRUE(cache.HasFinishedTutorial());
  // Ids are case-sensitive: this one is stored as an entry of its own and finishes nothing.
  cache.UpdateCache(Steps({{"Finished_Tutorial", 1}}));
  EXPECT_FALSE(cache.HasFinishedTutorial());
}

TEST(TutorialCacheTest, TheNameMarkerLastsUntilTheNextLoad) {
  TutorialCache cache;
  cache.UpdateCache(Steps({{"gameplay_startup_tutorial", 1}}));
  EXPECT_FALSE(cache.HasChangedTutorialName());
  cache.MarkChangedName();
  EXPECT_TRUE(cache.HasChangedTutorialName());
  cache.SetLostTutorialMatch(true);
  // The load rebuilds the entries and so loses the marker, while the lost-match flag is kept
  // beside them and stays.
  cache.UpdateCache(Steps({{"gameplay_startup_tutorial", 1}}));
  EXPECT_FALSE(cache.HasChangedTutorialName());
  EXPECT_TRUE(cache.LostTutorialMatch());

  // No marker is set this time. The first three tutorials are done and the wrap-up is current at
  // step 1, which is enough.
  cache.UpdateCache(Steps({{"gameplay_startup_tutorial", 1},
                           {"metagame_upgrade_tutorial", 2},
                           {"gameplay_match_tutorial", 1},
                           {"metagame_wrapup_tutorial", 1}}));
  EXPECT_TRUE(cache.HasChangedTutorialName());
}

TEST(TutorialCacheTest, OnlyTriggerNotifyNotifies) {
  TutorialCache cache;
  CountingObserver<ITutorialCacheReadonly> observer(cache);
  cache.UpdateCache(Steps({{"gameplay_startup_tutorial", 1}}));
  cache.SetTutorialStep("gameplay_startup_tutorial", 0);
  cache.MarkChangedName();
  EXPECT_EQ(observer.Count(), 0);
  cache.TriggerNotify();
  EXPECT_EQ(observer.Count(), 1);
}

// The bad payloads are a null, an array, one whose second entry is not an object and one whose
// entry lacks "step". In the third, the upgrade step 2 reads well before the failure; if it
// leaked, the match tutorial would become current.
TEST(TutorialCacheTest, AFailingLoadLeavesTheEntriesAsTheyWere) {
  TutorialCache cache;
  cache.UpdateCache(Steps({{"gameplay_startup_tutorial", 1}, {"champion_badge_tutorial", 1}}));
  for (const core::Json& bad :
       {core::Json(), core::Json::array(),
        core::Json{{"metagame_upgrade_tutorial", {{"step", 2}}}, {"gameplay_match_tutorial", 1}},
        core::Json{{"metagame_upgrade_tutorial", {{"stage", 2}}}}}) {
    SCOPED_TRACE(bad.dump());
    EXPECT_THROW(cache.UpdateCache(bad), core::JsonError);
    // Four onboarding entries plus the champion badge.
    EXPECT_EQ(cache.EntryCount(), 5u);
    EXPECT_EQ(cache.GetCurrentTutorial(), Tutorials::MetagameUpgradeTutorial);
    EXPECT_EQ(cache.GetCurrentTutorialStep(), 0);
    EXPECT_TRUE(cache.IsChampionBadgeTutorialActive());
  }
}

}  // namespace
}  // namespace metagame
