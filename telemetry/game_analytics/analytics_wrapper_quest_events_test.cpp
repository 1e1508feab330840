/*
 * Runs quest and season events against a real season object and a quests cache that the tests fill
 * by hand. The fixture connects the season's score handler to the service, so adding points
 * produces a progress event without a direct call. Two helpers repeat the order of calls of the
 * quests client, for progress and for claims. Tests then take the recorded events and compare
 * names, order and text values; taking them also empties the record, so each check sees only what
 * was sent since the last one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/models/player_lifetime_events.h"
#include "telemetry/game_analytics/analytics_events_test_support.h"

namespace telemetry {
namespace {

using metagame::Quest;
using metagame::QuestType;
using testing::Joined;
using testing::SeenEvent;
using Keys = std::vector<std::string>;

// 2026-01-02T00:00:00Z, inside the season below.
constexpr int64_t kNow = 1767312000;

// Free milestones at 20, 30 and 40 points (the first claimed), premium ones at 10; 10 points on the way to 30.
core::Json SeasonData() {
  // An index of -1 means that no milestone of that track has been reached yet, and 0 means the
  // first one has. The first free milestone is both unlocked and claimed, which is why "gold:1"
  // appears among the collected rewards before a test claims anything.
  return core::Json::parse(R"({
    "season": {"id": "S2", "numeration": 2, "start": "2026-01-01T00:00:00Z", "end": "2026-01-11T00:00:00Z"},
    "rewardsTrack": {
      "score": 10,
      "lastClaimedMilestone": {"free": 0, "premium": -1},
      "lastUnlockedMilestone": {"free": 0, "premium": -1},
      "milestones": {
        "free": [{"scoreToReach": 20, "tier": 0, "rewards": {"chests": {"gold": 1}}},
                 {"scoreToReach": 30, "tier": 1, "rewards": {"softCurrency": 50}},
                 {"scoreToReach": 40, "tier": 2, "rewards": {"softCurrency": 80}}],
        "premium": [{"scoreToReach": 10, "tier": 0, "rewards": {"hardCurrency": 5}}]
      }
    }
  })");
}

// Builds a quest whose completion follows from its scores: 5 of 5 is complete, 1 of 3 is not. Give
// either gems or coins, so that the main reward is unambiguous: 5 gems are reported as "hard" with
// 5, 100 coins as "soft" with 100. Template and difficulty are fixed, so encoded records contain
// "winMatches:medium" throughout.
std::shared_ptr<Quest> MakeQuest(const std::string& id, QuestType type, int32_t score, int32_t target, int32_t gems = 0,
                                 int32_t coins = 0) {
  auto quest = std::make_shared<Quest>();
  quest->Id = id;
  quest->TemplateId = "winMatches";
  quest->Type = type;
  quest->Difficulty = metagame::QuestDifficulty::Medium;
  quest->Score = score;
  quest->TargetScore = target;
  quest->Rewards.Reward.SetHardCurrency(gems);
  quest->Rewards.Reward.SetSoftCurrency(coins);
  quest->Rewards.RewardTrackPoints = 25;
  return quest;
}

class QuestEventsTest : public testing::AnalyticsEventsTest {
 protected:
  // The service is built before the season exists. That works because the wrapper looks up the
  // current season at each call rather than keeping it from construction.
  QuestEventsTest() : service(Build()) {
    clock.now = kNow;
    season.season.emplace(SeasonData(), clock, lifetime_events, [] { return std::string("Tour2"); });
    // As the quests and bags clients do: every points increase is reported at once.
    points_subscription = season.AddIncrementedScoreHandler(
        [this](const metagame::PlayerSeason&, const metagame::RewardsTrack::Progress& progress) {
          // The source is read when the handler runs, not when it is registered, so a test must
          // set points_source before it adds points.
          service->BattlePassProgress(points_source, progress);
        });
  }

  // The quests client on a progress record: the progress, then the completion when the target is reached.
  void ReportProgress(const Quest& quest, int32_t score_before) {
    // The difficulty text is dereferenced without a check, so the quest must have a difficulty
    // that has a name; MakeQuest sets Medium. The quest passed in already holds its new score, and
    // the delta is worked out from the earlier one: 5 now and 2 before give 3.
    const std::string difficulty(*metagame::QuestUtils::QuestDifficultyToString(quest.Difficulty));
    const std::string reward(metagame::QuestUtils::QuestRewardTypeToString(quest.Rewards.GetMainRewardType()));
    service->QuestsProgress(quest.Type, quest.Id, quest.TemplateId, difficulty, score_before,
                            quest.Score - score_before, quest.Score, quest.TargetScore, quest.Completed());
    if (quest.Completed()) {
      service->QuestCompletion(quest.Type, quest.Id, quest.TemplateId, difficulty, quest.TargetScore, reward,
                               quest.Rewards.GetMainRewardAmount());
    }
  }

  // The quests client on a claim: the season points, the premium perk, then the claim.
  void Claim(const Quest& quest) {
    // Must be set before AddPoints, because the progress event goes out inside that call. For the
    // same reason BattlePassProgress precedes the perk and claim events.
    points_source = SeasonPointsSource::QuestPoints;
    season.AddPoints(quest.Rewards.RewardTrackPoints);
    if (quest.IsPremium()) service->SubscriptionUsePremiumQuestPerk("Quests", quest);
    const std::string reward(metagame::QuestUtils::QuestRewardTypeToString(quest.Rewards.GetMainRewardType()));
    // The literal matches the difficulty that MakeQuest gives; a quest of another difficulty would
    // be reported wrongly by this helper.
    service->QuestsClaimReward(quest.Type, quest.Id, quest.TemplateId, "medium", reward,
                               quest.Rewards.GetMainRewardAmount());
  }

  metagame::PlayerLifetimeEvents lifetime_events{tournament_player, tournament_preferences};
  // Label for the next points increase. It keeps its value between calls, so a test that adds
  // points from two sources has to change it in between.
  SeasonPointsSource points_source = SeasonPointsSource::MatchPoints;
  std::unique_ptr<AnalyticsWrapper> service;
  // Declared after the service and so destroyed before it; the handler it stands for calls into
  // the service. A test can also reset it to stop the automatic progress events.
  core::Subscription points_subscription;
};

// The fixture player's balances and tour as they appear in an event. Joined puts a test's own keys
// after these three.
const AnalyticsParameters kBase = {
    {"PlayerHardCurrency", "100"}, {"PlayerSoftCurrency", "1000"}, {"HighestUnlockedTour", "2"}};

// The first quest goes from 2 to 5 of 5, so a completion follows its progress. The second goes
// from 0 to 1 of 3 and sends progress only, under the onboarding prefix of lifetime quests.
TEST_F(QuestEventsTest, AQuestReachingItsTargetSendsItsProgressThenItsCompletion) {
  ReportProgress(*MakeQuest("q1", QuestType::Daily, 5, 5, 0, 100), 2);
  ReportProgress(*MakeQuest("q2", QuestType::Lifetime, 1, 3, 4), 0);
  // clang-format off
  ExpectEvents({
      {"DailyQuestsProgress", {{"QuestId", "q1"}, {"QuestName", "winMatches"}, {"QuestLevel", "medium"},
                               {"PreviousScore", "2"}, {"DeltaScore", "3"}, {"CurrentScore", "5"},
                               {"CompletionScore", "5"}, {"CompletionStatus", "True"}}},
      {"DailyQuestsCompletion", {{"QuestId", "q1"}, {"QuestName", "winMatches"}, {"QuestLevel", "medium"},
                                 {"CompletionScore", "5"}, {"RewardKind", "soft"}, {"RewardAmount", "100"}}},
      {"OnboardingQuestsProgress", {{"QuestId", "q2"}, {"QuestName", "winMatches"}, {"QuestLevel", "medium"},
                                    {"PreviousScore", "0"}, {"DeltaScore", "1"}, {"CurrentScore", "1"},
                                    {"CompletionScore", "3"}, {"CompletionStatus", "False"}}},
  });
  // clang-format on
}

// The claim is worth 25 season points, fixed by MakeQuest. The perk's bonus text lists the quest's
// id, template, difficulty, reward kind and amount, then score, target and whether it is complete.
TEST_F(QuestEventsTest, APremiumClaimSendsThePointsThePerkAndThenTheClaim) {
  const std::shared_ptr<Quest> quest = MakeQuest("p1", QuestType::Premium, 3, 3, 5);
  Claim(*quest);
  // 10 + 25 points pass the 30 of the second free milestone: 5 are left toward the 40 of the third.
  // clang-format off
  ExpectEvents({
      {"BattlePassProgress", Joined(kBase, {{"Source", "QuestPoints"}, {"PreviousPoints", "10"}, {"DeltaPoints", "25"},
                                       {"CurrentPoints", "5"}, {"NextRewardPoints", "40"},
                                       {"MilestoneCompleted", "True"}, {"CollectedRewards", "gold:1"}})},
      {"SubscriptionUsePerk", Joined(kBase, {{"Location", "Quests"}, {"PerkType", "PremiumQuestPerk"},
                                        {"BonusAttained", "p1:winMatches:medium:hard:5:3:3:True:False"}})},
      {"PremiumQuestsClaimReward", {{"QuestId", "p1"}, {"QuestName", "winMatches"}, {"QuestLevel", "medium"},
                                    {"RewardKind", "hard"}, {"RewardAmount", "5"}}},
  });
  // clang-format on
  // A quest of another type sends no perk.
  Claim(*MakeQuest("d1", QuestType::Daily, 3, 3, 0, 10));
  // The first claim left 5 points, so another 25 make 30, still short of 40. Points are reported
  // even when no milestone is passed; only the names are compared here.
  EXPECT_EQ(Names(Take()), (Keys{"BattlePassProgress", "DailyQuestsClaimReward"}));
}

// The premium quest is put first in the cache to show that the order of events comes from
// ShowQuests and not from the cache. Both daily quests share one event, in cache order and joined
// by "|".
TEST_F(QuestEventsTest, ShowQuestsGoesDailyOnboardingPremiumAndSkipsEmptyTypes) {
  quests.quests = {MakeQuest("p1", QuestType::Premium, 0, 3, 5), MakeQuest("d1", QuestType::Daily, 1, 3, 0, 10),
                   MakeQuest("d2", QuestType::Daily, 3, 3, 0, 20)};
  service->ShowQuests();
  const std::vector<SeenEvent> seen = Take();
  ASSERT_EQ(Names(seen), (Keys{"DailyQuestsShow", "PremiumQuestsShow"}));
  EXPECT_EQ(seen[0].parameters,
            (AnalyticsParameters{
                {"QuestStatus",
                 "d1:winMatches:medium:soft:10:1:3:False:False|d2:winMatches:medium:soft:20:3:3:True:False"}}));
  EXPECT_EQ(seen[1]["QuestStatus"], "p1:winMatches:medium:hard:5:0:3:False:False");
  // Asking directly for a type with no quests is as silent as skipping it in ShowQuests.
  service->QuestsShow(QuestType::Lifetime);
  EXPECT_TRUE(Take().empty());
}

// Four calls must still give four events: a type without a prefix affects the name alone, and the
// parameters are filled as for the other types.
TEST_F(QuestEventsTest, AQuestTypeOutsideTheThreeIsLoggedUnderTheEmptyName) {
  quests.quests = {MakeQuest("n1", QuestType::Null, 0, 3, 5)};
  service->QuestsShow(QuestType::Null);
  service->QuestsProgress(QuestType::Null, "n1", "winMatches", "medium", 0, 1, 1, 3, false);
  service->QuestCompletion(QuestType::Null, "n1", "winMatches", "medium", 3, "hard", 5);
  service->QuestsClaimReward(QuestType::Null, "n1", "winMatches", "medium", "hard", 5);
  const std::vector<SeenEvent> seen = Take();
  ASSERT_EQ(Names(seen), (Keys{"", "", "", ""}));
  EXPECT_EQ(seen[0].Keys(), (Keys{"QuestStatus"}));
  EXPECT_EQ(seen[1]["CompletionStatus"], "False");
  EXPECT_EQ(seen[2]["CompletionScore"], "3");
  EXPECT_EQ(seen[3]["RewardAmount"], "5");
}

TEST_F(QuestEventsTest, TrackEventsReadTheTrackAsItStandsAtTheCall) {
  points_source = SeasonPointsSource::VictoryBag;
  // From 10 to 15 points, below the 30 of the next free milestone, so the target and the collected
  // rewards stay as they were.
  season.AddPoints(5);
  SeenEvent progress = TakeOne();
  EXPECT_EQ(progress["Source"], "VictoryBag");
  EXPECT_EQ(progress["NextRewardPoints"], "30");
  EXPECT_EQ(progress["CollectedRewards"], "gold:1");
  // The second free milestone is claimed: both collected rewards are listed.
  season.season->RewardsTrack().FreeTrack().SetLastUnlockedMilestoneIndex(1);
  // Moving the indexes by hand adds no points: no progress event goes out and the score stays at
  // 15, while the next target moves from 30 to 40.
  season.season->RewardsTrack().FreeTrack().SetLastClaimedMilestoneIndex(1);
  service->BattlePassClaimPrize(season.season->RewardsTrack().FreeTrack().Milestones()[1].Rewards());
  EXPECT_EQ(TakeOne().parameters, Joined(kBase, {{"CurrentPoints", "15"},
                                                 {"NextRewardPoints", "40"},
                                                 {"ClaimedReward", "Soft:50"},
                                                 {"CollectedRewards", "gold:1|Soft:50"}}));
}

// Unlocking the premium milestone without claiming it is what puts "Hard:5" among the prizes to
// claim.
TEST_F(QuestEventsTest, TheSeasonScreenListsNewChallengesOnlyWhileAQuestIsUnseen) {
  quests.quests = {MakeQuest("d1", QuestType::Daily, 1, 3, 0, 10), MakeQuest("d2", QuestType::Daily, 3, 3, 0, 20)};
  season.season->RewardsTrack().PremiumTrack().SetLastUnlockedMilestoneIndex(0);
  service->EnteredBattlePassScreen();
  const std::string all = "d1:winMatches:medium:soft:10:1:3:False:False|d2:winMatches:medium:soft:20:3:3:True:False";
  EXPECT_EQ(TakeOne().parameters,
            Joined(kBase, {{"NewChallenges", ""}, {"ChallengesToClaim", all}, {"PrizesToClaim", "Hard:5"}}));
  quests.unseen = true;
  service->EnteredBattlePassScreen();
  // Once something is unseen, the list holds the incomplete quests: d1 at 1 of 3 is there, d2 at 3
  // of 3 is not.
  EXPECT_EQ(TakeOne()["NewChallenges"], "d1:winMatches:medium:soft:10:1:3:False:False");
}

TEST_F(QuestEventsTest, ScreensAndPerksAddTheirKeysToTheThreeBaseKeys) {
  // Too large for 32 bits, so the test fails if the coin balance is narrowed on its way into the
  // event. The shared base keys hold 1000 coins, hence the local copy below.
  player.coins = 5'000'000'000;
  const AnalyticsParameters base = {
      {"PlayerHardCurrency", "100"}, {"PlayerSoftCurrency", "5000000000"}, {"HighestUnlockedTour", "2"}};
  service->ClickedBattlePassTab("QuestsTab");
  service->ClickedDialogs("RewardTrack", "Chest", 4);
  service->SubscriptionUseFreeEntryPerk("TourSelection", "Tour2");
  service->SubscriptionUseBagRerollPerk("BagOpening", "A", "B");
  // A default quest has score 0 and target 0, which counts as complete; that explains the "True"
  // in its otherwise blank record.
  service->SubscriptionUseQuestRerollPerk("Quests", *MakeQuest("d1", QuestType::Daily, 1, 3, 0, 10), Quest());
  // clang-format off
  ExpectEvents({
      {"ClickedBattlePassTab", Joined(base, {{"Tab", "QuestsTab"}})},
      {"ClickedDialogs", Joined(base, {{"Prize", "Chest"}, {"PrizePosition", "4"}, {"Location", "RewardTrack"}})},
      {"SubscriptionUsePerk", Joined(base, {{"Location", "TourSelection"}, {"PerkType", "FreeEntryPerk"},
                                    {"BonusAttained", "Tour2"}})},
      {"SubscriptionUsePerk", Joined(base, {{"Location", "BagOpening"}, {"PerkType", "BagRerollPerk"},
                                    {"BonusAttained", "A|B"}})},
      // No new quest: the empty quest record.
      {"SubscriptionUsePerk", Joined(base, {{"Location", "Quests"}, {"PerkType", "QuestRerollPerk"},
                                    {"BonusAttained", "d1:winMatches:medium:soft:10:1:3:False:False|:::unknown:0:0:0:True:False"}})},
  });
  // clang-format on
}

TEST_F(QuestEventsTest, WithoutACurrentSeasonTheTrackValuesAreLeftOut) {
  // The handler is detached before the season it was registered through goes away. The progress
  // event is then sent by a direct call.
  points_subscription.Reset();
  season.season.reset();
  service->BattlePassProgress(SeasonPointsSource::MatchPoints, {10, 15, 5, false});
  service->BattlePassClaimPrize({});
  service->EnteredBattlePassScreen();
  const std::vector<SeenEvent> seen = Take();
  ASSERT_EQ(seen.size(), 3u);
  // What comes from the progress record remains; NextRewardPoints and CollectedRewards, which are
  // read from the track, are missing.
  EXPECT_EQ(seen[0].Keys(), (Keys{"PlayerHardCurrency", "PlayerSoftCurrency", "HighestUnlockedTour", "Source",
                                  "PreviousPoints", "DeltaPoints", "CurrentPoints", "MilestoneCompleted"}));
  // For a claim CurrentPoints is read from the track as well, so here it disappears too and only
  // the reward passed in is left.
  EXPECT_EQ(seen[1].Keys(), (Keys{"PlayerHardCurrency", "PlayerSoftCurrency", "HighestUnlockedTour", "ClaimedReward"}));
  EXPECT_FALSE(seen[2].Has("PrizesToClaim"));
}

}  // namespace
}  // namespace telemetry
