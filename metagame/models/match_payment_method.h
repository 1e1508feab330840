#pragma once

// How a match entry is paid: in coins or with free-entry tickets. On the
// wire it travels as the member's name.

#include <cstdint>
#include <optional>
#include <string_view>

namespace metagame {

enum class MatchPaymentMethod : int32_t { SoftCurrency = 0, FreeEntries = 1 };

// "SoftCurrency" or "FreeEntries".
std::string_view MatchPaymentMethodName(MatchPaymentMethod method);
// The method of that exact name; none for any other text.
std::optional<MatchPaymentMethod> ParseMatchPaymentMethod(std::string_view name);

}  // namespace metagame
