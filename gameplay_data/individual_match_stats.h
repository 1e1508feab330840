#pragma once

// One player's counters of a finished match, as the match-end report carries them. A plain value.

#include <cstdint>

namespace gameplay_data {

struct IndividualMatchStats {
  int32_t ServerWinner = 0;
  int32_t VolleyWinner = 0;
  int32_t BackhandWinner = 0;
  int32_t ForehandWinner = 0;
  int32_t LongcatchWonRally = 0;
  int32_t QuickCatchWonRally = 0;
  int32_t PowerBuffWonRally = 0;

  bool operator==(const IndividualMatchStats&) const = default;
};

}  // namespace gameplay_data
