// The season's and the quests' states resolve from the fixture's caches,
// first match wins; and the tour selection's extra button.

#include "ui/screens/progression/progression_states.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/screens/progression/battle_pass_test_support.h"
#include "ui/screens/progression/quests_test_support.h"
#include "ui/screens/progression/tour_buttons_state_handler.h"

namespace progression {
namespace {

using main_hub::FreeButtonState;
using main_hub::QuestsState;
using main_hub::SeasonState;
using testing::Json;
using testing::QuestFields;

class ProgressionStatesTest : public testing::QuestsBench {
 protected:
  // Replaces the cached season and returns a reference into the cache, so a row uses it before the
  // next row loads another season.
  metagame::PlayerSeason& LoadSeason(const testing::TrackSetup& track) {
    backend.Caches().SeasonCache->Load({{"currentSeason", testing::SeasonJson("S1", 1, track)}});
    return *backend.Caches().SeasonCache->CurrentSeasonToUpdate();
  }
};

TEST_F(ProgressionStatesTest, SeasonStateTakesTheFirstRuleThatHolds) {
  // Three levels; unlocking the last completes the track.
  const testing::TrackSetup claimable{.tiers = {1, 1, 1}, .freeUnlocked = 1};
  // Levels count from 0, so 2 is the last of three. Claimed equals unlocked, which leaves no
  // reward to claim and lets the later rules be reached.
  const testing::TrackSetup complete{.tiers = {1, 1, 1}, .freeClaimed = 2, .freeUnlocked = 2};
  const testing::TrackSetup plain{.tiers = {1, 1, 1}, .freeClaimed = 0, .freeUnlocked = 0};
  struct Row {
    const char* name;
    testing::TrackSetup track;
    bool claimableQuest;
    bool seen;
    SeasonState expected;
  };
  // The first row meets the rewards, claimable quest and unseen conditions together, so it tests
  // the order and not just one check. Rows that need an unseen quest stand before those that call
  // SetQuestSeen, since reloading a set with the same expiry does not make it unseen again.
  const std::vector<Row> rows = {
      {"rewards beat quests", claimable, true, false, SeasonState::HasClaimableRewards},
      {"quests to claim", plain, true, false, SeasonState::HasClaimableQuests},
      {"unseen beats complete", complete, false, false, SeasonState::HasUnseenQuests},
      {"complete", complete, false, true, SeasonState::Complete},
      {"nothing", plain, false, true, SeasonState::Default},
  };
  for (const Row& row : rows) {
    // Progress 3 of 3 makes the quest claimable; 1 of 3 leaves it in progress.
    LoadQuests({{"q", row.claimableQuest ? 3 : 1, 3}});
    if (row.seen) Quests().SetQuestSeen();
    EXPECT_EQ(SeasonStateExtensions::Get(LoadSeason(row.track), Quests()), row.expected) << row.name;
  }
}

TEST_F(ProgressionStatesTest, QuestsStateTakesTheFirstRuleThatHolds) {
  struct Row {
    const char* name;
    std::vector<QuestFields> quests;
    Json victoryBag;
    bool seen;
    QuestsState expected;
  };
  // With all quests claimed, this bag gives HasNoQuestsLeft, while the ready one below gives
  // HasClaimableRewards.
  const Json cooling = VictoryBag(3600, 0);
  const Json ready = VictoryBag(-10, 12);
  const std::vector<Row> rows = {
      {"all claimed, bag cooling",
       {{"a", 3, 3, {{"softCurrency", 1}}, true}},
       cooling,
       false,
       QuestsState::HasNoQuestsLeft},
      {"all claimed, bag ready",
       {{"a", 3, 3, {{"softCurrency", 1}}, true}},
       ready,
       true,
       QuestsState::HasClaimableRewards},
      {"a quest to claim", {{"a", 3, 3}, {"b", 0, 3}}, cooling, false, QuestsState::HasClaimableRewards},
      // A new daily set (another expiry) is unseen.
      {"unseen",
       {{"a", 1, 3, {{"softCurrency", 10}}, false, false, 7200}},
       cooling,
       false,
       QuestsState::HasUnseenQuests},
      {"seen, in progress", {{"a", 1, 3}}, cooling, true, QuestsState::Default},
  };
  for (const Row& row : rows) {
    LoadChests(row.victoryBag, 0);
    LoadQuests(row.quests);
    // Marking as seen acts on the loaded quests, so it has to follow LoadQuests.
    if (row.seen) Quests().SetQuestSeen();
    EXPECT_EQ(QuestStateExtensions::Get(Quests()), row.expected) << row.name;
    // The interface the home tab uses must agree with the static rule.
    EXPECT_EQ(ProgressionStates().GetQuestsState(Quests()), row.expected) << row.name;
  }
}

// The pass switch is the one value the rows change; the other answers are constant.
class FixedPremiumConfig final : public metagame::IPremiumConfig {
 public:
  bool Enabled() const override { return enabled; }
  int32_t FreeEntryTicketsPerDay() const override { return 1; }
  metagame::PremiumPerks Perks() const override { return {}; }
  int32_t ExtraDecksQty() const override { return 0; }
  bool enabled = false;
};

// Answers the free coins question from a flag, whatever the argument, and ignores requests to show
// an ad.
class FixedAds final : public services::IAds {
 public:
  void Initialize(const std::string&) override {}
  void GetFreeCoins(services::FreeCoinsSuccess, services::AdsError) override {}
  void GetFreeStrings(services::FreeStringsSuccess, services::AdsError) override {}
  void BagSpeedUp(int32_t, services::BagSpeedUpSuccess, services::AdsError) override {}
  bool CanGetFreeCoins(int64_t) override { return freeCoins; }
  bool CanGetFreeStrings(int32_t) override { return false; }
  bool CanSpeedUpBags() override { return false; }
  void Dispose() override {}
  int32_t GetSpeedUpMinutes() override { return 0; }
  bool freeCoins = false;
};

TEST_F(ProgressionStatesTest, TourButtonsStateTakesTheFirstRuleThatHolds) {
  const auto& caches = backend.Caches();
  FixedPremiumConfig premium;
  FixedAds ads;
  // Built once for all rows. The rows change the caches and the two fakes underneath it, so this
  // also checks that GetState reads them afresh.
  const TourButtonsStateHandler handler(*caches.PlayerCache, *caches.TicketsCache, premium, ads, *caches.TutorialCache);
  const Json tickets = testing_support::FixtureLogin::Payload("tickets");
  struct Row {
    const char* name;
    bool wrapUp;
    bool pass;
    bool ticket;
    bool freeCoins;
    FreeButtonState expected;
  };
  // Free entry takes both the pass and a ticket: rows two and three differ in the pass alone, and
  // without it the result drops to free coins. With the pass but neither ticket nor coins, the
  // next free entry is shown.
  const std::vector<Row> rows = {
      {"wrap-up hides all", true, true, true, true, FreeButtonState::AllHidden},
      {"free entry", false, true, true, true, FreeButtonState::FreeEntryVisible},
      {"a ticket without the pass", false, false, true, true, FreeButtonState::FreeCoinsVisible},
      {"free coins", false, true, false, true, FreeButtonState::FreeCoinsVisible},
      {"next free entry", false, true, false, false, FreeButtonState::NextFreeEntryVisible},
      {"nothing", false, false, true, false, FreeButtonState::AllHidden},
  };
  for (const Row& row : rows) {
    // The onboarding's first three tutorials done leave the wrap-up current; all four finish it.
    Json tutorials = Json::object();
    for (auto done : {metagame::Tutorials::GameplayStartupTutorial, metagame::Tutorials::MetagameUpgradeTutorial,
                      metagame::Tutorials::GameplayMatchTutorial, metagame::Tutorials::MetagameWrapupTutorial}) {
      const std::string id = metagame::TutorialUtils::GetTutorialId(done);
      // Only the wrap-up tutorial can be unfinished, and only in a wrap-up row, where its step is
      // 0 instead of its full step count.
      const bool finished = !row.wrapUp || done != metagame::Tutorials::MetagameWrapupTutorial;
      tutorials[id] = {{"step", finished ? metagame::TutorialUtils::GetSteps(id) : 0}};
    }
    caches.TutorialCache->UpdateCache(tutorials);
    premium.enabled = row.pass;
    ads.freeCoins = row.freeCoins;
    // An empty object takes away the ticket an earlier row loaded; the free coins row depends on
    // this, as the row before it has one.
    caches.TicketsCache->UpdateCache(row.ticket ? tickets : Json::object());
    EXPECT_EQ(handler.GetState(), row.expected) << row.name;
  }
}

}  // namespace
}  // namespace progression
