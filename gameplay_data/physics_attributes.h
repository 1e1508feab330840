#pragma once

// The gameplay attributes a player takes into a match: the summed physics of
// character and equipment, the character's timing constants, and their
// wrapper as match profiles, descriptors and replays carry them. Plain values
// in single precision, as both peers must compute the same numbers.

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "gameplay_data/attribute_identifier_type.h"
#include "gameplay_data/skill_attributes.h"

namespace gameplay_data {

struct StrokeAttributes {
  StrokeAttributes() = default;
  StrokeAttributes(float power, float accuracy) : Power(power), Accuracy(accuracy) {}
  bool operator==(const StrokeAttributes&) const = default;

  float Power = 0;
  float Accuracy = 0;
};

struct BallScoringAttributes {
  bool operator==(const BallScoringAttributes&) const = default;

  float ReceivingAngleScoreConstant = 0;
  float ReceivingInputScoreConstant = 0;
  int16_t ScoreByBallSpeedCurveType = 0;
  int16_t ScoreByBallRelativeHeightCurveType = 0;
  int16_t ScoreByBallAbsoluteHeightCurveType = 0;
  int16_t ScoreByBallDistanceCurveType = 0;
  int16_t NormalizedScoreByNormalizedHandicapTimeCurveType = 0;
};

struct DeckDependentAttributes {
  bool operator==(const DeckDependentAttributes&) const = default;
  void Copy(const DeckDependentAttributes& src) { *this = src; }

  int32_t MaxLongCatchScoreOverride = 0;
  float MaxPenalizedHandicapTime = 0;
  int32_t MaxQuickCatchScoreOverride = 0;
  float MaxRecoverTime = 0;
  float MaxScoreHandicapScorePenalty = 0;
  int32_t MinLongCatchScoreOverride = 0;
  int32_t MinQuickCatchScoreOverride = 0;
  float MinRecoverTime = 0;
  float ReceiveTimeSurplusThreshold = 0;
  float ResponseTime = 0;
  float UnableToSwing = 0;
};

struct PhysicsAttributes {
  PhysicsAttributes() = default;
  PhysicsAttributes(float stamina, float max_shot_speed, float character_speed, float forward_speed_multiplier,
                    float backward_speed_multiplier, float height, float reach, float vertical_reach_factor,
                    bool left_handed, StrokeAttributes defense, StrokeAttributes attack, StrokeAttributes serve,
                    StrokeAttributes setting, BallScoringAttributes ball_score, StrokeAttributes blocking);

  StrokeAttributes GetAttributePhysics(AttributeIdentifierType attribute) const;
  float AverageSlowdownFactorPower() const;
  float SlowdownFactor() const;
  // 1 / mean slowdown factor. An empty span gives NaN; callers pass both players.
  static float TimeScaleFactor(std::span<const PhysicsAttributes> players);
  // Overwrites every field; the deck-dependent record is shared, not copied.
  void Copy(const PhysicsAttributes& src) { *this = src; }
  // Replaces a bot's values from the "physics" object of its bots-config entry.
  // Throws core::JsonError at the first missing required member; the members
  // set before it keep their new values.
  void OverrideBotAttributes(const nlohmann::ordered_json& physics);
  std::string ToString() const;

  float Stamina = 0;
  float MaxShotSpeed = 0;
  float CharacterSpeed = 0;
  float Height = 0;
  float Reach = 0;
  float VerticalReachFactor = 0;
  float ForwardSpeedMultiplier = 0;
  float BackwardSpeedMultiplier = 0;
  bool LeftHanded = false;
  StrokeAttributes BlockingAttributes;
  StrokeAttributes DefenseAttributes;
  StrokeAttributes AttackAttributes;
  StrokeAttributes ServeAttributes;
  StrokeAttributes SettingAttributes;
  BallScoringAttributes BallScoreAttributes;
  std::shared_ptr<gameplay_data::DeckDependentAttributes> DeckDependentAttributes;
};

// References the three records; whoever builds the profile owns them.
struct AttributesWrapper {
  AttributesWrapper(std::shared_ptr<gameplay_data::PhysicsAttributes> physics,
                    std::shared_ptr<gameplay_data::DeckDependentAttributes> deck_dependent,
                    std::shared_ptr<StringSkillsAttributes> string_skills)
      : DeckDependent(std::move(deck_dependent)), Physics(std::move(physics)), StringSkills(std::move(string_skills)) {}

  std::shared_ptr<gameplay_data::DeckDependentAttributes> DeckDependent;
  std::shared_ptr<gameplay_data::PhysicsAttributes> Physics;
  std::shared_ptr<StringSkillsAttributes> StringSkills;
};

// Shortest text that reads back to the same float ("0.114", "1", "-20.23").
std::string FloatText(float value);

}  // namespace gameplay_data
