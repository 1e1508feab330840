/*
 * Joins the components' own Fixp texts, leaving number formatting to Fixp.
 */
#include "match/simulation/lockstep/vec2.h"

namespace lockstep {

std::string Vec2::ToString() const { return "Vec2 (" + x.ToString() + ", " + y.ToString() + ")"; }

}  // namespace lockstep
