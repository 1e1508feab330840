#pragma once

// Strict readers of the short texts that reach the modules from outside
// (resources, native messages, HTTP bodies): a value parses whole or not at
// all. Stateless.

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// Without leading and trailing white space.
std::string_view TrimText(std::string_view text);
// "true" or "false" in any case, without surrounding white space.
std::optional<bool> ParseBooleanText(std::string_view text);
// A decimal integer with an optional sign, surrounding white space allowed; none when out of range.
std::optional<int64_t> ParseIntegerText(std::string_view text);
// The one text argument of a native message; none when it carries another kind.
std::optional<std::string> MessageText(const std::any& argument);

}  // namespace services
