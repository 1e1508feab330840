/*
 * Joins the three components' own Fixp texts, in x, y, z order.
 */
#include "match/simulation/lockstep/vec3.h"

namespace lockstep {

std::string Vec3::ToString() const { return "Vec3 (" + x.ToString() + ", " + y.ToString() + ", " + z.ToString() + ")"; }

}  // namespace lockstep
