/*
 * Compares a price with the cached wallet and reports the result through the caller's callbacks.
 * The gem path needs one subtraction; the coin path goes through CalculateCurrencyValues, which
 * also prices the missing coins in gems. Sums are widened to 64 bits or double and then capped to
 * 32 bits.
 */
#include "ui/screens/shared/purchase_broker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/logging/logger.h"

namespace shared {
namespace {

int32_t Clamp32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The bounds are tested before the cast because converting an out-of-range double to int32_t is
// undefined. A tiny rate can even make the quotient infinite, which caps here too.
int32_t Clamp32(double value) {
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace

void PurchaseBroker::ShopPurchaseWithHardCurrency(int32_t cost, const Success& success,
                                                  const Shortfall& shortfall) const {
  if (HasHardCurrency(cost)) {
    if (success) success();
  } else if (shortfall) {
    // Widened before subtracting so that the difference cannot overflow. A cost of 50 against 20
    // gems reports 30.
    shortfall(Clamp32(static_cast<int64_t>(cost) - playerCache_.HardCurrency()));
  }
}

void PurchaseBroker::ShopPurchaseWithSoftCurrency(int32_t cost, const Success& success,
                                                  const Completion& completion) const {
  if (HasSoftCurrency(cost)) {
    if (success) success();
    return;
  }
  if (!completion) return;
  const CurrencyValues values = CalculateCurrencyValues(cost);
  completion(values.CoinsOwned, values.GemsNeeded, values.CoinsMissing, values.GemsLacking);
}

CurrencyValues PurchaseBroker::CalculateCurrencyValues(int32_t cost) const {
  CurrencyValues values;
  values.CoinsOwned = Clamp32(playerCache_.SoftCurrency());
  // Uses the capped balance; as the cost is itself 32-bit, capping never turns a sufficient wallet
  // into a shortfall.
  values.CoinsMissing = Clamp32(static_cast<int64_t>(cost) - values.CoinsOwned);
  const double rate = shopCache_.CoinsPerGem();
  if (std::isfinite(rate) && rate > 0) {
    // Rounds up so that the gems cover the whole shortfall: 70 coins at 7.5 per gem is 9.33, hence
    // 10. Surplus coins give a negative count, as -30 at 10 gives -3.
    values.GemsNeeded = Clamp32(std::ceil(values.CoinsMissing / rate));
  } else if (values.CoinsMissing > 0) {
    // A damaged shop config: no conversion, so the shortfall cannot be paid in gems.
    core::Logger::LogWarning("Coins per gem is {rate}: a shortfall of {coins} coins cannot be paid with gems", rate,
                             values.CoinsMissing);
    values.GemsNeeded = std::numeric_limits<int32_t>::max();
  }
  values.GemsLacking = Clamp32(static_cast<int64_t>(values.GemsNeeded) - playerCache_.HardCurrency());
  return values;
}

bool PurchaseBroker::CanBuyOrCompleteWithHardCurrency(int32_t cost) const {
  const CurrencyValues values = CalculateCurrencyValues(cost);
  // With 70 coins missing at 10 per gem, 7 gems are needed: holding 7 leaves 0 lacking and passes,
  // holding 5 leaves 2 and fails.
  return values.CoinsMissing < 1 || values.GemsLacking < 1;
}

}  // namespace shared
