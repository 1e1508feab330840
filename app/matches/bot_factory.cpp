/*
 * Builds bot profiles from a constant table with one row of tuning per skill level. CreateBot
 * turns the level into a row index, fills four new config objects from that row (serve receiving,
 * movement, strokes and emojis) and moves them into the profile. The rows must therefore stay in
 * the order of the BotSkillLevel values. The chat lists are set in the constructor and given to
 * every bot, quiet ones included.
 */
#include "app/matches/bot_factory.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace matches {

using gameplay_data::BotEmojiConfig;
using gameplay_data::BotMovementConfig;
using gameplay_data::BotProfile;
using gameplay_data::BotReceiveServeConfig;
using gameplay_data::BotStrokeConfig;

namespace {

using Weights = std::vector<std::pair<int, double>>;

// One skill level's tuning; weights are set in the order listed.
struct BotTuning {
  // Pairs of a decision type and its weight. In the table the weights of each list add up to 1, as
  // in 0.2 + 0.4 + 0.4 for Medium.
  Weights receive;
  double walk_magnitude;
  Weights movement;
  double fast_walk_distance_threshold;
  double advance_on_power_dump_chance;
  Weights stroke;
  core::Range<double> swipe_speed;
  core::Range<double> dumb_stroke_range;
  double dumb_stroke_far_chance;
  double miss_stroke_chance;
  double miss_stroke_outbound_range;
  bool chats;  // false: every emoji chance 0
};

using R = BotReceiveServeConfig;
using M = BotMovementConfig;
using S = BotStrokeConfig;

// clang-format off
const std::array<BotTuning, 5> kTunings = {{
  // Tutorial
  {{{R::StandStill, 0.2}, {R::Advance, 0.8}}, 2.0, {{M::AutoWalk, 1.0}, {M::RandomWalk, 0}}, 0, 0,
   {{S::ReturnBall, 1.0}}, {0.45, 0.75}, {0, 0}, 0, 0, 0, false},
  // SuperEasy
  {{{R::StandStill, 0.2}, {R::Advance, 0.8}}, 2.0, {{M::AutoWalk, 0.5}, {M::RandomWalk, 0.5}}, 0, 0,
   {{S::ReturnBall, 1.0}}, {0.45, 0.75}, {0.4, 4.0}, 0.5, 0.3, 3.0, true},
  // Easy
  {{{R::StandStill, 0.2}, {R::Random, 0.8}}, 0, {{M::AutoWalk, 0.8}, {M::RandomWalk, 0.2}}, 0, 0,
   {{S::ReturnBall, 1.0}}, {0.6, 1.0}, {0.2, 3.0}, 0.5, 0.2, 3.0, true},
  // Medium
  {{{R::StandStill, 0.2}, {R::Random, 0.4}, {R::StepBack, 0.4}}, 2.0, {{M::FastWalk, 1.0}}, 0.8, 0,
   {{S::RandomTarget, 1.0}}, {0.7, 1.0}, {0, 2.0}, 0.5, 0.15, 2.0, true},
  // Hard
  {{{R::StandStill, 0.2}, {R::Random, 0.4}, {R::StepBack, 0.4}}, 2.0, {{M::FastWalk, 1.0}}, 0.8, 0.8,
   {{S::NobleTarget, 1.0}}, {0.8, 1.0}, {0, 1.0}, 0.5, 0.1, 1.0, true},
}};
// clang-format on

constexpr int kLongRallyCount = 6;

// Works on the BotConfig base with plain int types, so the one helper serves the receive, movement
// and stroke configs, whose enums differ.
void SetWeights(gameplay_data::BotConfig& config, const Weights& weights) {
  for (const auto& [type, weight] : weights) config.SetDecisionWeight(type, weight);
}

}  // namespace

BotFactory::BotFactory()
    : match_begin_chat_{"bubble_gl", "sunglass_emoji"},
      score_point_chat_{"sunglass_emoji", "laughing_emoji"},
      deuce_chat_{"bubble_gl", "wow_emoji"} {}

BotProfile BotFactory::CreateBot(const std::string& bot_id, BotSkillLevel level) const {
  const int index = static_cast<int>(level);
  // With five rows, indexes 0 to 4 are valid; a cast value such as -1 or 5 gives the null profile.
  // The test is made on the signed int, before the cast to size_t would turn -1 into a huge index.
  if (index < 0 || index >= static_cast<int>(kTunings.size())) return gameplay_data::NullBotProfile();
  const BotTuning& tuning = kTunings[static_cast<size_t>(index)];

  auto receive = std::make_shared<BotReceiveServeConfig>();
  SetWeights(*receive, tuning.receive);
  receive->SetParameters(tuning.walk_magnitude);

  auto movement = std::make_shared<BotMovementConfig>();
  SetWeights(*movement, tuning.movement);
  movement->SetParameters(tuning.fast_walk_distance_threshold, tuning.advance_on_power_dump_chance);

  auto stroke = std::make_shared<BotStrokeConfig>();
  SetWeights(*stroke, tuning.stroke);
  stroke->SetParameters(tuning.swipe_speed, tuning.dumb_stroke_range, tuning.dumb_stroke_far_chance,
                        tuning.miss_stroke_chance, tuning.miss_stroke_outbound_range);

  auto emoji = std::make_shared<BotEmojiConfig>();
  // Tutorial is the one row with chats off. Its bot gets the same emoji lists and rally count as
  // the others, and stays quiet only because its chances are 0.
  if (tuning.chats) {
    emoji->SetParameters(0.05, 0.025, 0.1, kLongRallyCount, 0.1);
  } else {
    emoji->SetParameters(0, 0, 0, kLongRallyCount, 0);
  }
  emoji->SetEmojis(match_begin_chat_, score_point_chat_, deuce_chat_);

  return BotProfile(bot_id, std::move(receive), std::move(movement), std::move(stroke), std::move(emoji));
}

}  // namespace matches
