/*
 * Holds the physics of one player, hands out single attributes as pairs, and turns stroke power
 * into a time scale for a group of players. That chain runs from the mean of three powers to a
 * slowdown factor per player and then to the inverse of the group's mean. A bot's JSON can
 * overwrite values aggregated earlier, while ball scoring values it leaves out stay as they were.
 */
#include "gameplay_data/physics_attributes.h"

#include <charconv>
#include <cmath>

#include "core/json/json_object_extensions.h"

namespace gameplay_data {

// The parameter order differs from the initializer order: both speed multipliers come before
// height, and blocking comes last, after ball_score. Neighbouring floats and strokes share a type,
// so swapped arguments compile without an error.
PhysicsAttributes::PhysicsAttributes(float stamina, float max_shot_speed, float character_speed,
                                     float forward_speed_multiplier, float backward_speed_multiplier, float height,
                                     float reach, float vertical_reach_factor, bool left_handed,
                                     StrokeAttributes defense, StrokeAttributes attack, StrokeAttributes serve,
                                     StrokeAttributes setting, BallScoringAttributes ball_score,
                                     StrokeAttributes blocking)
    : Stamina(stamina),
      MaxShotSpeed(max_shot_speed),
      CharacterSpeed(character_speed),
      Height(height),
      Reach(reach),
      VerticalReachFactor(vertical_reach_factor),
      ForwardSpeedMultiplier(forward_speed_multiplier),
      BackwardSpeedMultiplier(backward_speed_multiplier),
      LeftHanded(left_handed),
      BlockingAttributes(blocking),
      DefenseAttributes(defense),
      AttackAttributes(attack),
      ServeAttributes(serve),
      SettingAttributes(setting),
      BallScoreAttributes(ball_score) {}

StrokeAttributes PhysicsAttributes::GetAttributePhysics(AttributeIdentifierType attribute) const {
  switch (attribute) {
    case AttributeIdentifierType::SERVE:
      return ServeAttributes;
    case AttributeIdentifierType::SETTING:
      return SettingAttributes;
    case AttributeIdentifierType::ATTACK:
      return AttackAttributes;
    case AttributeIdentifierType::DEFENSE:
      return DefenseAttributes;
    case AttributeIdentifierType::AGILITY:
      // Speed and stamina are single numbers, so they fill the first value of the pair and leave 0
      // in the second.
      return {CharacterSpeed, 0};
    case AttributeIdentifierType::BLOCKING:
      return BlockingAttributes;
    case AttributeIdentifierType::STAMINA:
      return {Stamina, 0};
    default:
      return {};
  }
}

// Setting and blocking power have no part in this mean.
float PhysicsAttributes::AverageSlowdownFactorPower() const {
  return (AttackAttributes.Power + DefenseAttributes.Power + ServeAttributes.Power) / 3;
}

// Weighs a constant 1 and the mean power 3 to 4, so power 1 gives 1 and power 0.3 gives (3 + 1.2)
// / 7 = 0.6.
float PhysicsAttributes::SlowdownFactor() const { return (3 + 4 * AverageSlowdownFactorPower()) / 7; }

// Needs at least one player, because it divides by their number. Factors 1 and 0.6 have the mean
// 0.8, which gives 1.25: lower power means a larger scale.
float PhysicsAttributes::TimeScaleFactor(std::span<const PhysicsAttributes> players) {
  // The mean is taken in double precision and narrowed, as the original sums did.
  double sum = 0;
  for (const auto& p : players) sum += p.SlowdownFactor();
  const float mean = static_cast<float>(sum / static_cast<double>(players.size()));
  return 1 / mean;
}

void PhysicsAttributes::OverrideBotAttributes(const nlohmann::ordered_json& physics) {
  using core::Get;
  using core::GetWithDefault;
  // These assignments replace the aggregated sums. Keys and fields differ in name:
  // "defenseAccuracy" sets Stamina, "blocking" and "defense" set the defense pair, and the
  // blocking pair has its own keys with 0.3 as default. LeftHanded is not touched.
  Stamina = Get<float>(physics, "defenseAccuracy");
  CharacterSpeed = Get<float>(physics, "agility");
  ForwardSpeedMultiplier = Get<float>(physics, "forwardSpeedMultiplier");
  BackwardSpeedMultiplier = Get<float>(physics, "backwardSpeedMultiplier");
  Height = Get<float>(physics, "height");
  Reach = Get<float>(physics, "reach");
  VerticalReachFactor = Get<float>(physics, "verticalReachFactor");
  MaxShotSpeed = Get<float>(physics, "maxShotSpeed");
  ServeAttributes.Power = Get<float>(physics, "servePower");
  AttackAttributes.Power = Get<float>(physics, "attackPower");
  DefenseAttributes.Power = Get<float>(physics, "blocking");
  SettingAttributes.Power = Get<float>(physics, "setting");
  BlockingAttributes.Power = GetWithDefault<float>(physics, "blockingPower", 0.3f);
  ServeAttributes.Accuracy = Get<float>(physics, "serveAccuracy");
  AttackAttributes.Accuracy = Get<float>(physics, "attackAccuracy");
  DefenseAttributes.Accuracy = Get<float>(physics, "defense");
  SettingAttributes.Accuracy = Get<float>(physics, "settingAccuracy");
  BlockingAttributes.Accuracy = GetWithDefault<float>(physics, "blockingAccuracy", 0.3f);

  auto& b = BallScoreAttributes;
  auto curve = [&](const char* key, int16_t& target) {
    // The default -1 marks an absent key, so the earlier curve type stays; 0 is a valid type and
    // replaces it.
    const int16_t value = GetWithDefault<int16_t>(physics, key, -1);
    if (value >= 0) target = value;
  };
  curve("scoreByBallSpeedCurveType", b.ScoreByBallSpeedCurveType);
  curve("scoreByBallHeightCurveType", b.ScoreByBallRelativeHeightCurveType);
  curve("scoreByBallDistanceCurveType", b.ScoreByBallDistanceCurveType);
  curve("scoreByHandicapTimeCurveType", b.NormalizedScoreByNormalizedHandicapTimeCurveType);
  auto constant = [&](const char* key, float& target) {
    // Here 0 cannot be set: absent, zero and negative values all keep the earlier constant.
    const float value = GetWithDefault<float>(physics, key, 0.0f);
    if (value > 0) target = value;
  };
  constant("receivingAngleScoreK", b.ReceivingAngleScoreConstant);
  constant("receivingInputScoreK", b.ReceivingInputScoreConstant);
}

// Stamina and the blocking pair are left out of the text. FP and FA show the defense pair, BP and
// BA attack, VP and VA setting.
std::string PhysicsAttributes::ToString() const {
  const auto f = FloatText;
  return "Height: " + f(Height) + " / Reach: " + f(Reach) + " / Speed: " + f(CharacterSpeed) +
         " / FP: " + f(DefenseAttributes.Power) + " / FA: " + f(DefenseAttributes.Accuracy) +
         " / BP: " + f(AttackAttributes.Power) + " / BA: " + f(AttackAttributes.Accuracy) +
         " / SP: " + f(ServeAttributes.Power) + " / SA: " + f(ServeAttributes.Accuracy) +
         " / VP: " + f(SettingAttributes.Power) + " / VA: " + f(SettingAttributes.Accuracy) +
         " / MaxShotSpeed: " + f(MaxShotSpeed) + " / VerticalReach: " + f(VerticalReachFactor);
}

std::string FloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so result.ptr marks the end. It picks the shortest digits
  // that read back as the same float, so 1.12f becomes "1.12", and such text fits in 32 bytes.
  return std::string(buffer, result.ptr);
}

}  // namespace gameplay_data
