#pragma once

// Percent-encoding of URL parts: every byte but the unreserved A-Z a-z 0-9
// - . _ ~ becomes %XX with upper-case hexadecimal, so an encoded text is one
// path segment or query value whatever it holds (this is also the encoding
// that request signing expects). PercentDecode reads %XX back in either
// case; a '%' without two hexadecimal digits stays as it is, and '+' stays a
// plus sign. Stateless and thread-safe.

#include <string>
#include <string_view>

namespace encoding {

std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);

}  // namespace encoding
