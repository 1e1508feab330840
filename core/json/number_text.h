#pragma once

// The ordinary text form of a real number, as values show themselves in
// texts and messages: the shortest digits that read back to the same value,
// in plain notation ("100000", "0.0001", "2") unless the decimal exponent is
// at or beyond the digits shown (15 for double, 7 for float, or more when the
// number has more digits) or below -4, where it turns to "1E+15", "1E-05".
// Culture-invariant: the point is always ".". Non-finite values read "NaN",
// "Infinity" and "-Infinity". Stateless and thread-safe.

#include <string>

namespace core {

std::string NumberText(double value);
std::string NumberText(float value);

}  // namespace core
