/*
 * Reads a price and decides which currency it is charged in.
 */
#include "metagame/models/buy_info.h"

namespace metagame {

BuyInfo::BuyInfo(const core::Json& data)
    : hard_currency_(core::GetWithDefault<int32_t>(data, "hardCurrency", 0)),
      soft_currency_(core::GetWithDefault<int32_t>(data, "softCurrency", 0)) {}

BuyInfo::CurrencyType BuyInfo::Currency() const {
  // Only amounts above 0 count: -1 gems and 1 coin give Soft.
  if (hard_currency_ > 0) return CurrencyType::Hard;
  if (soft_currency_ > 0) return CurrencyType::Soft;
  return CurrencyType::None;
}

}  // namespace metagame
