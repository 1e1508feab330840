/*
 * Converts a payment method to its wire name and back. Both functions must keep the same
 * spellings, or a written name would no longer parse.
 */
#include "metagame/models/match_payment_method.h"

namespace metagame {

std::string_view MatchPaymentMethodName(MatchPaymentMethod method) {
  return method == MatchPaymentMethod::FreeEntries ? "FreeEntries" : "SoftCurrency";
}

std::optional<MatchPaymentMethod> ParseMatchPaymentMethod(std::string_view name) {
  if (name == "SoftCurrency") return MatchPaymentMethod::SoftCurrency;
  if (name == "FreeEntries") return MatchPaymentMethod::FreeEntries;
  return std::nullopt;
}

}  // namespace metagame
