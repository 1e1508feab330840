/*
 * Turns pairs of power and accuracy into display rows. An absolute parse feeds an item's own pair
 * to the polynomials, a relative one feeds what the item contributes to a deck's pair; both then
 * pass through GetAttribute, which finds the tier, and MakeRow, which attaches sprite, tier, buff
 * and normalization. Skills skip the polynomials and go straight to MakeRow. The parser changes
 * none of its members after construction, so calls may come in any order.
 */
#include "assets/items/item_attribute_parser.h"

#include <cmath>
#include <limits>

namespace assets {

namespace {

// The smallest positive single-precision number: what counts as "not zero".
constexpr float kSmallestFloat = std::numeric_limits<float>::denorm_min();

// One decimal place, halves to the even neighbour; the default rounding mode is to nearest, ties to even.
double RoundToTenthHalfEven(double value) { return std::nearbyint(value * 10.0) / 10.0; }

}  // namespace

ItemAttributeParser::ItemAttributeParser(const metagame::IAttributesConfig& config, ItemAttributeSpriteDelegate sprites,
                                         metagame::IMetagameLocalization& localization, engine::CultureInfo culture)
    : config_(config),
      sprites_(std::move(sprites)),
      localization_(localization),
      displayer_(std::make_shared<IntegerDisplayFormatter>(std::move(culture))) {}

std::vector<ItemAttributeData> ItemAttributeParser::ParseForItemAbsolute(ItemType item_type,
                                                                         const gameplay_data::PhysicsItemInfo& physics,
                                                                         float max_value) const {
  std::vector<ItemAttributeData> rows;
  rows.reserve(kDisplayedTypes.size());
  // Types without physics still get a row, since deck totals add rows by position and need the
  // same six places in each list.
  for (AttributeIdentifierType type : kDisplayedTypes)
    rows.push_back(ParseAttribute(item_type, type, physics, max_value));
  return rows;
}

std::vector<ItemAttributeData> ItemAttributeParser::ParseForItemRelative(ItemType item_type,
                                                                         const gameplay_data::PhysicsItemInfo& item,
                                                                         const gameplay_data::PhysicsAttributes& deck,
                                                                         float max_value) const {
  std::vector<ItemAttributeData> rows;
  rows.reserve(kDisplayedTypes.size());
  for (AttributeIdentifierType type : kDisplayedTypes) {
    rows.push_back(ParseRelativeAttribute(item_type, type, item, deck, max_value));
  }
  return rows;
}

std::vector<ItemAttributeData> ItemAttributeParser::ParseForSkills(
    const gameplay_data::StringSkillsAttributes& skills) const {
  std::vector<ItemAttributeData> rows;
  for (const gameplay_data::ISkillAttribute* skill : skills.Attributes()) {
    if (skill->Displayable()) rows.push_back(ParseSkillAttribute(*skill));
  }
  return rows;
}

ItemAttributeData ItemAttributeParser::ParseAttribute(ItemType item_type, AttributeIdentifierType type,
                                                      const gameplay_data::PhysicsItemInfo& physics,
                                                      float max_value) const {
  const gameplay_data::StrokeAttributes raw = physics.GetAttributePhysics(type);
  const int32_t value = GetAttributeValue(raw.Power, raw.Accuracy, config_.GetAttributeConfiguration(type),
                                          config_.GetAttributeIncrement(item_type, type));
  // Relevance comes from the raw pair, not from the value: a power of 0.4 may floor to 0 and stay
  // relevant, while an increment alone gives a value above 0 on an irrelevant row.
  return GetAttribute(type, value, GetAttributeBuff(raw.Power, raw.Accuracy), max_value,
                      NotZero(raw.Power, raw.Accuracy));
}

ItemAttributeData ItemAttributeParser::ParseRelativeAttribute(ItemType item_type, AttributeIdentifierType type,
                                                              const gameplay_data::PhysicsItemInfo& item,
                                                              const gameplay_data::PhysicsAttributes& deck,
                                                              float max_value) const {
  const gameplay_data::StrokeAttributes own = item.GetAttributePhysics(type);
  const gameplay_data::StrokeAttributes whole = deck.GetAttributePhysics(type);
  const int32_t value =
      GetAttributeValue(RelativeAttribute(whole.Power, own.Power), RelativeAttribute(whole.Accuracy, own.Accuracy),
                        config_.GetAttributeConfiguration(type), config_.GetAttributeIncrement(item_type, type));
  // Buff, and with it the tier, and relevance use the item's own pair, so they stay the same
  // whatever deck it is measured against.
  return GetAttribute(type, value, GetAttributeBuff(own.Power, own.Accuracy), max_value,
                      NotZero(own.Power, own.Accuracy));
}

ItemAttributeData ItemAttributeParser::ParseSkillAttribute(const gameplay_data::ISkillAttribute& skill) const {
  const AttributeIdentifierType type = skill.IdentifierType();
  // Start and maximum are the same number, which is not floored as physics values are: a
  // multiplier of 1.5 stays 1.5. The tier comes from the skill's type and value, not from a buff.
  return MakeRow(type, skill.Value(), skill.Value(), true, config_.GetSkillAttributeTier(type, skill.Value()), 0.0f);
}

ItemAttributeData ItemAttributeParser::GetAttribute(AttributeIdentifierType type, int32_t value, float buff,
                                                    float max_value, bool relevant) const {
  // Rounding serves the tier look-up alone; the row keeps the exact buff. A buff of 1.25 asks for
  // the tier of 1.2 and is stored as 1.25.
  const int16_t tier = config_.GetAttributeTier(RoundToTenthHalfEven(static_cast<double>(buff)));
  return MakeRow(type, static_cast<float>(value), max_value, relevant, tier, buff);
}

ItemAttributeData ItemAttributeParser::MakeRow(AttributeIdentifierType type, float start_value, float max_value,
                                               bool relevant, int16_t tier, float buff) const {
  ItemAttributeData row(displayer_, type, start_value, max_value, relevant, localization_);
  // The row must exist first, because it supplies the icon name. Calling an empty std::function
  // would throw, hence the test before the look-up.
  row.SetAttributeSprite(sprites_ ? sprites_(row.AttributeIconName()) : std::nullopt)
      .SetAttributeTier(tier)
      .SetAttributeBuff(buff)
      .SubscribeNormalization([&config = config_](float raw, float factor) {
        return config.GetAttributeValueNormalizedBySlowdownFactor(raw, factor);
      });
  return row;
}

int32_t ItemAttributeParser::GetAttributeValue(float power, float accuracy,
                                               const metagame::AttributeConfiguration& configuration, float increment) {
  const float ratio = configuration.PowerRatio;
  const float accuracy_weight = 1.0f - ratio;
  const double v = Polynomial(accuracy, configuration.AccuracyConstants) * accuracy_weight +
                   Polynomial(power, configuration.PowerConstants) * ratio + increment;
  // NaN and negative results show as 0; a result beyond 32 bits as the largest value.
  if (!(v > 0.0)) return 0;
  const double floored = std::floor(v);
  // Must come before the cast: converting a double outside the range of int32_t is undefined
  // behaviour. Positive infinity ends here too.
  if (floored >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(floored);
}

float ItemAttributeParser::RelativeAttribute(float deck, float item) {
  // An own value of 1 adds nothing, and one between 0 and 1 gives a negative result: deck 100 with
  // 0.8 is 100 - 125 = -25. Zero takes the second branch, which avoids the division by zero and
  // yields 0 for a finite deck value.
  return std::fabs(item) > kSmallestFloat ? deck - deck / item : deck - deck / 1.0f;
}

float ItemAttributeParser::GetAttributeBuff(float power, float accuracy) {
  // No absolute value is taken here, unlike in NotZero: a negative accuracy also leaves the power
  // alone.
  return accuracy > kSmallestFloat ? (power + accuracy) / 2.0f : power;
}

bool ItemAttributeParser::NotZero(float power, float accuracy) {
  return std::fabs(power) > kSmallestFloat || std::fabs(accuracy) > kSmallestFloat;
}

double ItemAttributeParser::Polynomial(double x, const std::vector<double>& coefficients) {
  double sum = 0.0;
  // Coefficients run from the constant term upwards: {0, 10} at x = 3 gives 0 x 1 + 10 x 3 = 30.
  for (size_t k = 0; k < coefficients.size(); ++k) sum += coefficients[k] * std::pow(x, static_cast<double>(k));
  return sum;
}

}  // namespace assets
