#pragma once

// ChampionBadge is one level of a tour's champion badge, which turns the
// player's points into gems. Immutable; reading either builds it whole or
// throws the core's JsonError.

#include <cstdint>

#include "core/json/json_object_extensions.h"

namespace metagame {

class ChampionBadge {
 public:
  // "hardCurrencyPerPoint", "level", "maxHardCurrency", "minHardCurrency",
  // all required.
  explicit ChampionBadge(const core::Json& entry);

  int32_t HardCurrencyPerPoint() const { return hard_currency_per_point_; }
  int32_t Level() const { return level_; }
  int32_t MaxHardCurrency() const { return max_hard_currency_; }
  int32_t MinHardCurrency() const { return min_hard_currency_; }

 private:
  int32_t hard_currency_per_point_;
  int32_t level_;
  int32_t max_hard_currency_;
  int32_t min_hard_currency_;
};

}  // namespace metagame
