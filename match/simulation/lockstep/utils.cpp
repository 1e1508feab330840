/*
 * Reports a false condition on std::cerr, whether or not NDEBUG is defined.
 */
#include "match/simulation/lockstep/utils.h"

#include <iostream>

namespace lockstep {

void Utils::Assert(bool condition) {
  if (!condition) std::cerr << "ASSERTION FAILED" << std::endl;
}

}  // namespace lockstep
