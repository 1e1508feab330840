/*
 * Builds the attribute view from a wrapper's records and renders it as one line of labelled
 * numbers for text output.
 */
#include "gameplay_data/gameplay_attributes.h"

#include <cassert>

namespace gameplay_data {

// The speed is read behind a null check because initializers run before the assert in the body.
GameplayAttributes::GameplayAttributes(const AttributesWrapper& wrapper, BallScoringCurves curves)
    : agility_(wrapper.Physics ? wrapper.Physics->CharacterSpeed : 0),
      curves_(std::move(curves)),
      skills_(wrapper.StringSkills),
      physics_(wrapper.Physics),
      deck_(wrapper.DeckDependent) {
  assert(skills_ && physics_ && deck_);
}

// RsT, Us and RtsTh are the values already divided by agility; the other entries are raw physics
// fields.
std::string GameplayAttributes::ToString() const {
  const auto f = FloatText;
  const auto& p = *physics_;
  return "Spd: " + f(p.CharacterSpeed) + " / SP: " + f(p.ServeAttributes.Power) +
         " / SA: " + f(p.ServeAttributes.Accuracy) + " / VP: " + f(p.SettingAttributes.Power) +
         " / VA: " + f(p.SettingAttributes.Accuracy) + " / FP: " + f(p.DefenseAttributes.Power) +
         " / FA: " + f(p.DefenseAttributes.Accuracy) + " / BP: " + f(p.AttackAttributes.Power) +
         " / BA: " + f(p.AttackAttributes.Accuracy) + " / Stm: " + f(p.Stamina) + " / RsT: " + f(ResponseTime()) +
         " / Us: " + f(UnableToSwing()) + " / RtsTh: " + f(ReceiveTimeSurplusThreshold()) + " / H: " + f(p.Height) +
         " / R: " + f(p.Reach) + " / VR: " + f(p.VerticalReachFactor);
}

}  // namespace gameplay_data
