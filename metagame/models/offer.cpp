/*
 * Reads hook placements and expiry dates from backend text and does the time and purchase
 * arithmetic that offers share. Hook text is tried against a table of names and then as a single
 * digit, and ends as None when neither fits. Remaining time and remaining purchases both stop at
 * zero.
 */
#include "metagame/models/offer.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "metagame/models/metagame_utils.h"

namespace metagame {

namespace {

// clang-format off
constexpr std::array<std::pair<std::string_view, HookType>, 5> kHookNames{{
    {"None", HookType::None}, {"Home", HookType::Home}, {"Store", HookType::Store},
    {"Automatic", HookType::Automatic}, {"Intrusive", HookType::Intrusive},
}};
// clang-format on

}  // namespace

Hook::Hook(const core::Json& data) : type_(ParseType(core::GetWithDefault<std::string>(data, "type", ""))) {}

HookType Hook::ParseType(std::string_view text) {
  for (const auto& [name, type] : kHookNames) {
    if (text == name) return type;
  }
  // Accepting one character from 0 to 4 keeps the cast inside the enumerators, so "5" and "02"
  // both give None.
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '4') return static_cast<HookType>(text[0] - '0');
  return HookType::None;
}

int64_t OfferExtensions::RemainingTime(const IOffer& offer, const core::IClock& clock) {
  const int64_t expiration = offer.ExpirationTime();
  const int64_t now = clock.Now();
  // Compared before subtracting: an expiry from outside may sit at the ends of the range.
  return expiration > now ? expiration - now : 0;
}

int32_t OfferExtensions::RemainingPurchases(const IOffer& offer) {
  // Subtracted in 64 bits, since a limit of 2 and a count of -2147483648 leave 2147483650, which
  // is then clamped to INT32_MAX.
  const int64_t left = static_cast<int64_t>(offer.PurchaseLimit()) - offer.PurchaseCount();
  return static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

OfferExpiry OfferExpiry::FromDateString(std::string_view text) {
  OfferExpiry expiry;
  expiry.Date = MetagameUtils::ParseStringDate(text);
  // Derived from Date, so both fields name the same instant.
  expiry.Time = std::chrono::duration_cast<std::chrono::seconds>(expiry.Date - MetagameUtils::Epoch).count();
  return expiry;
}

}  // namespace metagame
