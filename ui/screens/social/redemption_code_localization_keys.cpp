/*
 * Turns a backend code into a message key by searching a small compile-time table.
 */
#include "ui/screens/social/redemption_code_localization_keys.h"

#include <array>
#include <utility>

#include "server/protocol/veskel_codes.h"

namespace social {

const char* RedemptionCodeLocalizationKeys::ErrorCodeMessage(std::string_view code) {
  static constexpr std::array<std::pair<std::string_view, const char*>, 4> kErrorCodeMessages{{
      {protocol::VeskelCodes::NotFound, RedeemCodeNotFound},
      {protocol::VeskelCodes::AlreadyClaimed, RedeemCodeAlreadyClaimed},
      {protocol::VeskelCodes::Forbidden, RedeemCodeExpired},
      {protocol::VeskelCodes::UnprocessableEntity, RedeemCodeNotFound},
  }};
  for (const auto& [backendCode, key] : kErrorCodeMessages) {
    if (backendCode == code) return key;
  }
  // Reached by a code without an entry, such as "ZET-500", so callers get a key to localize and
  // never null.
  return UnknownError;
}

}  // namespace social
