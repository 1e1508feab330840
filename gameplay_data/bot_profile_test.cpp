/*
 * Checks the bot decision records, the bots config, the matches config and the ordered list of
 * downloadable config names by feeding them small literal inputs and reading back their state. The
 * decision tests depend on call order: a granted choice is counted and the miss rate is computed
 * from those counts, so adding or dropping a call shifts later answers. The config tests reload
 * one object several times to show what a reload keeps and what it clears.
 */
#include "gameplay_data/bot_profile.h"

#include <gtest/gtest.h>

#include "core/logging/logger.h"
#include "gameplay_data/matches_config.h"

namespace gameplay_data {
namespace {

using core::Json;

// Buckets add up the weights in ascending order, ties by type number: 0.125 (type 2), 0.125 (type
// 3), 0.25 (type 0) and 0.5 (type 1) give 0.125, 0.25, 0.5 and 1.0. The weights are binary
// fractions, so the exact double comparisons hold.
TEST(BotConfig, WeightedChoiceOverCumulativeBuckets) {
  BotReceiveServeConfig receive;
  receive.ParseJson(Json::parse(
      R"({"mode": {"standStill": 0.25, "advance": 0.5, "stepBack": 0.125, "random": 0.125}, "parameters": {"walkMagnitude": 2}})"));
  EXPECT_EQ(receive.Buckets(), (std::vector<double>{0.125, 0.25, 0.5, 1.0}));
  EXPECT_EQ(receive.Types(), (std::vector<int>{2, 3, 0, 1}));
  // The comparison is strict: a draw of 0.25 skips the bucket that ends at 0.25 and lands in the
  // next, ending at 0.5, which belongs to type 0.
  EXPECT_EQ(receive.GetDecision(0.25), BotReceiveServeConfig::StandStill);
  EXPECT_EQ(receive.GetDecision(0.1), BotReceiveServeConfig::StepBack);
  EXPECT_EQ(receive.DecisionCount(), 2);
  // No bucket lies above 1.0, so this is the fallback 0. StandStill is 0 as well; the unchanged
  // count is what tells the two apart.
  EXPECT_EQ(receive.GetDecision(1.0), 0);
  EXPECT_EQ(receive.DecisionCount(), 2);
  EXPECT_EQ(receive.WalkMagnitude, 2);
  EXPECT_EQ(receive.ToJson()["mode"]["stepBack"], 0.125);
}

TEST(BotConfig, MissesAreGrantedOnlyBelowTheirChance) {
  BotStrokeConfig stroke;
  stroke.SetDecisionWeight(BotStrokeConfig::ReturnBall, 1);
  stroke.MissStrokeChance = 0.15;
  // Fresh: no rate yet, so the weighted choice answers.
  EXPECT_EQ(stroke.GetDecisionWithOverride(BotStrokeConfig::MissStroke, 0.5), BotStrokeConfig::ReturnBall);
  // With the draw above this makes nine counted decisions and no miss.
  for (int i = 0; i < 8; ++i) stroke.GetDecision(0.5);
  // Naming the base class bypasses the stroke override and its rate check, so the miss is counted
  // unconditionally. The rate becomes 0.1, under 0.15, and the next request is granted.
  stroke.BotConfig::GetDecisionWithOverride(BotStrokeConfig::MissStroke, 0);  // 1 miss in 10
  EXPECT_EQ(stroke.GetDecisionWithOverride(BotStrokeConfig::MissStroke, 0.5), BotStrokeConfig::MissStroke);
  // Now 2 of 11: 0.18 >= 0.15.
  EXPECT_EQ(stroke.GetDecisionWithOverride(BotStrokeConfig::MissStroke, 0.5), BotStrokeConfig::ReturnBall);
}

TEST(BotsConfig, SpecsBySkillAndErrors) {
  // The test keeps its own pointer to the sink, so the lines can still be read after the logger is
  // taken down.
  auto sink = std::make_shared<core::RecordingLogSink>();
  core::Logger::Install(
      core::LoggerConfiguration(core::LoggerFactory::CreateLoggingLevelSwitch(core::LogEventLevel::Warning))
          .WriteTo(sink)
          .CreateLogger());
  BotsConfig bots;
  bots.UpdateConfig(Json::parse(R"({"hash": "h", "content": {"botsPerSkill": {"easy": {"physics": {}}, "odd": 3}}})"));
  EXPECT_TRUE(bots.GetBotSpec("easy").contains("physics"));
  EXPECT_TRUE(bots.GetBotSpec("odd").is_null());
  // A reload without "content" still empties the map, so a skill known a moment ago now throws and
  // logs the single line expected below. The failing reload after it adds no line.
  bots.UpdateConfig(Json::parse(R"({"hash": "h2"})"));
  EXPECT_THROW(bots.GetBotSpec("easy"), std::out_of_range);
  EXPECT_THROW(bots.UpdateConfig(Json::parse(R"({"content": {}})")), core::JsonError);
  core::Logger::Install(nullptr);
  ASSERT_EQ(sink->Lines().size(), 1u);
  EXPECT_NE(sink->Lines()[0].find("easy"), std::string::npos);
}

TEST(BotProfile, NullProfileHasNoRecordsAndSpecParses) {
  const NullBotProfile null;
  EXPECT_EQ(null.BotId(), "");
  EXPECT_EQ(null.StrokeConfig(), nullptr);
  const Json bot_entry = Json::parse(R"({
    "receiveServeDecision": {"mode": {"standStill": 1, "advance": 0, "random": 0, "stepBack": 0}, "parameters": {"walkMagnitude": 1}},
    "movementDecision": {"mode": {"autoWalk": 1, "fastWalk": 0, "randomWalk": 0},
                         "parameters": {"fastWalkDistanceThreshold": 2, "advanceOnPowerDumpChance": 0.5}},
    "strokeDecision": {"mode": {"returnBall": 1, "randomTarget": 0, "nobleTarget": 0},
                       "parameters": {"minNormalizedSwipeSpeed": 0.2, "maxNormalizedSwipeSpeed": 0.8,
                                      "dumbStrokeHundredPercentRange": 1, "dumbStrokeFarRange": 3,
                                      "dumbStrokeFarChance": 0.1, "missStrokeChance": 0.05, "missStrokeOutboundRange": 2}},
    "emojiDecision": {"parameters": {"matchBegin": 0.5, "scorePoint": 0.5, "longRallyChance": 0.1, "longRallyCount": 6,
                                     "deuce": 0.2, "matchBeginEmojis": ["hi", 7], "scorePointEmojis": [], "deuceEmojis": []}}})");
  const BotProfile bot = BotProfileFromEntry("bot-1", bot_entry);
  EXPECT_EQ(bot.StrokeConfig()->NormalizedSwipeSpeed().Maximum(), 0.8);
  EXPECT_EQ(bot.StrokeConfig()->DumbStrokeRange().Minimum(), 1);
  EXPECT_EQ(bot.EmojiConfig()->LongRallyCount, 6);
  // The number 7 in the emoji list is kept as the text "7" rather than rejected.
  EXPECT_EQ(bot.EmojiConfig()->MatchBeginEmojis, (std::vector<std::string>{"hi", "7"}));
  // The movement mode names no weight for AdvanceToNet: parsing accepts that and the weight stays
  // 0.
  EXPECT_EQ(bot.MovementConfig()->GetWeight(BotMovementConfig::AdvanceToNet), 0);
  Json broken = bot_entry;
  broken["strokeDecision"]["parameters"].erase("missStrokeChance");
  EXPECT_THROW(BotProfileFromEntry("bot-1", broken), core::JsonError);
}

TEST(MatchesConfig, PointsToWinFallbacks) {
  MatchesConfig config;
  EXPECT_EQ(config.GetPointsToWinMatch("normalMatch", "T"), 7);
  config.UpdateConfig(
      Json::parse(R"({"content": {"pointsToWinMatch": {"default": {"default": 5}, "tournamentMatch": {"T": 3}}}})"));
  EXPECT_EQ(config.GetPointsToWinMatch("tournamentMatch", "T"), 3);
  // A listed mode that lacks the tour answers the built-in 7, not the configured default. The
  // default 5 serves a mode the table does not list, as on the next line.
  EXPECT_EQ(config.GetPointsToWinMatch("tournamentMatch", "U"), 7);
  EXPECT_EQ(config.GetPointsToWinMatch("normalMatch", "T"), 5);
  config.UpdateConfig(Json::parse(R"({"hash": "x"})"));  // no content: unchanged
  EXPECT_EQ(config.GetPointsToWinMatch("normalMatch", "T"), 5);
  // A failing load is not rolled back: "a" was read before "b" failed, so its 2 stays, while "b"
  // answers 7 and not the earlier default 5.
  EXPECT_THROW(config.UpdateConfig(Json::parse(R"({"content": {"pointsToWinMatch": {"a": {"T": 2}, "b": 1}}})")),
               core::JsonError);
  EXPECT_EQ(config.GetPointsToWinMatch("a", "T"), 2);
  EXPECT_EQ(config.GetPointsToWinMatch("b", "T"), 7);
}

TEST(DownloadableConfigs, OrderAndEmptyNames) {
  DownloadableConfigs only_matches;
  only_matches.MatchesConfig = "matches";
  EXPECT_EQ(only_matches.GetAllConfigs(), (std::vector<std::string>{"matches"}));
  DownloadableConfigs configs;
  configs.TourConfigs = {"tours"};
  configs.ItemConfigs = {"characters", "strings"};
  // Bots are set before skins but expected after them: the order comes from GetAllConfigs, not
  // from the assignments. The unset matches name is left out.
  configs.BotsConfig = "bots";
  configs.SkinsConfigs = "skins";
  EXPECT_EQ(configs.GetAllConfigs(), (std::vector<std::string>{"tours", "characters", "strings", "skins", "bots"}));
}

}  // namespace
}  // namespace gameplay_data
