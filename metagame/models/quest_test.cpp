/*
 * Reads quests from one base JSON object, priced by fixture configs for quests and the reward
 * track. Cases change or remove a member of a copy and read it again, so a failure points to that
 * member. The clock is set by hand and the localization echoes key and arguments, which lets
 * expiry and texts be compared exactly.
 */
#include "metagame/models/quest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "metagame/models/clock_test_support.h"
#include "metagame/models/echo_localization_test_support.h"

namespace metagame {
namespace {

// 2026-01-01T00:00:00Z.
constexpr int64_t kNow = 1767225600;

// The build has to define DP_MODELS_TESTDATA as the directory's path. A file that cannot be opened
// hands the parser an empty text.
core::Json ModelsFixture(const std::string& name) {
  std::ifstream in(std::string(DP_MODELS_TESTDATA) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return core::Json::parse(text.str());
}

// The expiry is kNow written without a zone. "item" stands before "count", so the first parameter
// is not the first one by alphabet.
core::Json QuestJson() {
  return core::Json::parse(R"({"id": "q1", "templateId": "win_with", "class": "daily", "difficulty": "easy",
    "parameters": {"item": "striker boots", "count": 3}, "score": 4, "targetScore": 10, "claimed": false,
    "rerolled": true, "rewards": {"softCurrency": 100}, "expiresAt": "2026-01-01T00:00:00"})");
}

class QuestTest : public ::testing::Test {
 protected:
  QuestTest() {
    // Both configs are loaded before a test body runs, since a quest takes its points at the
    // moment it is read.
    quests_.UpdateConfig(ModelsFixture("quests.json"));
    track_.UpdateConfig(ModelsFixture("reward_track.json"));
  }
  Quest Read(const core::Json& data) const { return Quest(data, clock_, quests_, track_); }

  // Quests keep a pointer to this clock, so setting it changes the answers of quests already read,
  // and they must not outlive the fixture.
  testing::ManualClock clock_{kNow};
  QuestsConfig quests_;
  RewardTrackConfig track_;
  testing::EchoLocalization texts_;
};

TEST_F(QuestTest, AQuestReadsEveryMemberAndAZonelessExpiryIsUniversalTime) {
  const Quest quest = Read(QuestJson());
  EXPECT_EQ(quest.Id, "q1");
  EXPECT_EQ(quest.TemplateId, "win_with");
  EXPECT_TRUE(quest.IsDaily());
  EXPECT_EQ(quest.Difficulty, QuestDifficulty::Easy);
  // The JSON number 3 arrives as text, like the other parameters.
  EXPECT_EQ(quest.Parameters.at("count"), "3");
  EXPECT_EQ(quest.LocalizedParameters.begin()->second, "striker boots");
  EXPECT_EQ(quest.Score, 4);
  EXPECT_TRUE(quest.Rerolled);
  EXPECT_EQ(quest.ExpiresAtUnixTimestamp, kNow);
  EXPECT_EQ(quest.Rewards.Reward.SoftCurrency(), 100);

  core::Json offset = QuestJson();
  // One o'clock at an offset of one hour is midnight in universal time, the same second as before.
  offset["expiresAt"] = "2026-01-01T01:00:00+01:00";
  EXPECT_EQ(Read(offset).ExpiresAtUnixTimestamp, kNow);
}

TEST_F(QuestTest, PointsComeFromTheConfigsAndWhatTheyLackGivesZero) {
  struct Case {
    const char* type;
    const char* difficulty;
    int32_t chest;
    int32_t track;
  };
  // daily maps easy to medium (5 points), premium easy to hard (9); the track
  // pays easy 10 and medium 20, has no hard value and its "Easy" names Null (99).
  const std::vector<Case> cases = {{"daily", "easy", 5, 10},   {"daily", "hard", 9, 0},
                                   {"premium", "easy", 9, 10}, {"lifetime", "medium", 0, 20},
                                   {"Daily", "easy", 0, 10},   {"daily", "extreme", 0, 99}};
  // The class matters for the chest alone: "Daily" reads as Null and earns 0 chest points, yet the
  // track still pays 10 for "easy".
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.difficulty);
    core::Json data = QuestJson();
    data["class"] = c.type;
    data["difficulty"] = c.difficulty;
    const Quest quest = Read(data);
    EXPECT_EQ(quest.Rewards.QuestChestPoints, c.chest);
    EXPECT_EQ(quest.Rewards.RewardTrackPoints, c.track);
    EXPECT_EQ(quest.Rewards.GetPoints(true), c.track);
    EXPECT_EQ(quest.Rewards.GetPoints(false), c.chest);
  }
  core::Json other_case = QuestJson();
  other_case["class"] = "Daily";
  const Quest quest = Read(other_case);
  EXPECT_FALSE(quest.IsDaily() || quest.IsLifetime() || quest.IsPremium());
}

TEST_F(QuestTest, AQuestWithoutARequiredMemberFailsToRead) {
  // The id, template, class and difficulty texts are not listed, as a quest can be read without
  // them.
  for (const char* member : {"parameters", "score", "targetScore", "claimed", "rerolled", "rewards", "expiresAt"}) {
    SCOPED_TRACE(member);
    core::Json data = QuestJson();
    data.erase(member);
    EXPECT_THROW(Read(data), core::JsonError);
  }
  for (const char* date : {"tomorrow", "2026-13-01T00:00:00Z"}) {
    core::Json data = QuestJson();
    data["expiresAt"] = date;
    EXPECT_THROW(Read(data), core::JsonError);
  }
  core::Json numeric = QuestJson();
  // A number is refused even though it is the very second that the text form stands for.
  numeric["expiresAt"] = kNow;
  EXPECT_THROW(Read(numeric), core::JsonError);
}

TEST_F(QuestTest, StatesFollowTheScoreTheClaimAndTheClock) {
  Quest quest = Read(QuestJson());
  // Equal to the target of 10: reaching it is enough, it need not be passed.
  quest.Score = 10;
  EXPECT_TRUE(quest.Completed());
  EXPECT_TRUE(quest.Claimable());
  quest.Claimed = true;
  EXPECT_FALSE(quest.Claimable());

  EXPECT_TRUE(quest.Expired());  // it expires at now
  EXPECT_EQ(quest.RemainingTimeInSeconds(), 0);
  clock_.Set(kNow - 1);
  EXPECT_FALSE(quest.Expired());
  EXPECT_EQ(quest.RemainingTimeInSeconds(), 1);
  // kNow minus the smallest int64 does not fit, so the largest value is expected in place of a
  // wrapped negative one.
  clock_.Set(std::numeric_limits<int64_t>::min());
  EXPECT_EQ(quest.RemainingTimeInSeconds(), std::numeric_limits<int64_t>::max());
}

TEST_F(QuestTest, TextsTakeTheFirstParameterRaisedAndTheTarget) {
  const Quest quest = Read(QuestJson());
  EXPECT_EQ(quest.GetLocalizedName(texts_), "quest_name_win_with(Striker boots)");
  EXPECT_EQ(quest.GetLocalizedShortDescription(texts_), "quest_short_description_win_with(Striker boots,10)");

  core::Json bare = QuestJson();
  // With no parameter the name still receives one empty argument, while the description receives
  // the target alone.
  bare["parameters"] = core::Json::object();
  EXPECT_EQ(Read(bare).GetLocalizedName(texts_), "quest_name_win_with()");
  EXPECT_EQ(Read(bare).GetLocalizedShortDescription(texts_), "quest_short_description_win_with(10)");

  EXPECT_EQ(Quest::ParseParameter(std::nullopt), "");
  EXPECT_EQ(Quest::ParseParameter(""), "");
  // "é" takes two bytes in UTF-8, so both must go through the case rule together.
  EXPECT_EQ(Quest::ParseParameter("élan vital"), "Élan vital");
  // Turkish raises "i" to a dotted capital, which shows that the culture reaches the case rule.
  EXPECT_EQ(Quest::ParseParameter("istanbul", "tr"), "İstanbul");
}

TEST_F(QuestTest, TheMainRewardIsGemsThenCoinsThenCardsThenBags) {
  struct Case {
    const char* reward;
    QuestRewardType type;
    int32_t amount;
  };
  // The items row expects 2, the count of the first entry, not the larger 7 or the sum 9. In the
  // bags row, 0 gems are passed over.
  const std::vector<Case> cases = {
      {R"({"hardCurrency": 5, "softCurrency": 100})", QuestRewardType::HardCurrency, 5},
      {R"({"softCurrency": 100, "items": {"a": 2}})", QuestRewardType::SoftCurrency, 100},
      {R"({"items": {"a": 2, "b": 7}, "chests": {"gold": 1}})", QuestRewardType::Items, 2},
      {R"({"hardCurrency": 0, "chests": {"silver": 3, "gold": 1}})", QuestRewardType::Chests, 3},
      {R"({})", QuestRewardType::Null, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reward);
    const QuestRewards rewards(core::Json::parse(c.reward), 0, 0);
    EXPECT_EQ(rewards.GetMainRewardType(), c.type);
    EXPECT_EQ(rewards.GetMainRewardAmount(), c.amount);
  }
}

TEST_F(QuestTest, AProgressRecordComparesTheOldScoreWithTheQuestsCurrentOne) {
  auto quest = std::make_shared<Quest>(Read(QuestJson()));
  QuestProgressInfo progress(quest, 3);
  // The record shares the quest, so a score set after the record was made is seen: 7 - 3 = 4.
  quest->Score = 7;
  EXPECT_EQ(progress.NewScore(), 7);
  EXPECT_EQ(progress.DiffScore(), 4);
  EXPECT_EQ(Quest().Type, QuestType::Null);
}

}  // namespace
}  // namespace metagame
