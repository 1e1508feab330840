#pragma once

// BuyInfo is the price of a pack or offer in gems or coins; a gem price takes
// precedence, and a price of nothing is free (None). An immutable value;
// reading from JSON never fails on missing members.

#include <cstdint>

#include "core/json/json_object_extensions.h"

namespace metagame {

class BuyInfo {
 public:
  enum class CurrencyType { Soft = 0, Hard = 1, None = 3 };

  // "hardCurrency" and "softCurrency", each 0 when absent; throws
  // core::JsonError for an unconvertible value.
  explicit BuyInfo(const core::Json& data);
  BuyInfo(int32_t hard_currency, int32_t soft_currency)
      : hard_currency_(hard_currency), soft_currency_(soft_currency) {}

  int32_t HardCurrency() const { return hard_currency_; }
  int32_t SoftCurrency() const { return soft_currency_; }
  CurrencyType Currency() const;

 private:
  int32_t hard_currency_;
  int32_t soft_currency_;
};

}  // namespace metagame
