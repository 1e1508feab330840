#pragma once

// The keys of the redeem-code popups' texts and the message of each backend
// code that refuses a redeem code; any other code reads "unknown_error".

#include <string>
#include <string_view>

namespace social {

struct RedemptionCodeLocalizationKeys {
  static constexpr const char* SettingsRedeemCodeLabel = "settings_redeem_code_label";
  static constexpr const char* RedeemCodeTitle = "redeem_code_title";
  static constexpr const char* ButtonApply = "button_apply";
  static constexpr const char* PopupTitleError = "redeem_code_fail_title";
  static constexpr const char* ButtonGotIt = "tournaments_try_again";
  static constexpr const char* RedeemCodeExpired = "redeem_code_expired";
  static constexpr const char* RedeemCodeAlreadyClaimed = "redeem_code_already_claimed";
  static constexpr const char* RedeemCodeNotFound = "redeem_code_not_found";
  static constexpr const char* UnknownError = "unknown_error";

  // The message key of a backend code.
  static const char* ErrorCodeMessage(std::string_view code);
};

}  // namespace social
