/*
 * Pins the tuning of BotFactory through its public interface. A table holds one row of expected
 * numbers per skill level; the first test builds a bot for each row and compares its weights,
 * ranges and chances with that row. The other two tests cover separate configs for separate calls
 * and the empty bot for levels outside the enum. A tuning change in the factory needs the same
 * change in the table.
 */
#include "app/matches/bot_factory.h"

#include <gtest/gtest.h>

namespace matches {
namespace {

using gameplay_data::BotMovementConfig;
using gameplay_data::BotReceiveServeConfig;
using gameplay_data::BotStrokeConfig;

// Rows are filled by position, so the order of these members must match the columns of kLevels; a
// member added in the middle shifts the numbers after it.
struct LevelCase {
  BotSkillLevel level;
  // The position in the array is the type number handed to GetWeight: Medium's {0.2, 0, 0.4, 0.4}
  // expects 0 for type 1 and 0.4 for types 2 and 3.
  double receive[4];  // StandStill, Advance, StepBack, Random
  double walk_magnitude;
  double movement[4];  // AutoWalk, RandomWalk, FastWalk, AdvanceToNet
  double fast_walk_threshold, advance_on_power_dump;
  double stroke[4];  // ReturnBall, RandomTarget, NobleTarget, MissStroke
  double swipe_min, swipe_max, dumb_min, dumb_max, far_chance, miss_chance, miss_outbound;
  double match_begin, score_point, long_rally, deuce;
};

// clang-format off
const LevelCase kLevels[] = {
  {BotSkillLevel::Tutorial,  {0.2, 0.8, 0, 0},   2.0, {1.0, 0, 0, 0},   0,   0,   {1, 0, 0, 0}, 0.45, 0.75, 0,   0,   0,   0,    0,   0,    0,     0,   0},
  {BotSkillLevel::SuperEasy, {0.2, 0.8, 0, 0},   2.0, {0.5, 0.5, 0, 0}, 0,   0,   {1, 0, 0, 0}, 0.45, 0.75, 0.4, 4.0, 0.5, 0.3,  3.0, 0.05, 0.025, 0.1, 0.1},
  {BotSkillLevel::Easy,      {0.2, 0, 0, 0.8},   0,   {0.8, 0.2, 0, 0}, 0,   0,   {1, 0, 0, 0}, 0.6,  1.0,  0.2, 3.0, 0.5, 0.2,  3.0, 0.05, 0.025, 0.1, 0.1},
  {BotSkillLevel::Medium,    {0.2, 0, 0.4, 0.4}, 2.0, {0, 0, 1.0, 0},   0.8, 0,   {0, 1, 0, 0}, 0.7,  1.0,  0,   2.0, 0.5, 0.15, 2.0, 0.05, 0.025, 0.1, 0.1},
  {BotSkillLevel::Hard,      {0.2, 0, 0.4, 0.4}, 2.0, {0, 0, 1.0, 0},   0.8, 0.8, {0, 0, 1, 0}, 0.8,  1.0,  0,   1.0, 0.5, 0.1,  1.0, 0.05, 0.025, 0.1, 0.1},
};
// clang-format on

TEST(BotFactory, EachLevelGetsItsTuningAndTheFactorysChats) {
  BotFactory factory;
  for (const LevelCase& c : kLevels) {
    // All rows share the assertions below, so a failure needs the level's number to tell which row
    // broke.
    SCOPED_TRACE(static_cast<int>(c.level));
    const gameplay_data::BotProfile bot = factory.CreateBot("bot-7", c.level);
    EXPECT_EQ(bot.BotId(), "bot-7");
    // ASSERT rather than EXPECT: the checks below dereference these configs, so a missing one must
    // end the test here.
    ASSERT_TRUE(bot.ReceiveServeConfig() && bot.MovementConfig() && bot.StrokeConfig() && bot.EmojiConfig());
    for (int type = 0; type < 4; ++type) {
      EXPECT_DOUBLE_EQ(bot.ReceiveServeConfig()->GetWeight(type), c.receive[type]) << "receive " << type;
      EXPECT_DOUBLE_EQ(bot.MovementConfig()->GetWeight(type), c.movement[type]) << "movement " << type;
      EXPECT_DOUBLE_EQ(bot.StrokeConfig()->GetWeight(type), c.stroke[type]) << "stroke " << type;
    }
    EXPECT_DOUBLE_EQ(bot.ReceiveServeConfig()->WalkMagnitude, c.walk_magnitude);
    EXPECT_DOUBLE_EQ(bot.MovementConfig()->FastWalkDistanceThreshold, c.fast_walk_threshold);
    EXPECT_DOUBLE_EQ(bot.MovementConfig()->AdvanceOnPowerDumpChance, c.advance_on_power_dump);
    const BotStrokeConfig& stroke = *bot.StrokeConfig();
    EXPECT_DOUBLE_EQ(stroke.NormalizedSwipeSpeed().Minimum(), c.swipe_min);
    EXPECT_DOUBLE_EQ(stroke.NormalizedSwipeSpeed().Maximum(), c.swipe_max);
    EXPECT_DOUBLE_EQ(stroke.DumbStrokeRange().Minimum(), c.dumb_min);
    EXPECT_DOUBLE_EQ(stroke.DumbStrokeRange().Maximum(), c.dumb_max);
    EXPECT_DOUBLE_EQ(stroke.DumbStrokeFarChance, c.far_chance);
    EXPECT_DOUBLE_EQ(stroke.MissStrokeChance, c.miss_chance);
    EXPECT_DOUBLE_EQ(stroke.MissStrokeOutboundRange, c.miss_outbound);
    const gameplay_data::BotEmojiConfig& emoji = *bot.EmojiConfig();
    EXPECT_DOUBLE_EQ(emoji.MatchBeginChance, c.match_begin);
    EXPECT_DOUBLE_EQ(emoji.ScorePointChance, c.score_point);
    EXPECT_DOUBLE_EQ(emoji.LongRallyChance, c.long_rally);
    // The count is 6 on Tutorial too, where the long-rally chance is 0, so it has no column in the
    // table.
    EXPECT_EQ(emoji.LongRallyCount, 6);
    EXPECT_DOUBLE_EQ(emoji.DeuceChance, c.deuce);
    EXPECT_EQ(emoji.MatchBeginEmojis, (std::vector<std::string>{"bubble_gl", "sunglass_emoji"}));
    EXPECT_EQ(emoji.ScorePointEmojis, (std::vector<std::string>{"sunglass_emoji", "laughing_emoji"}));
    EXPECT_EQ(emoji.DeuceEmojis, (std::vector<std::string>{"bubble_gl", "wow_emoji"}));
  }
}

TEST(BotFactory, EveryCallBuildsNewConfigs) {
  BotFactory factory;
  const auto first = factory.CreateBot("a", BotSkillLevel::Hard);
  const auto second = factory.CreateBot("b", BotSkillLevel::Hard);
  // Both bots are Hard, so their numbers agree; what must differ is the config pointer itself.
  EXPECT_NE(first.StrokeConfig(), second.StrokeConfig());
  EXPECT_NE(first.EmojiConfig(), second.EmojiConfig());
}

TEST(BotFactory, LevelsOutsideTheTableGiveTheNullBot) {
  BotFactory factory;
  // The nearest values on either side of 0 to 4. The enum's underlying type is fixed as int, so
  // both casts are well defined.
  for (int level : {-1, 5}) {
    const auto bot = factory.CreateBot("bot", static_cast<BotSkillLevel>(level));
    EXPECT_EQ(bot.BotId(), "");
    EXPECT_FALSE(bot.ReceiveServeConfig() || bot.MovementConfig() || bot.StrokeConfig() || bot.EmojiConfig());
  }
}

}  // namespace
}  // namespace matches
