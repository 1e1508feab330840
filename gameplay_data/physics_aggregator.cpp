/*
 * Folds a list of items into three records: summed physics, timing and score limits taken from the
 * character, and String skills. Items are looked up in the catalogue by id, and their config tells
 * whether they are a character, equipment or a String. The physics are built in the order
 * character, equipment, String, whatever order the list has. AggregateProfileAttributes runs all
 * three steps and puts the bot override between the physics and the skills.
 */
#include "gameplay_data/physics_aggregator.h"

#include <cmath>
#include <limits>

namespace gameplay_data {

namespace {

void Add(StrokeAttributes& stroke, float power, float accuracy) {
  stroke.Power += power;
  stroke.Accuracy += accuracy;
}

}  // namespace

PhysicsAttributes PhysicsAggregator::AggregateItems(std::span<const ServerItem> items) const {
  PhysicsAttributes attributes;
  for (const ServerItem& item : items) {
    const ItemConfigPtr config = catalogue_.GetItemConfig(item.Id);
    if (config->IsCharacter()) {
      SetBasicItem(attributes, config->GetPhysics(item.Level), config->GetConstantPhysics());
      break;
    }
  }
  for (const ServerItem& item : items) {
    const ItemConfigPtr config = catalogue_.GetItemConfig(item.Id);
    if (config->IsEquipment()) CombineItemAbsolute(attributes, config->GetPhysics(item.Level));
  }
  // Strings come last because they multiply the sum: stamina 10 + 2 + 5 times 1.12 is 19.04, while
  // scaling before the equipment's 7 is added would give 18.2.
  for (const ServerItem& item : items) {
    const ItemConfigPtr config = catalogue_.GetItemConfig(item.Id);
    if (config->IsString()) CombineString(attributes, config->GetPhysics(item.Level));
  }
  return attributes;
}

DeckDependentAttributes PhysicsAggregator::GetDeckDependentAttributes(std::span<const ServerItem> items) const {
  DeckDependentAttributes d;
  for (const ServerItem& item : items) {
    const ItemConfigPtr config = catalogue_.GetItemConfig(item.Id);
    if (!config->IsCharacter()) continue;
    const ConstantPhysicsItemInfo& c = config->GetConstantPhysics();
    // The response time is part of this sum: a quota of 0.25 and a response time of 0.5 give 0.75.
    d.UnableToSwing = c.UnableToSwingQuotaK + c.ResponseTimeK;
    d.ResponseTime = c.ResponseTimeK;
    d.MaxRecoverTime = c.MaxRecoverTimeK;
    d.MinRecoverTime = c.MinRecoverTimeK;
    d.ReceiveTimeSurplusThreshold = c.ReceiveTimeSurplusThresholdK;
    d.MaxPenalizedHandicapTime = c.MaxPenalizedHandicapTimeK;
    d.MaxScoreHandicapScorePenalty = c.MaxScoreHandicapScorePenalty;
    d.MinLongCatchScoreOverride = c.MinLongCatchScoreOverride;
    d.MaxLongCatchScoreOverride = c.MaxLongCatchScoreOverride;
    d.MinQuickCatchScoreOverride = c.MinQuickCatchScoreOverride;
    d.MaxQuickCatchScoreOverride = c.MaxQuickCatchScoreOverride;
    // Stops at the first character as AggregateItems does, so both records describe the same one.
    break;
  }
  return d;
}

StringSkillsAttributes PhysicsAggregator::GetStringSkillsAttributes(float /*deck_final_character_speed*/,
                                                                    std::span<const ServerItem> items) const {
  for (const ServerItem& item : items) {
    const ItemConfigPtr config = catalogue_.GetItemConfig(item.Id);
    // Only the first String gives skills, though every String scales stamina in AggregateItems.
    if (config->IsString()) return config->SkillAttributes().Clone();
  }
  return {};
}

// The product is taken in double because float could move a value onto a tie: 1.135f lies just
// below 1.135 and gives 1.13, while a float product would become 113.5 and end at 1.14.
float PhysicsAggregator::RelativeBuff(float v) {
  // The negated comparison also sends NaN to 1, since comparing with NaN is false. A small value
  // such as 0.004 passes and rounds to 0, not 1.
  if (!(std::fabs(v) > std::numeric_limits<float>::denorm_min())) return 1;
  // nearbyint rounds ties to even under the default rounding mode.
  return static_cast<float>(std::nearbyint(static_cast<double>(v) * 100.0) / 100.0);
}

void PhysicsAggregator::SetBasicItem(PhysicsAttributes& a, const PhysicsItemInfo& p, const ConstantPhysicsItemInfo& c) {
  // The character adds what equipment adds, plus the blocking pair (the same
  // values as the defense pair) and the constants.
  CombineItemAbsolute(a, p);
  Add(a.BlockingAttributes, p.PowerBlocking, p.AccuracyBlocking);
  a.MaxShotSpeed += c.MaxShotSpeed;
  a.Height += c.Height;
  a.Reach += c.Reach;
  a.VerticalReachFactor += c.VerticalReachFactor;
  a.ForwardSpeedMultiplier += c.ForwardSpeedMultiplier;
  a.BackwardSpeedMultiplier += c.BackwardSpeedMultiplier;
  a.LeftHanded = c.LeftHanded;
  auto& b = a.BallScoreAttributes;
  // A negative curve type means "not given" and keeps the default, while 0 is a real type. For the
  // two constants below, 0 also counts as not given.
  if (c.ScoreByBallSpeedCurveType >= 0) b.ScoreByBallSpeedCurveType = c.ScoreByBallSpeedCurveType;
  if (c.ScoreByBallHeightCurveType >= 0) b.ScoreByBallRelativeHeightCurveType = c.ScoreByBallHeightCurveType;
  if (c.ScoreByBallDistanceCurveType >= 0) b.ScoreByBallDistanceCurveType = c.ScoreByBallDistanceCurveType;
  if (c.ScoreByHandicapTimeCurveType >= 0) {
    b.NormalizedScoreByNormalizedHandicapTimeCurveType = c.ScoreByHandicapTimeCurveType;
  }
  if (c.ReceivingAngleScoreConstant > 0) b.ReceivingAngleScoreConstant = c.ReceivingAngleScoreConstant;
  if (c.ReceivingInputScoreConstant > 0) b.ReceivingInputScoreConstant = c.ReceivingInputScoreConstant;
}

void PhysicsAggregator::CombineItemAbsolute(PhysicsAttributes& a, const PhysicsItemInfo& p) {
  a.Stamina += p.Stamina;
  a.CharacterSpeed += p.Speed;
  Add(a.AttackAttributes, p.PowerAttack, p.AccuracyAttack);
  // The blocking values feed the defense pair here; BlockingAttributes is raised only in
  // SetBasicItem. A 5/6 character with 2/3 equipment ends with defense 7/9 and blocking 5/6.
  Add(a.DefenseAttributes, p.PowerBlocking, p.AccuracyBlocking);
  Add(a.ServeAttributes, p.PowerServe, p.AccuracyServe);
  Add(a.SettingAttributes, p.PowerSetting, p.AccuracySetting);
}

// Of a String's physics only stamina is used, as a factor.
void PhysicsAggregator::CombineString(PhysicsAttributes& a, const PhysicsItemInfo& p) {
  a.Stamina = a.Stamina * RelativeBuff(p.Stamina);
}

std::shared_ptr<AttributesWrapper> AggregateProfileAttributes(const IItemConfigCollection& catalogue,
                                                              std::span<const ServerItem> items,
                                                              const core::Json* bot_physics) {
  const PhysicsAggregator aggregator(catalogue);
  auto physics = std::make_shared<PhysicsAttributes>(aggregator.AggregateItems(items));
  auto deck_dependent = std::make_shared<DeckDependentAttributes>(aggregator.GetDeckDependentAttributes(items));
  // Changes the physics only; deck_dependent still comes from the items.
  if (bot_physics != nullptr) physics->OverrideBotAttributes(*bot_physics);
  auto skills =
      std::make_shared<StringSkillsAttributes>(aggregator.GetStringSkillsAttributes(physics->CharacterSpeed, items));
  return std::make_shared<AttributesWrapper>(std::move(physics), std::move(deck_dependent), std::move(skills));
}

}  // namespace gameplay_data
