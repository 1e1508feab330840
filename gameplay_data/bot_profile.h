#pragma once

// Bot profiles: a bot participant's player id and four decision records
// (receiving, movement, stroke choice, emoji chat), each a set of weighted
// alternatives with a weighted chooser and counters. The records are built,
// parsed and carried with the profile; the match server reads only BotId.
// The bots config maps a bot skill to the JSON description of that bot.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "core/metagame_config.h"
#include "core/range.h"

namespace gameplay_data {

// The weighted chooser shared by the decision records. The caller supplies
// the random draw ("chance"), so the choice is deterministic for a draw.
class BotConfig {
 public:
  explicit BotConfig(int type_count);
  virtual ~BotConfig() = default;

  // Stores the weight of `type` and rebuilds the cumulative buckets.
  virtual void SetDecisionWeight(int type, double chance);
  // The type of the first bucket whose running sum is above `chance`, counted;
  // 0, uncounted, when none is (or no weight was ever set).
  virtual int GetDecision(double chance);
  // Counts `type` as taken and returns it.
  virtual int GetDecisionWithOverride(int type, double chance);
  virtual double GetWeight(int type) const;
  // Throws core::JsonError when a required member is missing.
  virtual void ParseJson(const core::Json& json) = 0;
  virtual core::Json ToJson() const = 0;

  int Frequency(int type) const { return frequency_.at(static_cast<size_t>(type)); }
  int DecisionCount() const { return decision_count_; }
  const std::vector<double>& Buckets() const { return buckets_; }
  const std::vector<int>& Types() const { return types_; }

 protected:
  void Count(int type);

 private:
  std::vector<int> frequency_;
  std::vector<double> weight_;
  std::vector<double> buckets_;
  int decision_count_ = 0;
  std::vector<int> types_;
};

class BotReceiveServeConfig final : public BotConfig {
 public:
  enum DecisionType { StandStill = 0, Advance = 1, StepBack = 2, Random = 3, kCount };
  BotReceiveServeConfig() : BotConfig(kCount) {}
  void ParseJson(const core::Json& json) override;
  core::Json ToJson() const override;
  void SetParameters(double walk_magnitude) { WalkMagnitude = walk_magnitude; }

  double WalkMagnitude = 0;
};

class BotMovementConfig final : public BotConfig {
 public:
  enum DecisionType { AutoWalk = 0, RandomWalk = 1, FastWalk = 2, AdvanceToNet = 3, kCount };
  BotMovementConfig() : BotConfig(kCount) {}
  void ParseJson(const core::Json& json) override;
  core::Json ToJson() const override;
  void SetParameters(double fast_walk_distance_threshold, double advance_on_power_dump_chance);

  double FastWalkDistanceThreshold = 0;
  double AdvanceOnPowerDumpChance = 0;
};

class BotStrokeConfig final : public BotConfig {
 public:
  enum DecisionType { ReturnBall = 0, RandomTarget = 1, NobleTarget = 2, MissStroke = 3, kCount };
  BotStrokeConfig() : BotConfig(kCount) {}
  // A miss is granted only while the share of misses stays below
  // MissStrokeChance; everything else falls back to the weighted choice.
  int GetDecisionWithOverride(int type, double chance) override;
  void ParseJson(const core::Json& json) override;
  core::Json ToJson() const override;
  void SetParameters(core::Range<double> normalized_swipe_speed, core::Range<double> dumb_stroke_range,
                     double dumb_stroke_far_chance, double miss_stroke_chance, double miss_stroke_outbound_range);

  const core::Range<double>& DumbStrokeRange() const { return dumb_stroke_range_; }
  const core::Range<double>& NormalizedSwipeSpeed() const { return normalized_swipe_speed_; }
  double DumbStrokeFarChance = 0;
  double MissStrokeChance = 0;
  double MissStrokeOutboundRange = 0;

 private:
  core::Range<double> dumb_stroke_range_;
  core::Range<double> normalized_swipe_speed_;
};

class BotEmojiConfig final : public BotConfig {
 public:
  BotEmojiConfig() : BotConfig(0) {}
  void ParseJson(const core::Json& json) override;
  core::Json ToJson() const override;
  void SetParameters(double match_begin_chance, double score_point_chance, double long_rally_chance,
                     int32_t long_rally_count, double deuce_chance);
  void SetEmojis(std::vector<std::string> match_begin, std::vector<std::string> score_point,
                 std::vector<std::string> deuce);

  double MatchBeginChance = 0;
  double ScorePointChance = 0;
  double LongRallyChance = 0;
  int32_t LongRallyCount = 0;
  double DeuceChance = 0;
  std::vector<std::string> MatchBeginEmojis;
  std::vector<std::string> ScorePointEmojis;
  std::vector<std::string> DeuceEmojis;
};

class BotProfile {
 public:
  explicit BotProfile(std::string bot_id) : bot_id_(std::move(bot_id)) {}
  BotProfile(std::string bot_id, std::shared_ptr<BotReceiveServeConfig> receive,
             std::shared_ptr<BotMovementConfig> movement, std::shared_ptr<BotStrokeConfig> stroke,
             std::shared_ptr<BotEmojiConfig> emoji);
  virtual ~BotProfile() = default;

  const std::string& BotId() const { return bot_id_; }
  // Each null when the profile was built from an id alone.
  const std::shared_ptr<BotReceiveServeConfig>& ReceiveServeConfig() const { return receive_; }
  const std::shared_ptr<BotMovementConfig>& MovementConfig() const { return movement_; }
  const std::shared_ptr<BotStrokeConfig>& StrokeConfig() const { return stroke_; }
  const std::shared_ptr<BotEmojiConfig>& EmojiConfig() const { return emoji_; }

 private:
  std::string bot_id_;
  std::shared_ptr<BotReceiveServeConfig> receive_;
  std::shared_ptr<BotMovementConfig> movement_;
  std::shared_ptr<BotStrokeConfig> stroke_;
  std::shared_ptr<BotEmojiConfig> emoji_;
};

class NullBotProfile final : public BotProfile {
 public:
  NullBotProfile() : BotProfile("") {}
};

// Builds the four records from the JSON description of a bot. Throws core::JsonError
// when a decision member or a required weight or parameter is missing.
BotProfile BotProfileFromEntry(std::string bot_id, const core::Json& bot_entry);

// The "physics" object of a bot's entry, or null when the entry has none (or it is not an object).
const core::Json* BotPhysics(const core::Json& bot_entry);

class IBotsConfig {
 public:
  virtual ~IBotsConfig() = default;
  // Logs "Error while getting botSpec with skill = <skill>" and throws
  // std::out_of_range for an unknown skill.
  virtual const core::Json& GetBotSpec(const std::string& skill) const = 0;
};

class BotsConfig final : public IBotsConfig, public core::MetagameConfig {
 public:
  // Empties the map, then fills it from "content"."botsPerSkill". Throws
  // core::JsonError when "content" is there without an object "botsPerSkill";
  // the map then stays empty.
  void UpdateConfig(const core::Json& data) override;
  const core::Json& GetBotSpec(const std::string& skill) const override;

 private:
  std::unordered_map<std::string, core::Json> specs_;  // a non-object value is kept as null
};

}  // namespace gameplay_data
