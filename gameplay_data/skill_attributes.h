#pragma once

// The skills a String item carries into a match. Long and quick catch hold a
// sequence of multipliers walked by a usage position; clones made for a match
// share the sequence with the catalogue but never its position, so a match
// never changes the catalogue. Plain values: not thread-safe.

#include <memory>
#include <vector>

#include "gameplay_data/attribute_identifier_type.h"

namespace gameplay_data {

using FloatSequence = std::shared_ptr<const std::vector<float>>;

class ISkillAttribute {
 public:
  virtual ~ISkillAttribute() = default;
  virtual float Value() const = 0;
  virtual AttributeIdentifierType IdentifierType() const = 0;
  virtual bool Displayable() const = 0;
};

class CounterStrokeAttributes final : public ISkillAttribute {
 public:
  float Value() const override { return ErrorRadiusMultiplier; }
  AttributeIdentifierType IdentifierType() const override { return AttributeIdentifierType::NULL_ATTRIBUTE; }
  bool Displayable() const override { return ErrorRadiusMultiplier > 0; }
  CounterStrokeAttributes Clone() const { return {}; }

  float ErrorRadiusMultiplier = 0;
};

class LongCatchAttributes final : public ISkillAttribute {
 public:
  LongCatchAttributes();
  explicit LongCatchAttributes(FloatSequence max_speed_boost);

  float Value() const override;
  AttributeIdentifierType IdentifierType() const override { return AttributeIdentifierType::LONG_CATCH; }
  bool Displayable() const override { return Value() > 1; }

  // Throws std::out_of_range when the position is outside the sequence.
  float GetMaxSpeedBoost() const { return GetMaxSpeedBoostWithIndex(position_); }
  float GetMaxSpeedBoostWithIndex(int index) const;
  const FloatSequence& MaxSpeedBoost() const { return max_speed_boost_; }
  void SetMaxSpeedBoost(FloatSequence values) { max_speed_boost_ = std::move(values); }
  void SetMaxSpeed(FloatSequence values) { SetMaxSpeedBoost(std::move(values)); }
  float CurrentSpeedBoost() const { return current_speed_boost_; }
  void SetCurrentSpeedBoost(float value) { current_speed_boost_ = value; }
  int Position() const { return position_; }
  void IncreaseUsage();
  void ResetUsage() { position_ = 0; }
  // Divides by zero when the current multiplier is 1: ask HasEffect() first.
  float GetNormalizedHelp() const { return (current_speed_boost_ - 1) / (GetMaxSpeedBoost() - 1); }
  bool HasEffect() const { return GetMaxSpeedBoost() > 1; }
  // Shares the sequence; starts again at position 0 with boost 1.
  LongCatchAttributes Clone() const { return LongCatchAttributes(max_speed_boost_); }

 private:
  int position_ = 0;
  float current_speed_boost_ = 1;
  FloatSequence max_speed_boost_;
};

class QuickCatchAttributes final : public ISkillAttribute {
 public:
  QuickCatchAttributes();
  explicit QuickCatchAttributes(FloatSequence unable_to_swing_multiplier);

  float Value() const override;
  AttributeIdentifierType IdentifierType() const override { return AttributeIdentifierType::QUICK_CATCH; }
  bool Displayable() const override { return Value() < 1; }

  // Throws std::out_of_range when the position is outside the sequence.
  float GetUnableToSwingMultiplier() const { return GetUnableToSwingMultiplierWithIndex(position_); }
  float GetUnableToSwingMultiplierWithIndex(int index) const;
  const FloatSequence& UnableToSwingMultiplier() const { return multipliers_; }
  void SetUnableToSwingMultiplier(FloatSequence values) { multipliers_ = std::move(values); }
  void SetUnableToSwing(FloatSequence values) { SetUnableToSwingMultiplier(std::move(values)); }
  int Position() const { return position_; }
  void SetPointer(int position) { position_ = position; }
  void IncreaseUsage();
  void ResetUsage() { position_ = 0; }
  static float GetNormalizedHelp(float handicap_time, float unable_to_swing_base_stat, float multiplier);
  bool HasEffect(float handicap_time) const { return handicap_time < 0 && GetUnableToSwingMultiplier() < 1; }
  // Shares the sequence and keeps the position.
  QuickCatchAttributes Clone() const;

 private:
  int position_ = 0;
  FloatSequence multipliers_;
};

class StaminaBuffAttributes final : public ISkillAttribute {
 public:
  StaminaBuffAttributes() = default;
  explicit StaminaBuffAttributes(float multiplier) : StaminaMultiplier(multiplier) {}
  float Value() const override { return StaminaMultiplier; }
  AttributeIdentifierType IdentifierType() const override { return AttributeIdentifierType::STAMINA_BUFF; }
  bool Displayable() const override { return StaminaMultiplier > 1; }
  StaminaBuffAttributes Clone() const { return *this; }

  float StaminaMultiplier = 1;
};

class CriticalBuffAttributes final : public ISkillAttribute {
 public:
  CriticalBuffAttributes() = default;
  CriticalBuffAttributes(float chance, float multiplier) : CriticalChance(chance), PowerMultiplier(multiplier) {}
  float Value() const override { return CriticalChance; }
  AttributeIdentifierType IdentifierType() const override { return AttributeIdentifierType::CRITICAL_BUFF; }
  bool Displayable() const override { return CriticalChance > 0; }
  CriticalBuffAttributes Clone() const { return *this; }

  float CriticalChance = 0;
  float PowerMultiplier = 1;
};

class StringSkillsAttributes {
 public:
  StringSkillsAttributes() = default;
  StringSkillsAttributes(std::vector<CounterStrokeAttributes> counters, LongCatchAttributes long_catch,
                         QuickCatchAttributes quick_catch, StaminaBuffAttributes stamina_buff,
                         CriticalBuffAttributes critical_buff);

  // Counters in order, then long catch, quick catch, stamina buff, critical
  // buff. The pointers live as long as this record is unchanged.
  std::vector<const ISkillAttribute*> Attributes() const;
  StringSkillsAttributes Clone() const;

  std::vector<CounterStrokeAttributes> Counters;
  CriticalBuffAttributes CriticalBuff;
  LongCatchAttributes LongCatch;
  QuickCatchAttributes QuickCatch;
  StaminaBuffAttributes StaminaBuff;
};

}  // namespace gameplay_data
