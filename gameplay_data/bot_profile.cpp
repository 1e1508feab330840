/*
 * Picks bot actions by weighted draw and moves bot settings to and from JSON. BotsConfig keeps one
 * raw JSON entry per skill, and BotProfileFromEntry has four configs each parse their own section
 * of such an entry. Parsing passes the mode weights to SetDecisionWeight, which rebuilds the
 * cumulative table that GetDecision searches with the caller's number. Decisions are counted as
 * they are made, and BotStrokeConfig reads those counts to decide whether a requested miss is
 * granted.
 */
#include "gameplay_data/bot_profile.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "core/logging/logger.h"

namespace gameplay_data {

using core::Get;
using core::Json;

namespace {

// Throws instead of returning null, so parsers can use the result at once. The reference points
// into the object passed in and must not outlive it.
const Json& Member(const Json& object, const char* key) {
  const Json* value = core::detail::FindMember(object, key);
  if (value == nullptr) throw core::JsonInvalidCastError(std::string("Member \"") + key + "\" is missing");
  return *value;
}

// Elements that are not strings are kept as their JSON text and not rejected, so a list of "a" and
// 5 gives "a" and "5". An empty array gives an empty list.
std::vector<std::string> TextList(const Json& parameters, const char* key) {
  const Json& array = Member(parameters, key);
  if (!array.is_array()) throw core::JsonInvalidCastError(std::string("Member \"") + key + "\" is not an array");
  std::vector<std::string> texts;
  texts.reserve(array.size());
  for (const Json& element : array) texts.push_back(element.is_string() ? element.get<std::string>() : element.dump());
  return texts;
}

}  // namespace

// ---- BotConfig

BotConfig::BotConfig(int type_count)
    : frequency_(static_cast<size_t>(type_count), 0), weight_(static_cast<size_t>(type_count), 0.0) {}

// Rebuilds the whole table from the weights. Weights 0.5, 0.2 and 0.3 for types 0, 1 and 2 sort to
// types 1, 2, 0 with buckets 0.2, 0.5 and 1.0, so a chance of 0.4 picks type 2.
void BotConfig::SetDecisionWeight(int type, double chance) {
  // A type outside the range given to the constructor throws here, before the table is touched. A
  // negative one becomes a huge index and throws as well.
  weight_.at(static_cast<size_t>(type)) = chance;
  std::vector<int> order(weight_.size());
  std::iota(order.begin(), order.end(), 0);
  // The stable sort keeps types of equal weight in numeric order, so the same weights give the
  // same table and the same chance gives the same type.
  std::stable_sort(order.begin(), order.end(),
                   [this](int a, int b) { return weight_[static_cast<size_t>(a)] < weight_[static_cast<size_t>(b)]; });
  buckets_.clear();
  // types_ and buckets_ run in parallel: entry i of one belongs to entry i of the other.
  types_ = order;
  double sum = 0;
  for (int index : order) {
    sum += weight_[static_cast<size_t>(index)];
    buckets_.push_back(sum);
  }
}

// Takes the first bucket strictly above the chance. A type of weight zero therefore can't be drawn
// with a chance of zero or more, because its bucket is no higher than the one before it.
int BotConfig::GetDecision(double chance) {
  for (size_t i = 0; i < buckets_.size(); ++i) {
    if (buckets_[i] > chance) {
      Count(types_[i]);
      return types_[i];
    }
  }
  // Reached when no weight has been set or the chance is not below the sum of the weights. Type 0
  // is then returned without being counted.
  return 0;
}

// The forced type skips the draw but is still counted, so frequencies cover forced and drawn
// decisions alike.
int BotConfig::GetDecisionWithOverride(int type, double /*chance*/) {
  Count(type);
  return type;
}

double BotConfig::GetWeight(int type) const { return weight_.at(static_cast<size_t>(type)); }

void BotConfig::Count(int type) {
  // The checked access comes first: a bad type throws before the total grows, which keeps the
  // total equal to the sum of the frequencies.
  ++frequency_.at(static_cast<size_t>(type));
  ++decision_count_;
}

// ---- receive

void BotReceiveServeConfig::ParseJson(const Json& json) {
  const Json& mode = Member(json, "mode");
  // Each call rebuilds the table, so the order of these calls has no effect on the result, but
  // draws match the JSON only after the last one.
  SetDecisionWeight(StandStill, Get<double>(mode, "standStill"));
  SetDecisionWeight(Advance, Get<double>(mode, "advance"));
  SetDecisionWeight(Random, Get<double>(mode, "random"));
  SetDecisionWeight(StepBack, Get<double>(mode, "stepBack"));
  WalkMagnitude = Get<double>(Member(json, "parameters"), "walkMagnitude");
}

// Writes the weights as they were set, not the cumulative buckets, under the keys ParseJson reads,
// so the result can be parsed again.
Json BotReceiveServeConfig::ToJson() const {
  return {{"mode",
           {{"standStill", GetWeight(StandStill)},
            {"advance", GetWeight(Advance)},
            {"random", GetWeight(Random)},
            {"stepBack", GetWeight(StepBack)}}},
          {"parameters", {{"walkMagnitude", WalkMagnitude}}}};
}

// ---- movement

void BotMovementConfig::ParseJson(const Json& json) {
  const Json& mode = Member(json, "mode");
  SetDecisionWeight(AutoWalk, Get<double>(mode, "autoWalk"));
  SetDecisionWeight(FastWalk, Get<double>(mode, "fastWalk"));
  SetDecisionWeight(RandomWalk, Get<double>(mode, "randomWalk"));
  // Read after the weights, so a missing parameters section throws with the new weights already in
  // place.
  const Json& parameters = Member(json, "parameters");
  FastWalkDistanceThreshold = Get<double>(parameters, "fastWalkDistanceThreshold");
  AdvanceOnPowerDumpChance = Get<double>(parameters, "advanceOnPowerDumpChance");
}

Json BotMovementConfig::ToJson() const {
  return {
      {"mode",
       {{"autoWalk", GetWeight(AutoWalk)}, {"fastWalk", GetWeight(FastWalk)}, {"randomWalk", GetWeight(RandomWalk)}}},
      {"parameters",
       {{"fastWalkDistanceThreshold", FastWalkDistanceThreshold},
        {"advanceOnPowerDumpChance", AdvanceOnPowerDumpChance}}}};
}

// Leaves weights and decision counts alone; the weights are set separately through
// SetDecisionWeight.
void BotMovementConfig::SetParameters(double fast_walk_distance_threshold, double advance_on_power_dump_chance) {
  FastWalkDistanceThreshold = fast_walk_distance_threshold;
  AdvanceOnPowerDumpChance = advance_on_power_dump_chance;
}

// ---- stroke

int BotStrokeConfig::GetDecisionWithOverride(int type, double chance) {
  // Without an earlier decision there is no rate to compare and the division would be by zero, so
  // the first call falls through to the normal draw.
  if (type == MissStroke && DecisionCount() > 0) {
    // The cast keeps the fraction: one miss in ten decisions is 0.1, not 0.
    const double miss_rate = static_cast<double>(Frequency(MissStroke)) / DecisionCount();
    // A miss is forced only while the rate is below the target. With a target of 0.2 and one miss
    // in ten, the next two requests are granted (1/10, then 2/11), and the third is drawn normally
    // because 3/12 is 0.25.
    if (MissStrokeChance > miss_rate) return BotConfig::GetDecisionWithOverride(MissStroke, chance);
  }
  // Any other requested type is ignored as well and the weights decide.
  return GetDecision(chance);
}

void BotStrokeConfig::ParseJson(const Json& json) {
  // The JSON has no weight for MissStroke; misses are steered by missStrokeChance among the
  // parameters.
  const Json& mode = Member(json, "mode");
  SetDecisionWeight(ReturnBall, Get<double>(mode, "returnBall"));
  SetDecisionWeight(RandomTarget, Get<double>(mode, "randomTarget"));
  SetDecisionWeight(NobleTarget, Get<double>(mode, "nobleTarget"));
  const Json& p = Member(json, "parameters");
  // The lower end comes first in both ranges, and ToJson writes Minimum and Maximum back under the
  // same keys.
  normalized_swipe_speed_ = {Get<double>(p, "minNormalizedSwipeSpeed"), Get<double>(p, "maxNormalizedSwipeSpeed")};
  dumb_stroke_range_ = {Get<double>(p, "dumbStrokeHundredPercentRange"), Get<double>(p, "dumbStrokeFarRange")};
  DumbStrokeFarChance = Get<double>(p, "dumbStrokeFarChance");
  MissStrokeChance = Get<double>(p, "missStrokeChance");
  MissStrokeOutboundRange = Get<double>(p, "missStrokeOutboundRange");
}

Json BotStrokeConfig::ToJson() const {
  return {{"mode",
           {{"returnBall", GetWeight(ReturnBall)},
            {"randomTarget", GetWeight(RandomTarget)},
            {"nobleTarget", GetWeight(NobleTarget)}}},
          {"parameters",
           {{"minNormalizedSwipeSpeed", normalized_swipe_speed_.Minimum()},
            {"maxNormalizedSwipeSpeed", normalized_swipe_speed_.Maximum()},
            {"dumbStrokeHundredPercentRange", dumb_stroke_range_.Minimum()},
            {"dumbStrokeFarRange", dumb_stroke_range_.Maximum()},
            {"dumbStrokeFarChance", DumbStrokeFarChance},
            {"missStrokeChance", MissStrokeChance},
            {"missStrokeOutboundRange", MissStrokeOutboundRange}}}};
}

void BotStrokeConfig::SetParameters(core::Range<double> normalized_swipe_speed, core::Range<double> dumb_stroke_range,
                                    double dumb_stroke_far_chance, double miss_stroke_chance,
                                    double miss_stroke_outbound_range) {
  normalized_swipe_speed_ = normalized_swipe_speed;
  dumb_stroke_range_ = dumb_stroke_range;
  DumbStrokeFarChance = dumb_stroke_far_chance;
  MissStrokeChance = miss_stroke_chance;
  MissStrokeOutboundRange = miss_stroke_outbound_range;
}

// ---- emoji

void BotEmojiConfig::ParseJson(const Json& json) {
  // There is no mode section here: the emoji settings are plain chances and lists, with no weights
  // for the draw table.
  const Json& p = Member(json, "parameters");
  MatchBeginChance = Get<double>(p, "matchBegin");
  ScorePointChance = Get<double>(p, "scorePoint");
  LongRallyChance = Get<double>(p, "longRallyChance");
  LongRallyCount = Get<int32_t>(p, "longRallyCount");
  DeuceChance = Get<double>(p, "deuce");
  MatchBeginEmojis = TextList(p, "matchBeginEmojis");
  ScorePointEmojis = TextList(p, "scorePointEmojis");
  DeuceEmojis = TextList(p, "deuceEmojis");
}

// List elements that TextList turned into text are written back as strings, so a 5 in the source
// returns as "5".
Json BotEmojiConfig::ToJson() const {
  return {{"parameters",
           {{"matchBegin", MatchBeginChance},
            {"scorePoint", ScorePointChance},
            {"longRallyChance", LongRallyChance},
            {"longRallyCount", LongRallyCount},
            {"deuce", DeuceChance},
            {"matchBeginEmojis", MatchBeginEmojis},
            {"scorePointEmojis", ScorePointEmojis},
            {"deuceEmojis", DeuceEmojis}}}};
}

void BotEmojiConfig::SetParameters(double match_begin_chance, double score_point_chance, double long_rally_chance,
                                   int32_t long_rally_count, double deuce_chance) {
  MatchBeginChance = match_begin_chance;
  ScorePointChance = score_point_chance;
  LongRallyChance = long_rally_chance;
  LongRallyCount = long_rally_count;
  DeuceChance = deuce_chance;
}

void BotEmojiConfig::SetEmojis(std::vector<std::string> match_begin, std::vector<std::string> score_point,
                               std::vector<std::string> deuce) {
  MatchBeginEmojis = std::move(match_begin);
  ScorePointEmojis = std::move(score_point);
  DeuceEmojis = std::move(deuce);
}

// ---- profiles and config

BotProfile::BotProfile(std::string bot_id, std::shared_ptr<BotReceiveServeConfig> receive,
                       std::shared_ptr<BotMovementConfig> movement, std::shared_ptr<BotStrokeConfig> stroke,
                       std::shared_ptr<BotEmojiConfig> emoji)
    : bot_id_(std::move(bot_id)),
      receive_(std::move(receive)),
      movement_(std::move(movement)),
      stroke_(std::move(stroke)),
      emoji_(std::move(emoji)) {}

// All four sections are required, and a missing one throws before any profile exists. Each call
// makes new config objects, so bots built from the same entry keep separate decision counts.
BotProfile BotProfileFromEntry(std::string bot_id, const Json& bot_entry) {
  auto receive = std::make_shared<BotReceiveServeConfig>();
  receive->ParseJson(Member(bot_entry, "receiveServeDecision"));
  auto movement = std::make_shared<BotMovementConfig>();
  movement->ParseJson(Member(bot_entry, "movementDecision"));
  auto stroke = std::make_shared<BotStrokeConfig>();
  stroke->ParseJson(Member(bot_entry, "strokeDecision"));
  auto emoji = std::make_shared<BotEmojiConfig>();
  emoji->ParseJson(Member(bot_entry, "emojiDecision"));
  return BotProfile(std::move(bot_id), std::move(receive), std::move(movement), std::move(stroke), std::move(emoji));
}

// Physics is optional, unlike the four decision sections, so absence or a wrong type gives null
// instead of an exception. The pointer leads into bot_entry and is valid only while that entry
// lives unchanged.
const Json* BotPhysics(const Json& bot_entry) {
  if (!bot_entry.is_object()) return nullptr;
  const auto found = bot_entry.find("physics");
  return found != bot_entry.end() && found->is_object() ? &*found : nullptr;
}

void BotsConfig::UpdateConfig(const Json& data) {
  // Replaces the specs rather than merging them, so references from GetBotSpec must not be held
  // across an update.
  specs_.clear();
  // Without a hash member the previous hash stays.
  if (const Json* hash = core::detail::FindMember(data, "hash")) {
    SetHashFrom(*hash);
  }
  const Json* content = core::detail::FindMember(data, "content");
  // Data without content is accepted and leaves the collection with no skills.
  if (content == nullptr) return;
  const Json* bots = content->is_object() ? core::detail::FindMember(*content, "botsPerSkill") : nullptr;
  if (bots == nullptr || !bots->is_object()) {
    throw core::JsonInvalidCastError("Bots config content has no object \"botsPerSkill\"");
  }
  // An entry that is not an object is stored as JSON null, so its skill is still found by
  // GetBotSpec and BotPhysics gives null for it.
  for (const auto& [skill, bot_entry] : bots->items()) specs_[skill] = bot_entry.is_object() ? bot_entry : Json();
}

// Returns a reference into the stored specs, so no JSON is copied. An unknown skill is logged and
// then thrown; there is no default bot to fall back on.
const Json& BotsConfig::GetBotSpec(const std::string& skill) const {
  auto it = specs_.find(skill);
  if (it == specs_.end()) {
    // The skill comes from outside: it fills a hole, never the template itself.
    core::Logger::LogError("Error while getting botSpec with skill = {skill}", skill);
    throw std::out_of_range("The given key '" + skill + "' was not present in the dictionary.");
  }
  return it->second;
}

}  // namespace gameplay_data
