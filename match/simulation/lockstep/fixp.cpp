/*
 * Formats values with std::to_chars, which ignores the locale and adds no terminating null.
 */
#include "match/simulation/lockstep/fixp.h"

#include <charconv>

namespace lockstep {

std::string Fixp::ToString() const {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof(text), Float());
  return std::string(text, result.ptr);
}

}  // namespace lockstep
