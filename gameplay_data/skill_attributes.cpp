/*
 * Implements the usage walk through the multiplier sequences and the copying of a skill set. A
 * positioned read takes the value at the current position, and IncreaseUsage moves one step on
 * until it rests on the last value. Value() ignores the position and reports the first entry.
 * Sequences are shared and immutable, so copying a skill copies a pointer and not the numbers.
 */
#include "gameplay_data/skill_attributes.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace gameplay_data {

namespace {

// One shared sequence serves the default-built catches. The multiplier 1 is neutral: HasEffect()
// is false for long catch (1 > 1) and for quick catch (1 < 1).
const FloatSequence& SingleOne() {
  static const FloatSequence one = std::make_shared<const std::vector<float>>(std::vector<float>{1.0f});
  return one;
}

float At(const FloatSequence& values, int index) {
  // The negative test must come before the cast, which would turn -1 into a huge index. A null
  // sequence is reported as out of range too.
  if (!values || index < 0 || static_cast<size_t>(index) >= values->size()) {
    throw std::out_of_range("Index was out of range: " + std::to_string(index));
  }
  return (*values)[static_cast<size_t>(index)];
}

// Null and empty both give 0 instead of throwing, unlike At.
float First(const FloatSequence& values) { return values && !values->empty() ? values->front() : 0.0f; }

// Never below 0: an empty sequence would otherwise park the position at -1,
// where every later positioned read fails.
int NextPosition(const FloatSequence& values, int position) {
  // With three values the position goes 0, 1, 2 and then stays at 2. After a shorter sequence is
  // set, the next step also pulls the position back to the new last entry.
  const int last = values ? static_cast<int>(values->size()) - 1 : -1;
  return std::max(0, std::min(last, position + 1));
}

}  // namespace

LongCatchAttributes::LongCatchAttributes() : max_speed_boost_(SingleOne()) {}
LongCatchAttributes::LongCatchAttributes(FloatSequence max_speed_boost)
    : max_speed_boost_(std::move(max_speed_boost)) {}
float LongCatchAttributes::Value() const { return First(max_speed_boost_); }
float LongCatchAttributes::GetMaxSpeedBoostWithIndex(int index) const { return At(max_speed_boost_, index); }
void LongCatchAttributes::IncreaseUsage() { position_ = NextPosition(max_speed_boost_, position_); }

QuickCatchAttributes::QuickCatchAttributes() : multipliers_(SingleOne()) {}
QuickCatchAttributes::QuickCatchAttributes(FloatSequence multipliers) : multipliers_(std::move(multipliers)) {}
float QuickCatchAttributes::Value() const { return First(multipliers_); }
float QuickCatchAttributes::GetUnableToSwingMultiplierWithIndex(int index) const { return At(multipliers_, index); }
void QuickCatchAttributes::IncreaseUsage() { position_ = NextPosition(multipliers_, position_); }

float QuickCatchAttributes::GetNormalizedHelp(float handicap_time, float base_stat, float multiplier) {
  // A multiplier of 1 would make the divisor below 0.
  if (multiplier == 1) return 0;
  // base_stat must not be 0. With base 2, handicap -0.5 and multiplier 0.5, t is 0.75 and the help
  // is -0.25 / -0.5 = 0.5. A handicap of -1 or lower gives the full 1.
  const float t = (handicap_time + base_stat) / base_stat;
  return std::clamp((t - 1) / (multiplier - 1), 0.0f, 1.0f);
}

QuickCatchAttributes QuickCatchAttributes::Clone() const {
  QuickCatchAttributes copy(multipliers_);
  // The constructor starts at position 0, so the position has to be carried over separately.
  copy.position_ = position_;
  return copy;
}

StringSkillsAttributes::StringSkillsAttributes(std::vector<CounterStrokeAttributes> counters,
                                               LongCatchAttributes long_catch, QuickCatchAttributes quick_catch,
                                               StaminaBuffAttributes stamina_buff, CriticalBuffAttributes critical_buff)
    : Counters(std::move(counters)),
      CriticalBuff(critical_buff),
      LongCatch(std::move(long_catch)),
      QuickCatch(std::move(quick_catch)),
      StaminaBuff(stamina_buff) {}

std::vector<const ISkillAttribute*> StringSkillsAttributes::Attributes() const {
  std::vector<const ISkillAttribute*> all;
  // The 4 stands for the skills pushed after the loop; a new skill needs its own push there.
  all.reserve(Counters.size() + 4);
  // The loop variable must stay a reference: the address of a copy would dangle after each pass.
  for (const auto& counter : Counters) all.push_back(&counter);
  all.push_back(&LongCatch);
  all.push_back(&QuickCatch);
  all.push_back(&StaminaBuff);
  all.push_back(&CriticalBuff);
  return all;
}

StringSkillsAttributes StringSkillsAttributes::Clone() const {
  std::vector<CounterStrokeAttributes> counters;
  counters.reserve(Counters.size());
  for (const auto& counter : Counters) counters.push_back(counter.Clone());
  return StringSkillsAttributes(std::move(counters), LongCatch.Clone(), QuickCatch.Clone(), StaminaBuff.Clone(),
                                CriticalBuff.Clone());
}

}  // namespace gameplay_data
