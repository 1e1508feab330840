/*
 * Joins the physics, deck-dependent and string-skill records of one AttributesWrapper with a set
 * of curves behind const getters. The records are held by shared pointer, so a change made to one
 * elsewhere shows in the next read, while the curves belong to this object and the agility divisor
 * is fixed at construction. The getters dereference the pointers unchecked, which is why the
 * constructor requires complete records.
 */
#pragma once

// GameplayAttributes is the match's read view over one player's attribute
// records: direct reads of the physics, timing constants scaled by the
// player's agility (a faster character reacts and recovers sooner), and the
// five ball-scoring curves. A character speed of 0 makes the scaled reads
// infinite or NaN; profiles always carry a positive speed.

#include <string>

#include "gameplay_data/physics_attributes.h"
#include "platform/engine/animation_curve.h"

namespace gameplay_data {

struct BallScoringCurves {
  engine::AnimationCurve ScoreByBallSpeedCurve;
  engine::AnimationCurve ScoreByBallRelativeHeightCurve;
  engine::AnimationCurve ScoreByBallAbsoluteHeightCurve;
  engine::AnimationCurve ScoreByBallDistanceCurve;
  engine::AnimationCurve NormalizedScoreByNormalizedHandicapTimeCurve;
};

class GameplayAttributes {
 public:
  // REQUIRES: every record of the wrapper is present.
  GameplayAttributes(const AttributesWrapper& wrapper, BallScoringCurves curves);

  float Stamina() const { return physics_->Stamina; }
  float MaxShotSpeed() const { return physics_->MaxShotSpeed; }
  float CharacterSpeed() const { return physics_->CharacterSpeed; }
  float Height() const { return physics_->Height; }
  float Reach() const { return physics_->Reach; }
  float VerticalReachFactor() const { return physics_->VerticalReachFactor; }
  bool LeftHanded() const { return physics_->LeftHanded; }
  float ForwardSpeedMultiplier() const { return physics_->ForwardSpeedMultiplier; }
  float BackwardSpeedMultiplier() const { return physics_->BackwardSpeedMultiplier; }
  // The four stroke getters return copies, so changing a result does not touch the record.
  // BallScoreAttributes returns a reference into it instead.
  StrokeAttributes DefenseAttributes() const { return physics_->DefenseAttributes; }
  StrokeAttributes AttackAttributes() const { return physics_->AttackAttributes; }
  StrokeAttributes ServeAttributes() const { return physics_->ServeAttributes; }
  StrokeAttributes SettingAttributes() const { return physics_->SettingAttributes; }
  const BallScoringAttributes& BallScoreAttributes() const { return physics_->BallScoreAttributes; }
  const BallScoringCurves& BallScoreCurves() const { return curves_; }

  // The quotient shrinks as speed grows: a stored 0.6 gives 0.3 at agility 2, and 1.2 at agility
  // 0.5.
  float ResponseTime() const { return deck_->ResponseTime / agility_; }
  float UnableToSwing() const { return deck_->UnableToSwing / agility_; }
  float MinRecoverTime() const { return deck_->MinRecoverTime / agility_; }
  float MaxRecoverTime() const { return deck_->MaxRecoverTime / agility_; }
  float ReceiveTimeSurplusThreshold() const { return deck_->ReceiveTimeSurplusThreshold / agility_; }
  float MaxPenalizedHandicapTime() const { return deck_->MaxPenalizedHandicapTime / agility_; }
  float MaxScoreHandicapScorePenalty() const { return deck_->MaxScoreHandicapScorePenalty / agility_; }

  // The catch score overrides are whole numbers and pass through without agility scaling.
  int32_t MinLongCatchScoreOverride() const { return deck_->MinLongCatchScoreOverride; }
  int32_t MaxLongCatchScoreOverride() const { return deck_->MaxLongCatchScoreOverride; }
  int32_t MinQuickCatchScoreOverride() const { return deck_->MinQuickCatchScoreOverride; }
  int32_t MaxQuickCatchScoreOverride() const { return deck_->MaxQuickCatchScoreOverride; }

  // These three hand out writable references from a const object: a write lands in the shared
  // record and reaches its other holders.
  PhysicsAttributes& Physics() const { return *physics_; }
  gameplay_data::DeckDependentAttributes& DeckDependent() const { return *deck_; }
  StringSkillsAttributes& StringSkills() const { return *skills_; }

  std::string ToString() const;

 private:
  // Copied once from CharacterSpeed. A new speed written through Physics() changes
  // CharacterSpeed() but leaves the scaled values on the old divisor.
  float agility_;
  BallScoringCurves curves_;
  std::shared_ptr<StringSkillsAttributes> skills_;
  std::shared_ptr<PhysicsAttributes> physics_;
  std::shared_ptr<gameplay_data::DeckDependentAttributes> deck_;
};

}  // namespace gameplay_data
