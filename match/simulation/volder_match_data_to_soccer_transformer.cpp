/*
 * Converts the physics attributes of both players into the soccer stats that the simulation uses.
 * Transform handles each profile in turn, and each attribute goes through NormalizeAttribute,
 * which finds its place in a fixed source range and maps that linearly onto a soccer range from
 * the tuning menu. The table joins the two ranges by key. Agility takes a second path that also
 * scales the range by a base value from the remote configuration.
 */
#include "match/simulation/volder_match_data_to_soccer_transformer.h"

#include <algorithm>
#include <cassert>

namespace simulation {
namespace {

using tuning::CheatsMenu;
using T = VolderMatchDataToSoccerTransformer;

// Where c lies in the item-scale range, 0 to 1.
float RangeRatio(const StatsConversion& conversion, float value) {
  // Values outside the range end at 0 or 1, so the result never leaves the soccer range. The
  // minimum must be below the maximum, or the division is by zero.
  const float c = std::clamp(value, conversion.VolderMinValue, conversion.VolderMaxValue);
  return (c - conversion.VolderMinValue) / (conversion.VolderMaxValue - conversion.VolderMinValue);
}

}  // namespace

// Built once, on the first call. The soccer limits are stored as member pointers, not numbers, so
// each conversion reads the current values of the menu it is given.
const std::map<std::string_view, StatsConversion>& T::StatsConvertionTable() {
  // clang-format off
  static const std::map<std::string_view, StatsConversion> table = {
      {kStamina, {0.9f, 1.2045455f, &CheatsMenu::MinStaminaConsumptionReduction,
                  &CheatsMenu::MaxStaminaConsumptionReduction}},
      {kCurve,   {0.9f, 1.1903334f, &CheatsMenu::MinCurvature, &CheatsMenu::MaxCurvature}},
      {kAgility, {3.6f, 4.602105f,  &CheatsMenu::MinAgility, &CheatsMenu::MaxAgility}},
      {kAttack,  {0.6f, 0.807931f,  &CheatsMenu::MinAttack, &CheatsMenu::MaxAttack}},
      {kDefense, {0.6f, 0.79890627f, &CheatsMenu::MinDefense, &CheatsMenu::MaxDefense}},
      {kDive,    {0.9f, 1.1977777f, &CheatsMenu::MinDive, &CheatsMenu::MaxDive}},
  };
  // clang-format on
  return table;
}

float T::NormalizeAttribute(const CheatsMenu& cheats, std::string_view key, float value) {
  // A key missing from the table throws std::out_of_range.
  const StatsConversion& conversion = StatsConvertionTable().at(key);
  const float t = RangeRatio(conversion, value);
  const float lo = (cheats.*conversion.SoccerMinValueGetter)();
  const float hi = (cheats.*conversion.SoccerMaxValueGetter)();
  // An attack of 0.6 or less gives the tuned minimum, 0.807931 or more the maximum, and the
  // midpoint 0.7039655 lands halfway between them.
  return lo + t * (hi - lo);
}

float T::NormalizeAttribute(const CheatsMenu& cheats, const core::IRuntimeConfiguration& configuration,
                            std::string_view key, float value) {
  const StatsConversion& conversion = StatsConvertionTable().at(key);
  const float t = RangeRatio(conversion, value);
  const float lo = (cheats.*conversion.SoccerMinValueGetter)();
  const float hi = (cheats.*conversion.SoccerMaxValueGetter)();
  const float base = configuration.RemoteConfig()->Gameplay().CharacterStats().BaseAgility();
  // Both ends are scaled by the base. With a base of 2, limits of 1 and 3 and t = 0.5 this is 2 +
  // 0.5 x (6 - 2) = 4.
  return base * lo + t * (base * hi - base * lo);
}

SoccerGameplayStats T::TransformGameplayStats(const CheatsMenu& cheats,
                                              const core::IRuntimeConfiguration& configuration,
                                              const gameplay_data::AttributesWrapper& attributesWrapper) {
  // Checked in debug builds only; the caller must supply the physics attributes, as the next line
  // dereferences them.
  assert(attributesWrapper.Physics);
  const gameplay_data::PhysicsAttributes& physics = *attributesWrapper.Physics;
  const float stamina = NormalizeAttribute(cheats, kStamina, physics.Stamina);
  // Curve comes from the serve, and dive further down from the setting attributes; the names of
  // source and target do not match one to one.
  const float curve = NormalizeAttribute(cheats, kCurve, physics.ServeAttributes.Power);
  const float agility = NormalizeAttribute(cheats, configuration, kAgility, physics.CharacterSpeed);
  const float attack = NormalizeAttribute(cheats, kAttack, physics.AttackAttributes.Power);
  const float defense = NormalizeAttribute(cheats, kDefense, physics.DefenseAttributes.Power);
  const float dive = NormalizeAttribute(cheats, kDive, physics.SettingAttributes.Power);
  // Six floats passed by position: a swapped pair would still compile and silently exchange two
  // stats.
  return SoccerGameplayStats(stamina, curve, agility, attack, defense, dive);
}

std::shared_ptr<SoccerGameplayProfile> T::TransformGameplayProfile(
    const CheatsMenu& cheats, const core::IRuntimeConfiguration& configuration,
    const gameplay_data::IPlayerGameplayProfile& profile) {
  assert(profile.AttributesWrapper());
  return std::make_shared<SoccerGameplayProfile>(
      TransformGameplayStats(cheats, configuration, *profile.AttributesWrapper()));
}

std::shared_ptr<SoccerMatchData> T::Transform(const CheatsMenu& cheats,
                                              const core::IRuntimeConfiguration& configuration,
                                              const gameplay_data::MatchData& matchData) {
  // Both profiles are required, and each must hold its attributes wrapper, which
  // TransformGameplayProfile dereferences.
  assert(matchData.P1() && matchData.P2());
  auto player1 = TransformGameplayProfile(cheats, configuration, *matchData.P1());
  auto player2 = TransformGameplayProfile(cheats, configuration, *matchData.P2());
  return std::make_shared<SoccerMatchData>(std::move(player1), std::move(player2));
}

}  // namespace simulation
